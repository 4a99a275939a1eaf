/*
 * Gives the ukulele tuner page its instrument through the inherited setUpInstrument: a picture
 * resource, the notes G4 C4 E4 A4, the sample set "ukulele", a number table and three names.
 */
#include "UkuleleTuner.h"

#include "TunerInstrument.h"

namespace REDerur {

UkuleleTuner::UkuleleTuner(QWidget* parent)
    : TunerBasePage(parent)
{
    // Static, so it is built once, on the first construction, and shared by every ukulele page.
    static const TunerInstrument instrument{
        QStringLiteral(":/Ukulele.jpg"),
        {QStringLiteral("G4"), QStringLiteral("C4"), QStringLiteral("E4"), QStringLiteral("A4")},
        QStringLiteral("ukulele"),
        {{{35, 36, 37, 38, 39},
          {31, 32, 33, 34, 36},
          {36, 38, 43, 40, 44},
          {32, 33, 34, 35, 36},
          {31, 32, 33, 34, 35}}},
        {QStringLiteral("Ukulele"), QString::fromUtf8("Ukulélé"), QStringLiteral("Ukulele")}};
    setUpInstrument(instrument);
}

} // namespace REDerur

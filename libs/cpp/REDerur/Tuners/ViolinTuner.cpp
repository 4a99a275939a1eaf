/*
 * Gives the violin tuner page its instrument through setUpInstrument: a picture resource, the
 * notes G3 D4 A4 E5, the sample set "violine", a number table and three names.
 */
#include "ViolinTuner.h"

#include "TunerInstrument.h"

namespace REDerur {

ViolinTuner::ViolinTuner(QWidget* parent)
    : TunerBasePage(parent)
{
    // Static, so it is built once and shared by every violin page.
    static const TunerInstrument instrument{
        QStringLiteral(":/Violin.jpg"),
        {QStringLiteral("G3"), QStringLiteral("D4"), QStringLiteral("A4"), QStringLiteral("E5")},
        QStringLiteral("violine"),
        {{{1, 3, 4, 5, 7},
          {1, 2, 3, 4, 5},
          {1, 2, 4, 6, 7},
          {1, 2, 3, 4, 5},
          {1, 2, 3, 4, 5}}},
        {QStringLiteral("Violin"), QStringLiteral("Violon"), QStringLiteral("Violine")}};
    setUpInstrument(instrument);
}

} // namespace REDerur

/*
 * Gives the viola tuner page its instrument through the inherited setUpInstrument: a picture
 * resource, the notes C3 G3 D4 A4, the sample set "violine", a number table and three names.
 */
#include "ViolaTuner.h"

#include "TunerInstrument.h"

namespace REDerur {

ViolaTuner::ViolaTuner(QWidget* parent)
    : TunerBasePage(parent)
{
    // Static, so it is built once, on the first construction, and shared by every viola page.
    static const TunerInstrument instrument{
        QStringLiteral(":/Viola.jpg"),
        {QStringLiteral("C3"), QStringLiteral("G3"), QStringLiteral("D4"), QStringLiteral("A4")},
        QStringLiteral("violine"),
        {{{25, 26, 27, 28, 29},
          {21, 22, 23, 24, 25},
          {25, 26, 27, 28, 29},
          {22, 23, 24, 25, 26},
          {21, 22, 23, 24, 25}}},
        {QStringLiteral("Viola"), QString::fromUtf8("Alto_(instrument_à_cordes)"), QStringLiteral("Bratsche")}};
    setUpInstrument(instrument);
}

} // namespace REDerur

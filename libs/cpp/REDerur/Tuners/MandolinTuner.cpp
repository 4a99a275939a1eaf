/*
 * Sets up the mandolin page from one static instrument description, built on first construction
 * and shared after: a picture resource, the note names G3, D4, A4 and E5, a number table and three
 * name texts.
 */
#include "MandolinTuner.h"

#include "TunerInstrument.h"

namespace REDerur {

MandolinTuner::MandolinTuner(QWidget* parent)
    : TunerBasePage(parent)
{
    static const TunerInstrument instrument{
        QStringLiteral(":/Mandolin.jpg"),
        {QStringLiteral("G3"), QStringLiteral("D4"), QStringLiteral("A4"), QStringLiteral("E5")},
        QStringLiteral("mandolin"),
        {{{13, 14, 15, 17, 18},
          {11, 12, 13, 14, 15},
          {14, 15, 17, 18, 19},
          {11, 13, 14, 15, 16},
          {11, 12, 13, 14, 15}}},
        {QStringLiteral("Mandolin"), QStringLiteral("Mandoline"), QStringLiteral("Mandoline")}};
    setUpInstrument(instrument);
}

} // namespace REDerur

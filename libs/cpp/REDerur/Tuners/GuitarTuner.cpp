/*
 * Sets up the guitar page from one static instrument description, built once on first
 * construction: a picture resource, six note names from E2 to E4, a name text, a number table and
 * three name texts.
 */
#include "GuitarTuner.h"

#include "TunerInstrument.h"

namespace REDerur {

GuitarTuner::GuitarTuner(QWidget* parent)
    : TunerBasePage(parent)
{
    static const TunerInstrument instrument{
        QStringLiteral(":/Guitar.jpg"),
        {QStringLiteral("E2"), QStringLiteral("A2"), QStringLiteral("D3"), QStringLiteral("G3"), QStringLiteral("B3"), QStringLiteral("E4")},
        QStringLiteral("guitar"),
        {{{8, 9, 10, 11, 12},
          {6, 7, 8, 9, 10},
          {8, 9, 10, 12, 13},
          {6, 7, 8, 9, 10},
          {6, 7, 8, 9, 10}}},
        {QStringLiteral("Guitar"), QStringLiteral("Guitare"), QStringLiteral("Gitarre")}};
    setUpInstrument(instrument);
}

} // namespace REDerur

/*
 * Sets up the double bass page from one static instrument description, built on first construction
 * and reused: a picture resource, the note names E1, A1, D2 and G2, a number table and three name
 * texts.
 */
#include "DoubleBassTuner.h"

#include "TunerInstrument.h"

namespace REDerur {

DoubleBassTuner::DoubleBassTuner(QWidget* parent)
    : TunerBasePage(parent)
{
    static const TunerInstrument instrument{
        QStringLiteral(":/DoubleBass.jpg"),
        {QStringLiteral("E1"), QStringLiteral("A1"), QStringLiteral("D2"), QStringLiteral("G2")},
        QStringLiteral("doublebass"),
        {{{55, 56, 57, 58, 59},
          {52, 53, 54, 55, 56},
          {53, 54, 55, 56, 57},
          {52, 53, 54, 55, 56},
          {51, 52, 53, 54, 55}}},
        {QStringLiteral("Double_bass"), QStringLiteral("Contrebasse"), QStringLiteral("Kontrabass")}};
    setUpInstrument(instrument);
}

} // namespace REDerur

/*
 * Sets up the banjo page from one static instrument description, built once on first construction:
 * a picture resource, five note names from G4 to D4, a name text, a number table and three name
 * texts.
 */
#include "BanjoTuner.h"

#include "TunerInstrument.h"

namespace REDerur {

BanjoTuner::BanjoTuner(QWidget* parent)
    : TunerBasePage(parent)
{
    static const TunerInstrument instrument{
        QStringLiteral(":/Banjo.jpg"),
        {QStringLiteral("G4"), QStringLiteral("D3"), QStringLiteral("G3"), QStringLiteral("B3"), QStringLiteral("D4")},
        QStringLiteral("banjo"),
        {{{50, 51, 52, 53, 54},
          {47, 48, 49, 50, 51},
          {58, 59, 60, 61, 62},
          {47, 48, 49, 50, 51},
          {46, 47, 48, 49, 50}}},
        {QStringLiteral("Banjo"), QStringLiteral("Banjo"), QStringLiteral("Banjo")}};
    setUpInstrument(instrument);
}

} // namespace REDerur

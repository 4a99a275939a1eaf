/*
 * Sets up the dombra page from one static instrument description, built once: a picture resource,
 * the two note names D3 and G3, a name text, a number table and three name texts.
 */
#include "DombraTuner.h"

#include "TunerInstrument.h"

namespace REDerur {

DombraTuner::DombraTuner(QWidget* parent)
    : TunerBasePage(parent)
{
    static const TunerInstrument instrument{
        QStringLiteral(":/Dombra.jpg"),
        {QStringLiteral("D3"), QStringLiteral("G3")},
        QStringLiteral("dombra"),
        {{{45, 46, 47, 48, 49},
          {42, 43, 44, 45, 46},
          {50, 51, 0, 52, 0},
          {42, 43, 44, 45, 46},
          {41, 42, 43, 44, 45}}},
        {QStringLiteral("Dombra"), QStringLiteral("Dombra"), QStringLiteral("Dombra")}};
    setUpInstrument(instrument);
}

} // namespace REDerur

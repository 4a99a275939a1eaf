/*
 * Sets up the cello page from one static instrument description, built on the first construction
 * and shared after: a picture resource, the note names C2, G2, D3 and A3, a number table and three
 * name texts.
 */
#include "CelloTuner.h"

#include "TunerInstrument.h"

namespace REDerur {

CelloTuner::CelloTuner(QWidget* parent)
    : TunerBasePage(parent)
{
    static const TunerInstrument instrument{
        QStringLiteral(":/Cello.jpg"),
        {QStringLiteral("C2"), QStringLiteral("G2"), QStringLiteral("D3"), QStringLiteral("A3")},
        QStringLiteral("cello"),
        {{{40, 41, 42, 43, 44},
          {37, 38, 39, 40, 41},
          {45, 46, 47, 48, 49},
          {37, 38, 39, 40, 41},
          {36, 37, 38, 39, 40}}},
        {QStringLiteral("Cello"), QStringLiteral("Violoncelle"), QStringLiteral("Violoncello")}};
    setUpInstrument(instrument);
}

} // namespace REDerur

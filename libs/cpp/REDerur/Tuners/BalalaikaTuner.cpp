/*
 * Sets up the balalaika page by handing one static instrument description to setUpInstrument: a
 * picture resource, the note names E4, E4 and A4, a name text, a five-by-five number table and
 * three name texts.
 */
#include "BalalaikaTuner.h"

#include "TunerInstrument.h"

namespace REDerur {

BalalaikaTuner::BalalaikaTuner(QWidget* parent)
    : TunerBasePage(parent)
{
    // Static, so the description is built on the first page's construction and reused by every
    // later one.
    static const TunerInstrument instrument{
        QStringLiteral(":/Balalaika.jpg"),
        {QStringLiteral("E4"), QStringLiteral("E4"), QStringLiteral("A4")},
        QStringLiteral("balalaika"),
        {{{30, 31, 32, 33, 34},
          {26, 27, 28, 29, 30},
          {30, 31, 33, 32, 34},
          {27, 28, 29, 30, 31},
          {26, 27, 28, 29, 30}}},
        {QStringLiteral("Balalaika"), QString::fromUtf8("Balalaïka"), QStringLiteral("Balalaika")}};
    setUpInstrument(instrument);
}

} // namespace REDerur

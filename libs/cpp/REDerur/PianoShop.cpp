/*
 * Registers the piano's links by passing its four name forms to fillLinks.
 */
#include "PianoShop.h"

namespace REDerur {

PianoShop::PianoShop(QObject* parent)
    : MusicShopBase(parent)
{
    fillLinks(QStringLiteral("piano"), QStringLiteral("Piano"), QStringLiteral("Piano"), QStringLiteral("Klavier"));
}

} // namespace REDerur

/*
 * Constructs the bass shop by passing four link texts to the inherited fillLinks.
 */
#include "BassShop.h"

namespace REDerur {

BassShop::BassShop(QObject* parent)
    : MusicShopBase(parent)
{
    fillLinks(QStringLiteral("bass-guitar"), QStringLiteral("Bass_guitar"), QStringLiteral("Guitare_basse"), QStringLiteral("E-Bass"));
}

} // namespace REDerur

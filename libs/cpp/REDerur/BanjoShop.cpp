/*
 * Passes the instrument key and its names to fillLinks, which sets the shop's links.
 */
#include "BanjoShop.h"

namespace REDerur {

BanjoShop::BanjoShop(QObject* parent)
    : MusicShopBase(parent)
{
    fillLinks(QStringLiteral("banjo"), QStringLiteral("Banjo"), QStringLiteral("Banjo"), QStringLiteral("Banjo"));
}

} // namespace REDerur

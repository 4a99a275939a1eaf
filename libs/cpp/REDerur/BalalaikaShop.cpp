/*
 * Passes the instrument key and three spellings of its name to fillLinks, which sets the shop's
 * links.
 */
#include "BalalaikaShop.h"

namespace REDerur {

BalalaikaShop::BalalaikaShop(QObject* parent)
    : MusicShopBase(parent)
{
    fillLinks(QStringLiteral("balalaika"), QStringLiteral("Balalaika"), QStringLiteral("Balalaïka"), QStringLiteral("Balalaika"));
}

} // namespace REDerur

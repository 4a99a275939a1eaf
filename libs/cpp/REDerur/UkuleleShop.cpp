/*
 * Fills the inherited shop links from the id "ukulele" and three names.
 */
#include "UkuleleShop.h"

namespace REDerur {

UkuleleShop::UkuleleShop(QObject* parent)
    : MusicShopBase(parent)
{
    fillLinks(QStringLiteral("ukulele"), QStringLiteral("Ukulele"), QStringLiteral("Ukulélé"), QStringLiteral("Ukulele"));
}

} // namespace REDerur

/*
 * Fills the inherited shop links from the id "violin" and three names.
 */
#include "ViolinShop.h"

namespace REDerur {

ViolinShop::ViolinShop(QObject* parent)
    : MusicShopBase(parent)
{
    fillLinks(QStringLiteral("violin"), QStringLiteral("Violin"), QStringLiteral("Violon"), QStringLiteral("Violine"));
}

} // namespace REDerur

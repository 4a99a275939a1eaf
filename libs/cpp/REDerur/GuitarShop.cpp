/*
 * Fills the shop's links for the guitar from its id and three name spellings.
 */
#include "GuitarShop.h"

namespace REDerur {

GuitarShop::GuitarShop(QObject* parent)
    : MusicShopBase(parent)
{
    fillLinks(QStringLiteral("guitar"), QStringLiteral("Guitar"), QStringLiteral("Guitare"), QStringLiteral("Gitarre"));
}

} // namespace REDerur

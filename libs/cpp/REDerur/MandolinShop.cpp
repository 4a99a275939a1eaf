#include "MandolinShop.h"

namespace REDerur {

MandolinShop::MandolinShop(QObject* parent)
    : MusicShopBase(parent)
{
    fillLinks(QStringLiteral("mandolin"), QStringLiteral("Mandolin"), QStringLiteral("Mandoline"), QStringLiteral("Mandoline"));
}

} // namespace REDerur

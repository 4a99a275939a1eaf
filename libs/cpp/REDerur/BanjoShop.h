#pragma once

#include "MusicShopBase.h"

namespace REDerur {

// Store front pages and encyclopedia article for the banjo.
class BanjoShop : public MusicShopBase
{
    Q_OBJECT

public:
    explicit BanjoShop(QObject* parent = nullptr);
};

} // namespace REDerur

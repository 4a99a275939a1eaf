#pragma once

#include "MusicShopBase.h"

namespace REDerur {

// Store front pages and encyclopedia article for the bass guitar.
class BassShop : public MusicShopBase
{
    Q_OBJECT

public:
    explicit BassShop(QObject* parent = nullptr);
};

} // namespace REDerur

#pragma once

#include "MusicShopBase.h"

namespace REDerur {

// Store front pages and encyclopedia article for the ukulele.
class UkuleleShop : public MusicShopBase
{
    Q_OBJECT

public:
    explicit UkuleleShop(QObject* parent = nullptr);
};

} // namespace REDerur

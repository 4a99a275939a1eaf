#pragma once

#include "MusicShopBase.h"

namespace REDerur {

// Store front pages and encyclopedia article for the violin.
class ViolinShop : public MusicShopBase
{
    Q_OBJECT

public:
    explicit ViolinShop(QObject* parent = nullptr);
};

} // namespace REDerur

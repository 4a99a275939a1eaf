#pragma once

#include "MusicShopBase.h"

namespace REDerur {

// Store front pages and encyclopedia article for the balalaika.
class BalalaikaShop : public MusicShopBase
{
    Q_OBJECT

public:
    explicit BalalaikaShop(QObject* parent = nullptr);
};

} // namespace REDerur

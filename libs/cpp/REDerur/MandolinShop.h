#pragma once

#include "MusicShopBase.h"

namespace REDerur {

// Store front pages and encyclopedia article for the mandolin.
class MandolinShop : public MusicShopBase
{
    Q_OBJECT

public:
    explicit MandolinShop(QObject* parent = nullptr);
};

} // namespace REDerur

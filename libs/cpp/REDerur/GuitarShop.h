#pragma once

#include "MusicShopBase.h"

namespace REDerur {

// Store front pages and encyclopedia article for the guitar.
class GuitarShop : public MusicShopBase
{
    Q_OBJECT

public:
    explicit GuitarShop(QObject* parent = nullptr);
};

} // namespace REDerur

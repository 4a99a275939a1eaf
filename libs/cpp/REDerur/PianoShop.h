#pragma once

#include "MusicShopBase.h"

namespace REDerur {

// Store front pages and encyclopedia article for the piano.
class PianoShop : public MusicShopBase
{
    Q_OBJECT

public:
    explicit PianoShop(QObject* parent = nullptr);
};

} // namespace REDerur

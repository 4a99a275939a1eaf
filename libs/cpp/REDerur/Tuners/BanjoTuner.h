#pragma once

#include "TunerBasePage.h"

namespace REDerur {

// The banjo's tuner page.
class BanjoTuner : public TunerBasePage
{
    Q_OBJECT

public:
    explicit BanjoTuner(QWidget* parent = nullptr);
};

} // namespace REDerur

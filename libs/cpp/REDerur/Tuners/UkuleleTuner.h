#pragma once

#include "TunerBasePage.h"

namespace REDerur {

// The ukulele's tuner page.
class UkuleleTuner : public TunerBasePage
{
    Q_OBJECT

public:
    explicit UkuleleTuner(QWidget* parent = nullptr);
};

} // namespace REDerur

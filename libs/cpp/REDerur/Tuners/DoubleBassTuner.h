#pragma once

#include "TunerBasePage.h"

namespace REDerur {

// The double bass's tuner page.
class DoubleBassTuner : public TunerBasePage
{
    Q_OBJECT

public:
    explicit DoubleBassTuner(QWidget* parent = nullptr);
};

} // namespace REDerur

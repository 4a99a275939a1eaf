#pragma once

#include "TunerBasePage.h"

namespace REDerur {

// The balalaika's tuner page.
class BalalaikaTuner : public TunerBasePage
{
    Q_OBJECT

public:
    explicit BalalaikaTuner(QWidget* parent = nullptr);
};

} // namespace REDerur

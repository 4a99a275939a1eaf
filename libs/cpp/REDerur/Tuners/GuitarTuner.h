#pragma once

#include "TunerBasePage.h"

namespace REDerur {

// The guitar's tuner page.
class GuitarTuner : public TunerBasePage
{
    Q_OBJECT

public:
    explicit GuitarTuner(QWidget* parent = nullptr);
};

} // namespace REDerur

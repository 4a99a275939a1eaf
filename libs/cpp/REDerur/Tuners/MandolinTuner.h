#pragma once

#include "TunerBasePage.h"

namespace REDerur {

// The mandolin's tuner page.
class MandolinTuner : public TunerBasePage
{
    Q_OBJECT

public:
    explicit MandolinTuner(QWidget* parent = nullptr);
};

} // namespace REDerur

#pragma once

#include "TunerBasePage.h"

namespace REDerur {

// The violin's tuner page.
class ViolinTuner : public TunerBasePage
{
    Q_OBJECT

public:
    explicit ViolinTuner(QWidget* parent = nullptr);
};

} // namespace REDerur

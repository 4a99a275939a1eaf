#pragma once

#include "TunerBasePage.h"

namespace REDerur {

// The cello's tuner page.
class CelloTuner : public TunerBasePage
{
    Q_OBJECT

public:
    explicit CelloTuner(QWidget* parent = nullptr);
};

} // namespace REDerur

#pragma once

#include "TunerBasePage.h"

namespace REDerur {

// The dombra's tuner page.
class DombraTuner : public TunerBasePage
{
    Q_OBJECT

public:
    explicit DombraTuner(QWidget* parent = nullptr);
};

} // namespace REDerur

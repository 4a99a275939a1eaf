#pragma once

#include "TunerBasePage.h"

namespace REDerur {

// The viola's tuner page; it sounds the violin's samples.
class ViolaTuner : public TunerBasePage
{
    Q_OBJECT

public:
    explicit ViolaTuner(QWidget* parent = nullptr);
};

} // namespace REDerur

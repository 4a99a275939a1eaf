#pragma once

#include "TunerBasePage.h"

namespace REDerur {

// The bass guitar's tuner page: four strings, or five with the low B.
class BassGuitarTuner : public TunerBasePage
{
    Q_OBJECT

public:
    explicit BassGuitarTuner(QWidget* parent = nullptr);

public slots:
    void slot5Strings();
    void slot4Strings();
};

} // namespace REDerur

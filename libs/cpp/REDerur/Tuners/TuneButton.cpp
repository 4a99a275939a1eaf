/*
 * Turns a press, not a release, into play(); emitPlay() raises the same signal directly.
 */
#include "TuneButton.h"

namespace REDerur {

TuneButton::TuneButton(QWidget* parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::pressed, this, &TuneButton::play);
}

void TuneButton::emitPlay()
{
    emit play();
}

} // namespace REDerur

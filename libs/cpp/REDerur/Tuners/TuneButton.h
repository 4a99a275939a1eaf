#pragma once

#include <QPushButton>

namespace REDerur {

// A tone button of a tuner page: announces play() as soon as it is pressed,
// so the tone starts when the mouse goes down.
class TuneButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TuneButton(QWidget* parent = nullptr);

    void emitPlay();

signals:
    void play();
};

} // namespace REDerur

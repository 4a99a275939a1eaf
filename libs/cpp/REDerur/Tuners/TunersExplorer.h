#pragma once

#include <QFrame>

namespace REDerur {

// The tuners' instrument chooser: a header over a grid of eleven instrument
// buttons with captions, one of them checked.
class TunersExplorer : public QFrame
{
    Q_OBJECT

public:
    explicit TunersExplorer(QWidget* parent = nullptr);

signals:
    void showViolin();
    void showViola();
    void showCello();
    void showDoubleBass();
    void showGuitar();
    void showBassGuitar();
    void showUkulele();
    void showBanjo();
    void showMandolin();
    void showBalalaika();
    void showDombra();
    void repeatModeChangedTo(bool on);
};

} // namespace REDerur

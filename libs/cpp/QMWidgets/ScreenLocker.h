#pragma once

#include <QLabel>

class QPushButton;
class QTimer;

namespace QMWidgets {

// Covers the screen with a frameless window on top and holds the keyboard
// and the mouse, renewing the lock every 10 ms from construction on. The
// "Unlock" button (hidden until shown) releases the input and reports it;
// the next tick locks again, so an owner destroys the locker on unlocked().
class ScreenLocker : public QLabel
{
    Q_OBJECT

public:
    explicit ScreenLocker(QWidget* parent = nullptr);
    ~ScreenLocker() override;

    void showUnlockButton();
    QPushButton* unlockButton() const;

signals:
    void unlocked();

public slots:
    void slotLock();
    void slotTest();
    void slotCheck();
    void slotFocusChanged(QWidget* old, QWidget* now);
    void slotReleaseInputDevices();

protected:
    bool event(QEvent* e) override;

private:
    QPushButton* m_unlockButton = nullptr;
    QTimer* m_relockTimer = nullptr;
};

} // namespace QMWidgets

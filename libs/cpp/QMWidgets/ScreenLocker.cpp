/*
 * Keeps a frameless window on top over the whole screen and sends all keyboard and mouse input to
 * its unlock button. A timer started in the constructor calls slotLock every 10 ms, so the lock
 * comes back even after it is released. Clicking the unlock button releases both grabs and emits
 * unlocked.
 */
#include "ScreenLocker.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTimer>

namespace QMWidgets {

namespace {
// These flags make the window a top-level window without a frame that stays above other windows.
const Qt::WindowFlags kLockFlags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
}

ScreenLocker::ScreenLocker(QWidget* parent)
    : QLabel(parent)
{
    m_relockTimer = new QTimer(this);

    m_unlockButton = new QPushButton(QStringLiteral("Unlock"));
    m_unlockButton->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_unlockButton);

    // The lock is renewed every 10 ms as soon as the object exists, before anyone calls slotLock.
    m_relockTimer->setInterval(10);
    connect(m_relockTimer, &QTimer::timeout, this, &ScreenLocker::slotCheck);
    m_relockTimer->start();
    connect(m_unlockButton, &QPushButton::clicked, this, &ScreenLocker::slotReleaseInputDevices);
}

ScreenLocker::~ScreenLocker()
{
    m_relockTimer->stop();
    // Both grabs are released on destruction, so input is not left held by a deleted button.
    m_unlockButton->releaseKeyboard();
    m_unlockButton->releaseMouse();
}

void ScreenLocker::showUnlockButton()
{
    m_unlockButton->show();
}

QPushButton* ScreenLocker::unlockButton() const
{
    return m_unlockButton;
}

void ScreenLocker::slotLock()
{
    // Setting the same flags again would recreate the window every tick.
    if (windowFlags() != kLockFlags)
        setWindowFlags(kLockFlags);
    showFullScreen();
    raise();
    // Both grabs go to the unlock button, which also holds them while it is hidden.
    m_unlockButton->grabKeyboard();
    m_unlockButton->grabMouse();
}

void ScreenLocker::slotTest()
{
    slotLock();
}

void ScreenLocker::slotCheck()
{
    slotLock();
}

void ScreenLocker::slotFocusChanged(QWidget* old, QWidget* now)
{
    Q_UNUSED(old)
    Q_UNUSED(now)
}

void ScreenLocker::slotReleaseInputDevices()
{
    m_unlockButton->releaseKeyboard();
    m_unlockButton->releaseMouse();
    // unlocked() is emitted only after both grabs are released.
    emit unlocked();
}

bool ScreenLocker::event(QEvent* e)
{
    return QLabel::event(e);
}

} // namespace QMWidgets

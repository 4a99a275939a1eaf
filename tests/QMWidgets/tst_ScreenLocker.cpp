/*
 * Checks that a ScreenLocker goes full screen by itself after construction and routes all mouse
 * and keyboard input to its unlock button, that clicking the button emits unlocked and drops both
 * grabs until the locker's next tick takes them back, that the three lock slots act alike, and
 * that destroying the locker releases its grabs for good. cleanup runs after every test and fails
 * it if a grab outlived the locker.
 */
#include "TestMain.h"

#include "QMWidgets/ScreenLocker.h"

#include <QPushButton>
#include <QSignalSpy>

using QMWidgets::ScreenLocker;

class TestScreenLocker : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void locksOnItsOwn();
    void unlockReleasesAndRelocks();
    void lockSlotsAlike();
    void destroyingReleasesGrabs();
};

void TestScreenLocker::cleanup()
{
    QVERIFY(!QWidget::mouseGrabber());
    QVERIFY(!QWidget::keyboardGrabber());
}

void TestScreenLocker::locksOnItsOwn()
{
    ScreenLocker locker;
    QVERIFY(locker.isHidden());
    // The locker is still hidden right after construction and locks later by itself, so the check
    // polls for up to 2 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(locker.isFullScreen() && locker.isVisible(), 2000);
    QCOMPARE(locker.windowFlags(), Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QCOMPARE(QWidget::mouseGrabber(), static_cast<QWidget*>(locker.unlockButton()));
    QCOMPARE(QWidget::keyboardGrabber(), static_cast<QWidget*>(locker.unlockButton()));
    QVERIFY(locker.unlockButton()->isHidden());
    QCOMPARE(locker.unlockButton()->text(), QStringLiteral("Unlock"));
}

void TestScreenLocker::unlockReleasesAndRelocks()
{
    ScreenLocker locker;
    locker.showUnlockButton();
    QTRY_COMPARE(QWidget::mouseGrabber(), static_cast<QWidget*>(locker.unlockButton()));
    QVERIFY(locker.unlockButton()->isVisible());
    QSignalSpy unlocked(&locker, &ScreenLocker::unlocked);
    // Two rounds show that the unlock and relock cycle repeats, with unlocked counting 1 and then
    // 2.
    for (int press = 1; press <= 2; ++press) {
        locker.unlockButton()->click();
        QCOMPARE(unlocked.count(), press);
        QVERIFY(!QWidget::mouseGrabber());
        QVERIFY(!QWidget::keyboardGrabber());
        // A locker kept alive takes the input back on its next tick.
        QTRY_COMPARE(QWidget::keyboardGrabber(), static_cast<QWidget*>(locker.unlockButton()));
        QCOMPARE(QWidget::mouseGrabber(), static_cast<QWidget*>(locker.unlockButton()));
        QVERIFY(locker.isFullScreen());
    }
}

void TestScreenLocker::lockSlotsAlike()
{
    using Slot = void (ScreenLocker::*)();
    // Each slot must lock a new locker at once, with no wait for the automatic lock.
    for (Slot slot : { &ScreenLocker::slotLock, &ScreenLocker::slotTest, &ScreenLocker::slotCheck }) {
        ScreenLocker locker;
        (locker.*slot)();
        QVERIFY(locker.isFullScreen());
        QCOMPARE(QWidget::mouseGrabber(), static_cast<QWidget*>(locker.unlockButton()));
        QCOMPARE(QWidget::keyboardGrabber(), static_cast<QWidget*>(locker.unlockButton()));
    }
}

void TestScreenLocker::destroyingReleasesGrabs()
{
    {
        ScreenLocker locker;
        locker.slotLock();
        QVERIFY(QWidget::mouseGrabber());
    }
    QVERIFY(!QWidget::mouseGrabber());
    QVERIFY(!QWidget::keyboardGrabber());
    // Nothing ticks on after the locker is gone.
    QTest::qWait(30);
    QVERIFY(!QWidget::mouseGrabber());
}

ARPELIO_TEST_MAIN(TestScreenLocker)
#include "tst_ScreenLocker.moc"

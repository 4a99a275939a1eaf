/*
 * Tests the help slideshow. HelpViewArea numbers one checkable button per added slide and, once
 * started, steps a HelpDisplay through the slides on a repeating 4-second timer that wraps at the
 * end; HelpDialog adds Close and Never show on start buttons and runs the timer only while shown.
 * App keeps one dialog under the active window or else the main widget, stores the never-show
 * choice in a setting and arms a 500 ms single-shot timer at start-up. HelpDisplay draws a slide
 * on black, refuses files whose header claims too large a picture and keeps what it decoded.
 */
#include "ModalAnswerer.h"
#include "ScreenSize.h"
#include "TestMain.h"

#include "QMWidgets/HelpDialog.h"
#include "QMWidgets/HelpDisplay.h"
#include "QMWidgets/HelpViewArea.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using ArpelioTest::ModalAnswerer;
using QMWidgets::App;
using QMWidgets::HelpDialog;
using QMWidgets::HelpDisplay;
using QMWidgets::HelpViewArea;

namespace {

// Slide i in English, read relative to the working directory.
QString slide(int i)
{
    return QStringLiteral("Resources/ArpelioSlide%1_en.jpg").arg(i);
}

QStringList slides(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << slide(i);
    return paths;
}

QList<QPushButton*> slideButtons(const QWidget* owner)
{
    return owner->findChildren<QPushButton*>(QStringLiteral("HelpSlideButton"));
}

QStringList buttonTexts(const QWidget* owner)
{
    QStringList texts;
    const auto buttons = slideButtons(owner);
    for (const QPushButton* b : buttons)
        texts << b->text();
    return texts;
}

QString shownSlide(const QWidget* owner)
{
    return owner->findChild<HelpDisplay*>()->slide();
}

// Accepts an area or a widget that holds one; the first timer found under the area is taken as the
// slide timer.
QTimer* slideTimer(const QWidget* owner)
{
    const QObject* area = qobject_cast<const HelpViewArea*>(owner);
    if (!area)
        area = owner->findChild<HelpViewArea*>();
    return area->findChild<QTimer*>();
}

// One tick of the slide timer, without waiting for it.
void tick(const QWidget* owner)
{
    // Invoking the timeout signal by name runs its connected slots at once.
    QMetaObject::invokeMethod(slideTimer(owner), "timeout");
}

QTimer* helpOnStartTimer()
{
    // Only the App's direct children are searched, so timers owned by other objects are not
    // mistaken for this one.
    return App::instance()->findChild<QTimer*>(QStringLiteral("HelpOnStartTimer"), Qt::FindDirectChildrenOnly);
}

} // namespace

// A copy of the first slide, its header claiming the given size when it is
// valid: a small file that would take gigabytes to decode.
QString slideFixture(const QString& path, const QSize& claimed = QSize())
{
    QFile source(slide(0));
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = source.readAll();
    // The baseline frame header: marker, length, precision, height, width.
    const int frame = bytes.indexOf("\xff\xc0");
    // Without a valid size or a found marker the bytes are copied unchanged. The height sits five
    // bytes past the marker, high byte first, then the width: 23000 is stored as 89 and 216, since
    // 89 x 256 + 216 = 23000.
    if (claimed.isValid() && frame >= 0) {
        bytes[frame + 5] = char(claimed.height() >> 8);
        bytes[frame + 6] = char(claimed.height() & 0xff);
        bytes[frame + 7] = char(claimed.width() >> 8);
        bytes[frame + 8] = char(claimed.width() & 0xff);
    }
    QFile file(path);
    // An empty return makes the row paint like the no-slide row, so a failed copy shows up as a
    // mismatch.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

class TestHelpDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void generatedSlides_data();
    void generatedSlides();
    void numberedPerShow();
    void advancesAndWraps();
    void noSlides();
    void clickStopsAndReopeningResumes();
    void dialogButtons();
    void neverShowAgain();
    void armedOnStart_data();
    void armedOnStart();
    void secondCallAddsNoSlides();
    void madeAgainWhenItsWindowIsGone();
    void ownedByTheMainWindowWhenNoneIsActive();
    void painting_data();
    void painting();
    void slideDecodedOnceAndKept();
    void screenSizes_data();
    void screenSizes();

private:
    // A member, so the fixture files written in painting_data still exist when painting runs.
    QTemporaryDir m_fixtures;
};

// Every test shares the App: its setting, start-up timer and dialog are reset after each one, and
// deleting a null pointer does nothing.
void TestHelpDialog::cleanup()
{
    App::instance()->setValue(QStringLiteral("NeverShowItAgain"), false);
    delete helpOnStartTimer();
    delete App::instance()->helpDialog();
}

void TestHelpDialog::generatedSlides_data()
{
    QTest::addColumn<QString>("path");
    // Three languages of eight slides each give 24 rows, every slide 800x600.
    for (const char* language : { "en", "de", "ru" }) {
        for (int i = 0; i < 8; ++i)
            QTest::addRow("%s %d", language, i) << QStringLiteral("Resources/ArpelioSlide%1_%2.jpg").arg(i).arg(QLatin1String(language));
    }
}

void TestHelpDialog::generatedSlides()
{
    QFETCH(QString, path);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(800, 600));
}

void TestHelpDialog::numberedPerShow()
{
    HelpViewArea first;
    for (const QString& path : slides(3))
        first.addSlide(path);
    QCOMPARE(buttonTexts(&first), (QStringList { "1", "2", "3" }));

    // A second show numbers its own buttons from 1 again.
    HelpViewArea second;
    for (const QString& path : slides(2))
        second.addSlide(path);
    QCOMPARE(buttonTexts(&second), (QStringList { "1", "2" }));

    for (const QPushButton* b : slideButtons(&second)) {
        QVERIFY(b->isCheckable());
        QVERIFY(b->isFlat());
        QCOMPARE(b->size(), QSize(18, 18));
    }
}

void TestHelpDialog::advancesAndWraps()
{
    HelpViewArea area;
    for (const QString& path : slides(3))
        area.addSlide(path);
    // Nothing is shown until the show starts.
    QCOMPARE(shownSlide(&area), QString());
    QCOMPARE(slideTimer(&area)->interval(), 4000);
    QVERIFY(!slideTimer(&area)->isSingleShot());

    area.slotStartSlideShow();
    QVERIFY(slideTimer(&area)->isActive());
    QCOMPARE(shownSlide(&area), slide(0));
    QVERIFY(slideButtons(&area).at(0)->isChecked());

    // With three slides the tick after slide 2 wraps back to 0.
    const int expected[] = { 1, 2, 0, 1 };
    for (int next : expected) {
        tick(&area);
        QCOMPARE(shownSlide(&area), slide(next));
        QVERIFY(slideButtons(&area).at(next)->isChecked());
    }
}

void TestHelpDialog::noSlides()
{
    HelpViewArea area;
    area.slotStartSlideShow();
    QVERIFY(slideTimer(&area)->isActive());
    // The timer runs even with no slides, and a tick then shows nothing.
    tick(&area);
    QCOMPARE(shownSlide(&area), QString());

    // Slides added afterwards: the next tick shows the first.
    area.addSlide(slide(0));
    area.addSlide(slide(1));
    tick(&area);
    QCOMPARE(shownSlide(&area), slide(0));
}

void TestHelpDialog::clickStopsAndReopeningResumes()
{
    HelpDialog dialog;
    for (const QString& path : slides(3))
        dialog.addSlide(path);
    dialog.show();
    QVERIFY(slideTimer(&dialog)->isActive());
    QCOMPARE(shownSlide(&dialog), slide(0));

    QTest::mouseClick(slideButtons(&dialog).at(1), Qt::LeftButton);
    QCOMPARE(shownSlide(&dialog), slide(1));
    QVERIFY(!slideTimer(&dialog)->isActive());

    dialog.hide();
    QVERIFY(!slideTimer(&dialog)->isActive());
    // Showing the dialog again restarts the timer from the slide picked by hand, not from the
    // first.
    dialog.show();
    QVERIFY(slideTimer(&dialog)->isActive());
    QCOMPARE(shownSlide(&dialog), slide(1));
    tick(&dialog);
    QCOMPARE(shownSlide(&dialog), slide(2));
    dialog.hide();
    QVERIFY(!slideTimer(&dialog)->isActive());
}

void TestHelpDialog::dialogButtons()
{
    HelpDialog dialog;
    dialog.addSlide(slide(0));
    QCOMPARE(dialog.objectName(), QStringLiteral("Dialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ArpelioLite Introduction"));

    ModalAnswerer close(QStringLiteral("Close"));
    // Close makes exec return Rejected and leaves the never-show setting false.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY2(close.answered(), qPrintable(close.error()));
    QCOMPARE(close.seenButtons().filter(QRegularExpression("^(Close|Never show on start)$")).size(), 2);
    QVERIFY(!App::instance()->value(QStringLiteral("NeverShowItAgain"), false).toBool());

    // Every button other than a slide button carries the PushButton object name and is flat.
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
        if (b->objectName() != QLatin1String("HelpSlideButton")) {
            QCOMPARE(b->objectName(), QStringLiteral("PushButton"));
            QVERIFY(b->isFlat());
        }
    }
}

void TestHelpDialog::neverShowAgain()
{
    App::instance()->setHelpSlides(slides(2));
    QVERIFY(HelpDialog::shouldShowOnStart());

    ModalAnswerer never(QStringLiteral("Never show on start"));
    // slotHelp runs the dialog modally; answering Never show on start stores the setting that
    // shouldShowOnStart then reads.
    App::instance()->slotHelp();
    QVERIFY2(never.answered(), qPrintable(never.error()));
    QVERIFY(App::instance()->value(QStringLiteral("NeverShowItAgain"), false).toBool());
    QVERIFY(!HelpDialog::shouldShowOnStart());

    // Opened through its button afterwards, it no longer offers the choice.
    ModalAnswerer close(QStringLiteral("Close"));
    App::instance()->slotHelp();
    QVERIFY2(close.answered(), qPrintable(close.error()));
    QVERIFY(!close.seenButtons().contains(QStringLiteral("Never show on start")));
    QVERIFY(close.seenButtons().contains(QStringLiteral("Close")));
}

void TestHelpDialog::armedOnStart_data()
{
    QTest::addColumn<bool>("neverShow");
    QTest::newRow("shown on start") << false;
    QTest::newRow("declined") << true;
}

void TestHelpDialog::armedOnStart()
{
    QFETCH(bool, neverShow);
    App::instance()->setValue(QStringLiteral("NeverShowItAgain"), neverShow);
    App::instance()->setHelpSlides(slides(1));
    App::showHelpOnStart();
    QTimer* timer = helpOnStartTimer();
    if (neverShow) {
        // Once declined, showHelpOnStart creates no timer at all.
        QVERIFY(!timer);
        return;
    }
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 500);

    QPointer<QTimer> guard(timer);
    ModalAnswerer close(QStringLiteral("Close"));
    // Firing the timer opens the dialog. The timer is gone only later, which the guarded pointer
    // shows once events have been processed.
    QMetaObject::invokeMethod(timer, "timeout");
    QVERIFY2(close.answered(), qPrintable(close.error()));
    QTRY_VERIFY(guard.isNull());
}

void TestHelpDialog::secondCallAddsNoSlides()
{
    App* app = App::instance();
    app->setHelpSlides(slides(3));
    ModalAnswerer first(QStringLiteral("Close"));
    app->slotHelp();
    QVERIFY2(first.answered(), qPrintable(first.error()));
    QPointer<HelpDialog> dialog = app->helpDialog();
    QVERIFY(dialog);
    const QStringList texts = buttonTexts(dialog);
    QVERIFY(!texts.isEmpty());

    // The dialog already exists, so the eight new paths add no buttons and the same dialog is
    // reused.
    app->setHelpSlides(slides(8));
    ModalAnswerer second(QStringLiteral("Close"));
    app->slotHelp();
    QVERIFY2(second.answered(), qPrintable(second.error()));
    QCOMPARE(app->helpDialog(), dialog.data());
    QCOMPARE(buttonTexts(dialog), texts);
}

void TestHelpDialog::madeAgainWhenItsWindowIsGone()
{
    App* app = App::instance();
    app->setHelpSlides(slides(4));

    auto* window = new QWidget;
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    ModalAnswerer first(QStringLiteral("Close"));
    app->slotHelp();
    QVERIFY2(first.answered(), qPrintable(first.error()));
    QVERIFY(app->helpDialog());
    QCOMPARE(app->helpDialog()->parentWidget(), window);

    // Deleting the window takes the dialog with it and App reports none; the next call builds a
    // new dialog with the four current slides.
    delete window;
    QCOMPARE(app->helpDialog(), nullptr);

    ModalAnswerer second(QStringLiteral("Close"));
    app->slotHelp();
    QVERIFY2(second.answered(), qPrintable(second.error()));
    QVERIFY(app->helpDialog());
    QCOMPARE(buttonTexts(app->helpDialog()), (QStringList { "1", "2", "3", "4" }));
}

void TestHelpDialog::ownedByTheMainWindowWhenNoneIsActive()
{
    // The start-up's timer can fire before any window is active: the dialog
    // must still have an owner that frees it.
    App* app = App::instance();
    app->setHelpSlides(slides(2));
    auto* window = new QWidget;
    app->setMainWidget(window);
    QApplication::setActiveWindow(nullptr);
    QCOMPARE(QApplication::activeWindow(), nullptr);

    ModalAnswerer close(QStringLiteral("Close"));
    app->slotHelp();
    QVERIFY2(close.answered(), qPrintable(close.error()));
    QPointer<HelpDialog> dialog = app->helpDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), window);

    // Deleting the main widget frees the dialog and clears App's main widget.
    delete window;
    QVERIFY(dialog.isNull());
    QCOMPARE(app->mainWidget(), nullptr);
}

void TestHelpDialog::painting_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("blackEdge");
    QTest::addColumn<bool>("blackCentre");
    // With no slide nothing is painted black, a missing or unreadable file is black throughout,
    // and a readable slide leaves black bars only at the sides.
    QTest::newRow("no slide") << QString() << false << false;
    QTest::newRow("missing file") << QStringLiteral("Resources/ArpelioSlide9_xx.jpg") << true << true;
    QTest::newRow("not a picture") << QStringLiteral("Resources/") << true << true;
    QTest::newRow("slide") << slide(0) << true << false;
    QTest::newRow("copy of a slide") << slideFixture(m_fixtures.filePath("copy.jpg")) << true << false;
    // Refused before decoding: only the black area is painted.
    QTest::newRow("header claims 23000 x 23000")
        << slideFixture(m_fixtures.filePath("huge.jpg"), QSize(23000, 23000)) << true << true;
    // One side a single pixel past MaxSlideSide is enough for the file to be refused.
    QTest::newRow("header claims a side beyond the bound")
        << slideFixture(m_fixtures.filePath("wide.jpg"), QSize(HelpDisplay::MaxSlideSide + 1, 600)) << true << true;
}

void TestHelpDialog::painting()
{
    QFETCH(QString, path);
    QFETCH(bool, blackEdge);
    QFETCH(bool, blackCentre);
    HelpDisplay display;
    display.resize(500, 300);
    display.setSlide(path);
    const QImage image = display.grab().toImage();
    QCOMPARE(image.size(), QSize(500, 300));

    // A 4:3 slide in 500x300 fills 400x300 in the middle: 50 columns stay black on either side.
    const auto isBlack = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); };
    // x 10 and x 489 lie in the bars, and x 250 in the middle of the picture.
    QCOMPARE(isBlack(10, 150) && isBlack(489, 150), blackEdge);
    QCOMPARE(isBlack(250, 150), blackCentre);
    if (!path.isEmpty() && !blackCentre) {
        // The picture spans x 50 to 449, so columns 51 and 448 lie just inside it.
        QVERIFY(!isBlack(51, 150));
        QVERIFY(!isBlack(448, 150));
    }
}

void TestHelpDialog::slideDecodedOnceAndKept()
{
    const QString path = slideFixture(m_fixtures.filePath("kept.jpg"));
    QVERIFY(!path.isEmpty());
    HelpDisplay display;
    display.resize(500, 300);
    display.setSlide(path);
    QVERIFY(display.grab().toImage().pixelColor(250, 150) != QColor(Qt::black));

    // Painted again, at another size too, from what was decoded the first time.
    QVERIFY(QFile::remove(path));
    display.resize(400, 300);
    const QImage again = display.grab().toImage();
    // At 400x300 a 4:3 slide fills the whole display.
    QCOMPARE(again.size(), QSize(400, 300));
    QVERIFY(again.pixelColor(200, 150) != QColor(Qt::black));

    // Another slide is read afresh.
    display.setSlide(m_fixtures.filePath("gone.jpg"));
    // A new path drops the kept picture; this one does not exist, so the display is black.
    QCOMPARE(display.grab().toImage().pixelColor(200, 150), QColor(Qt::black));
}

void TestHelpDialog::screenSizes_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("normal") << false << QSize(400, 300);
    QTest::newRow("small") << true << QSize(280, 220);
}

void TestHelpDialog::screenSizes()
{
    QFETCH(bool, small);
    QFETCH(QSize, minimum);
    ArpelioTest::ScreenSize screen(small);
    HelpDialog dialog;
    dialog.addSlide(slide(0));
    // The small row lowers the display's minimum from 400x300 to 280x220.
    QCOMPARE(dialog.findChild<HelpDisplay*>()->minimumSize(), minimum);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QPushButton* never = nullptr;
    QPushButton* close = nullptr;
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
        if (b->text() == QLatin1String("&Never show on start"))
            never = b;
        else if (b->text() == QLatin1String("&Close"))
            close = b;
    }
    QVERIFY(never && close);
    QVERIFY(close->hasFocus() || dialog.focusWidget() == close);
    // On a small screen Close sits below Never show on start; otherwise the two share a row with
    // Close on the right.
    if (small)
        QVERIFY(close->geometry().top() > never->geometry().bottom());
    else
        QVERIFY(close->geometry().left() > never->geometry().right() && close->y() == never->y());
    dialog.hide();
}

ARPELIO_TEST_MAIN(TestHelpDialog)
#include "tst_HelpDialog.moc"

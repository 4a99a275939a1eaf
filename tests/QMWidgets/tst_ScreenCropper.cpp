/*
 * Drives ScreenCropper and ScreenMeasurer with synthetic mouse, key and action events over a
 * generated desktop picture whose pixel colours encode their own coordinates, so a crop can be
 * checked just by reading its corner pixels. The Cropper helper puts a cropper over that picture
 * with widget and picture coordinates equal; each test calls grabScreen, then drags, clicks or
 * triggers actions, and checks the signals, the cropped pixmap, the PNG files written by slotSave
 * and the application's override-cursor stack. A fixed clock is installed before saving so file
 * names can be predicted. init empties the home folder before each test, so no desktop folder and
 * no earlier screenshots exist at its start.
 */
#include "SmallDisk.h"
#include "TestMain.h"
#include "UnwritableFolder.h"
#include "WidgetChecks.h"

#include "QMWidgets/ScreenCropper.h"
#include "QMWidgets/ScreenMeasurer.h"
#include "Os/Os.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QVector>

using QMWidgets::ScreenCropper;
using QMWidgets::ScreenMeasurer;

namespace {

// A desktop whose every pixel tells its own position: red = x, green = y.
QPixmap positionPicture(int w = 200, int h = 150)
{
    // RGB32 keeps exact channel values. qRgb masks each channel to 8 bits, so coordinates above
    // 255 would wrap; the 200 by 150 and 100 by 60 sizes used here stay unambiguous.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x, y, 90));
    }
    return QPixmap::fromImage(image);
}

// Sends the event straight to the widget with sendEvent, so no real window system or exposed
// window is needed. Presses and releases name the left button as the changed one, while a move
// names none. Only the event given the modifiers carries them.
void mouse(QWidget* w, QEvent::Type type, const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // Only a release reports no held buttons, so a move reads as the left button still down, which
    // is what a drag needs.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(w, &event);
}

// Press at from, a move to the midpoint, a move to to, then release at to. The modifiers ride on
// the release alone, so the Alt check in altOrReturnShowTheSavedFile depends on the release event
// carrying them.
void drag(QWidget* w, const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(w, QEvent::MouseButtonPress, from);
    mouse(w, QEvent::MouseMove, (from + to) / 2);
    mouse(w, QEvent::MouseMove, to);
    mouse(w, QEvent::MouseButtonRelease, to, modifiers);
}

// A cropper that shows itself as a normal window over the position picture.
struct Cropper
{
    // The window is sized to the picture's 200 by 150, so a point dragged in the widget is the
    // same point in the picture; the crop checks compare pixel colours against the drag points and
    // rely on this.
    Cropper()
    {
        cropper.setShowMode(2);
        cropper.setDesktopSource([] { return positionPicture(); });
        cropper.resize(200, 150);
    }
    ScreenCropper cropper;
};

int overrideDepth()
{
    // Counts the stack by taking it down, then puts it back.
    QList<Qt::CursorShape> shapes;
    while (QApplication::overrideCursor()) {
        // Prepending while popping leaves the list ordered bottom to top, so pushing the shapes
        // back in list order rebuilds the same stack with the same top.
        shapes.prepend(QApplication::overrideCursor()->shape());
        QApplication::restoreOverrideCursor();
    }
    for (Qt::CursorShape shape : qAsConst(shapes))
        QApplication::setOverrideCursor(shape);
    return shapes.size();
}

} // namespace

// Slots ending in _data fill a table that QTest runs the slot of the same stem against, once per
// row.
class TestScreenCropper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cropsTheInclusiveRectangle_data();
    void cropsTheInclusiveRectangle();
    void escapeClosesWithoutCrop();
    void savesUnderTheClockName();
    void cropsInOneSecondGetNumbers();
    void fullDiskKeepsNoCutFile();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void altOrReturnShowTheSavedFile();
    void saveLocation();
    void oneOverrideCursorWhileInUse();
    void helpTexts();
    void instructionsFitTheirBox_data();
    void instructionsFitTheirBox();
    void measurerLabel_data();
    void measurerLabel();
    void measurerDrawsAndKeepsShowing();
};

// Runs before every test. saveLocation and helpTexts need the desktop folder to be absent at their
// start, and the save tests need an empty save folder.
void TestScreenCropper::init()
{
    QDir(QDir::homePath()).removeRecursively();
    QDir().mkpath(QDir::homePath());
}

// The rectangle covers x 20..60 and y 30..45 inclusive, so 41 by 16 pixels; a drag between either
// pair of opposite corners, in either direction, must give that same crop. A click without
// movement must give a 1 by 1 crop at the clicked pixel.
void TestScreenCropper::cropsTheInclusiveRectangle_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");
    const QRect r(QPoint(20, 30), QPoint(60, 45));
    QTest::newRow("down right") << r.topLeft() << r.bottomRight() << r;
    QTest::newRow("up left") << r.bottomRight() << r.topLeft() << r;
    QTest::newRow("down left") << r.topRight() << r.bottomLeft() << r;
    QTest::newRow("up right") << r.bottomLeft() << r.topRight() << r;
    QTest::newRow("single click") << QPoint(7, 9) << QPoint(7, 9) << QRect(7, 9, 1, 1);
}

// Besides the crop size, the corner pixels prove the position: red and green are x and y, so for
// the first rows the top-left must read (20,30) and the bottom-right (60,45). The order list also
// requires closed to be emitted before both done overloads.
void TestScreenCropper::cropsTheInclusiveRectangle()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);
    Cropper c;
    QSignalSpy closed(&c.cropper, &ScreenCropper::closed);
    QSignalSpy donePicture(&c.cropper, QOverload<const QPixmap&>::of(&ScreenCropper::done));
    QSignalSpy done(&c.cropper, QOverload<>::of(&ScreenCropper::done));
    QList<QString> order;
    connect(&c.cropper, &ScreenCropper::closed, this, [&] { order << QStringLiteral("closed"); });
    connect(&c.cropper, QOverload<const QPixmap&>::of(&ScreenCropper::done), this,
        [&] { order << QStringLiteral("done(picture)"); });
    connect(&c.cropper, QOverload<>::of(&ScreenCropper::done), this, [&] { order << QStringLiteral("done"); });

    c.cropper.grabScreen();
    QVERIFY(c.cropper.isVisible());
    if (from != to)
        drag(&c.cropper, from, to);
    else {
        mouse(&c.cropper, QEvent::MouseButtonPress, from);
        mouse(&c.cropper, QEvent::MouseButtonRelease, from);
    }

    QVERIFY(c.cropper.isHidden());
    QCOMPARE(order, QList<QString>({QStringLiteral("closed"), QStringLiteral("done(picture)"), QStringLiteral("done")}));
    const QPixmap crop = c.cropper.croppedPixmap();
    QCOMPARE(crop.size(), expected.size());
    // The done overload with a pixmap argument carries the crop; its size must match the one from
    // croppedPixmap.
    QCOMPARE(donePicture.at(0).at(0).value<QPixmap>().size(), expected.size());
    const QImage image = crop.toImage();
    QCOMPARE(image.pixel(0, 0), qRgb(expected.left(), expected.top(), 90));
    QCOMPARE(image.pixel(image.width() - 1, image.height() - 1), qRgb(expected.right(), expected.bottom(), 90));
}

void TestScreenCropper::escapeClosesWithoutCrop()
{
    Cropper c;
    c.cropper.grabScreen();
    QSignalSpy closed(&c.cropper, &ScreenCropper::closed);
    QSignalSpy escaped(&c.cropper, &ScreenCropper::escaped);
    QSignalSpy done(&c.cropper, QOverload<>::of(&ScreenCropper::done));
    // The cropper's first action is the one triggered here to cancel; the test expects closed and
    // escaped, no done, and no crop.
    c.cropper.actions().first()->trigger();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(escaped.count(), 1);
    QCOMPARE(done.count(), 0);
    QVERIFY(c.cropper.isHidden());
    QVERIFY(c.cropper.croppedPixmap().isNull());

    // Closing the window only hides it, for the next grab.
    c.cropper.grabScreen();
    // close() must return false and still leave the widget hidden, and the cross cursor pushed by
    // grabScreen must be gone.
    QVERIFY(!c.cropper.close());
    QVERIFY(c.cropper.isHidden());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestScreenCropper::savesUnderTheClockName()
{
    Cropper c;
    // The clock alone sets the file name: ScreenShot_ followed by the clock's date and time, with
    // dashes inside each part and an underscore between them.
    c.cropper.setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); });
    c.cropper.grabScreen();
    // (10,10) to (49,29) inclusive is 40 by 20 pixels, and the saved PNG's first pixel must be the
    // source pixel (10,10).
    drag(&c.cropper, QPoint(10, 10), QPoint(49, 29));
    QSignalSpy saved(&c.cropper, &ScreenCropper::saved);
    QSignalSpy failed(&c.cropper, &ScreenCropper::saveFailed);
    c.cropper.slotSave();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(failed.count(), 0);
    const QString path = c.cropper.saveFolder() + QStringLiteral("/ScreenShot_2024-03-05_14-07-09.png");
    const QImage written(path, "PNG");
    QCOMPARE(written.size(), QSize(40, 20));
    QCOMPARE(written.pixel(0, 0), qRgb(10, 10, 90));
}

void TestScreenCropper::failedSaveIsReported_data()
{
    QTest::addColumn<bool>("cropFirst");
    QTest::newRow("nothing cropped yet") << false;
    QTest::newRow("folder refuses new files") << true;
}

// Both rows must emit saveFailed once, with the file name in its message, emit no saved, log the
// warning and leave no file: one saves before anything was cropped, the other saves a crop into a
// folder made read-only.
void TestScreenCropper::failedSaveIsReported()
{
    QFETCH(bool, cropFirst);
    Cropper c;
    c.cropper.setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); });
    const QString path = c.cropper.saveFolder() + QStringLiteral("/ScreenShot_2024-03-05_14-07-09.png");
    QScopedPointer<ArpelioTest::UnwritableFolder> unwritable;
    if (cropFirst) {
        c.cropper.grabScreen();
        drag(&c.cropper, QPoint(10, 10), QPoint(49, 29));
        // The folder is locked only after the drag, so only the save meets it; where the platform
        // cannot lock it, the row is skipped rather than failed.
        unwritable.reset(new ArpelioTest::UnwritableFolder(c.cropper.saveFolder()));
        if (!unwritable->isActive())
            QSKIP("the folder cannot be made read-only here");
    }
    QSignalSpy saved(&c.cropper, &ScreenCropper::saved);
    QSignalSpy failed(&c.cropper, &ScreenCropper::saveFailed);
    // The warning is expected as well as silenced: QTest fails the test if an ignored message is
    // never logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not save the picture ")));
    c.cropper.slotSave();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.at(0).at(0).toString().contains(QStringLiteral("ScreenShot_2024-03-05_14-07-09.png")));
    QCOMPARE(QFileInfo(path).isFile(), false);
}

// Three saves within one clock second must each get a file of their own.
void TestScreenCropper::cropsInOneSecondGetNumbers()
{
    Cropper c;
    c.cropper.setClock([] { return QDateTime(QDate(2024, 3, 6), QTime(9, 1, 2)); });
    const QString stem = c.cropper.saveFolder() + QStringLiteral("/ScreenShot_2024-03-06_09-01-02");
    // A folder already holding the first name counts as taken too.
    QVERIFY(QDir().mkpath(stem + QStringLiteral(".png")));
    c.cropper.grabScreen();
    QSignalSpy saved(&c.cropper, &ScreenCropper::saved);
    const QList<QRect> crops {QRect(0, 0, 40, 20), QRect(50, 60, 30, 10), QRect(100, 100, 5, 5)};
    for (const QRect& crop : crops) {
        // Dragging from topLeft to bottomRight picks the rectangle inclusively; QRect(0, 0, 40,
        // 20) has bottomRight (39,19), so the crop is 40 by 20.
        drag(&c.cropper, crop.topLeft(), crop.bottomRight());
        c.cropper.slotSave();
    }
    QCOMPARE(saved.count(), crops.size());
    // Each crop in a file of its own, numbered from 2 on.
    for (int i = 0; i < crops.size(); ++i) {
        const QImage written(stem + QStringLiteral("_%1.png").arg(i + 2), "PNG");
        QCOMPARE(written.size(), crops.at(i).size());
        // The written file is compared whole against the same rectangle cut from a new position
        // picture, converted to the written format so that only pixel values count.
        QCOMPARE(written, positionPicture().toImage().copy(crops.at(i)).convertToFormat(written.format()));
    }
    QVERIFY(QFileInfo(stem + QStringLiteral(".png")).isDir());
}

// The save must write either the complete PNG or no file at all, never a cut one, whatever free
// space the small disk has left.
void TestScreenCropper::fullDiskKeepsNoCutFile()
{
    Cropper c;
    // Noise, so that the picture file takes a number of pages.
    c.cropper.setDesktopSource([] {
        QImage noise(200, 150, QImage::Format_RGB32);
        // The fixed seed gives the same noise, and so the same PNG size, on every run.
        QRandomGenerator random(7);
        for (int y = 0; y < noise.height(); ++y) {
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random.generate() | 0xff000000u);
        }
        return QPixmap::fromImage(noise);
    });
    const QString folder = c.cropper.saveFolder();
    QVERIFY(QDir().mkpath(folder));
    ArpelioTest::SmallDisk disk(256 * 1024, folder);
    if (!disk.isActive())
        QSKIP(qPrintable(disk.reason()));
    c.cropper.setClock([] { return QDateTime(QDate(2024, 3, 7), QTime(8, 0, 0)); });
    const QString path = folder + QStringLiteral("/ScreenShot_2024-03-07_08-00-00.png");
    c.cropper.grabScreen();
    // (0,0) to (199,149) inclusive crops the whole 200 by 150 picture.
    drag(&c.cropper, QPoint(0, 0), QPoint(199, 149));
    const QImage picture = c.cropper.croppedPixmap().toImage();
    QByteArray png;
    QBuffer buffer(&png);
    // Encoding the crop in memory gives the PNG byte size that the loop's threshold is based on.
    QVERIFY(buffer.open(QIODevice::WriteOnly) && c.cropper.croppedPixmap().save(&buffer, "PNG"));
    const qint64 page = ArpelioTest::SmallDisk::pageSize();
    // Rounds up to whole pages; for example, with 4096-byte pages a 9000-byte PNG gives (9000 +
    // 4095) / 4096 = 3 pages, 12288 bytes.
    const qint64 needed = (png.size() + page - 1) / page * page;
    // Needing more than one page means the sweep holds amounts that fit part of the file but not
    // all of it.
    QVERIFY(needed > page);
    // Free space swept a page at a time: either the whole picture or no file.
    for (qint64 free = 0; free <= needed + page; free += page) {
        QVERIFY(disk.setFree(free));
        QSignalSpy saved(&c.cropper, &ScreenCropper::saved);
        QSignalSpy failed(&c.cropper, &ScreenCropper::saveFailed);
        if (free < needed)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not save the picture ")));
        c.cropper.slotSave();
        QCOMPARE(saved.count(), free >= needed ? 1 : 0);
        QCOMPARE(failed.count(), free >= needed ? 0 : 1);
        if (saved.count()) {
            // A successful save must hold exactly the crop; the file is removed so the next round
            // starts with an empty folder.
            QCOMPARE(QImage(path, "PNG").convertToFormat(picture.format()), picture);
            QVERIFY(QFile::remove(path));
        }
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
        disk.release();
    }
}

// Both launcher hooks are replaced with recorders, so a request to show the file is counted
// instead of carried out.
void TestScreenCropper::altOrReturnShowTheSavedFile()
{
    QStringList shown;
    Os::Launcher launcher;
    launcher.showItem = [&](const QString& uri) {
        shown << uri;
        return true;
    };
    launcher.openFolder = [&](const QUrl& folder) {
        shown << folder.toString();
        return true;
    };
    Os::setLauncher(launcher);
    int second = 0;
    Cropper c;
    // The clock moves one second per call, so with one reading per save the plain save gets second
    // 0 and the Alt save second 1, the name checked below.
    c.cropper.setClock([&] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, second++)); });

    c.cropper.grabScreen();
    drag(&c.cropper, QPoint(1, 1), QPoint(5, 5));
    c.cropper.slotSave();
    QCOMPARE(shown.size(), 0);

    c.cropper.grabScreen();
    // Alt is held on the release that ends the drag; after this save, the saved file is expected
    // to be shown.
    drag(&c.cropper, QPoint(1, 1), QPoint(5, 5), Qt::AltModifier);
    c.cropper.slotSave();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.last().endsWith(QStringLiteral("ScreenShot_2024-03-05_14-07-01.png")), qPrintable(shown.last()));
    // It stays on for every later save.
    c.cropper.slotSave();
    QCOMPARE(shown.size(), 2);

    Cropper d;
    d.cropper.grabScreen();
    // A second cropper: pressing Return before the drag must switch the same showing on without
    // Alt.
    QTest::keyClick(&d.cropper, Qt::Key_Return);
    drag(&d.cropper, QPoint(1, 1), QPoint(5, 5));
    d.cropper.slotSave();
    QCOMPARE(shown.size(), 3);
    // shown is a local captured by reference, so the launcher is reset before it goes out of scope
    // and later calls cannot record into it.
    Os::setLauncher(Os::Launcher());
}

void TestScreenCropper::saveLocation()
{
    const QString home = QDir::homePath();
    {
        // No desktop folder: the home folder from the start.
        ScreenCropper cropper;
        // With init having removed everything under home, no desktop folder exists, so the home
        // folder is the save folder.
        QCOMPARE(cropper.saveFolder(), home);
        QVERIFY(cropper.helpText().contains(QStringLiteral("saved in Home Location\n")));
    }
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The fall back to home would not be seen if the desktop location were the home folder itself.
    QVERIFY(desktop != home);
    QVERIFY(QDir().mkpath(desktop));
    ScreenCropper cropper;
    QCOMPARE(cropper.saveFolder(), desktop);
    QVERIFY(cropper.helpText().contains(QStringLiteral("saved on Desktop\n")));

    // A language change looks again.
    QVERIFY(QDir(desktop).removeRecursively());
    // Sent only to this cropper; the desktop folder is already gone, so the new look must end at
    // home.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&cropper, &change);
    QCOMPARE(cropper.saveFolder(), home);
}

void TestScreenCropper::oneOverrideCursorWhileInUse()
{
    QCOMPARE(overrideDepth(), 0);
    Cropper c;
    // Grabbing twice must still push only one cross cursor, and the drag that ends the crop must
    // pop it.
    c.cropper.grabScreen();
    c.cropper.grabScreen();
    QCOMPARE(overrideDepth(), 1);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    drag(&c.cropper, QPoint(1, 1), QPoint(5, 5));
    QCOMPARE(overrideDepth(), 0);

    // The measurer swaps its cursor on leave and enter instead of stacking another, so the depth
    // stays 1 while only the shape changes; quitting through its first action must emit doQuit and
    // empty the stack.
    ScreenMeasurer measurer;
    measurer.setDesktopSource([] { return positionPicture(); });
    measurer.grabScreen();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&measurer, &leave);
    QCOMPARE(overrideDepth(), 1);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&measurer, &enter);
    QCOMPARE(overrideDepth(), 1);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QSignalSpy quit(&measurer, &ScreenMeasurer::doQuit);
    measurer.actions().first()->trigger();
    QCOMPARE(quit.count(), 1);
    QCOMPARE(overrideDepth(), 0);

    // Destroyed while in use: the cursor comes back too.
    {
        Cropper e;
        e.cropper.grabScreen();
    }
    // Destroying the cropper while its grab is still showing must pop the cursor it pushed.
    QCOMPARE(overrideDepth(), 0);
}

void TestScreenCropper::helpTexts()
{
    ScreenCropper cropper;
    // With no desktop folder present the text names the home location; both texts are compared in
    // full.
    QCOMPARE(cropper.helpText(),
        QStringLiteral("Select the area you want to crop.\nThe image file will be saved in Home Location\n"
                       "Hold [ALT] to go, after screenshot is done, to its location\n"
                       "Press [ESC] to cancel this operation"));
    QCOMPARE(cropper.shortHelpText(),
        QStringLiteral("Select the area you want to crop. \n(to cancel this operation press ESC button)"));
    // The measurer saves nothing and names no place: it speaks of measuring.
    ScreenMeasurer measurer;
    QVERIFY(measurer.helpText().contains(QStringLiteral("measure")));
    QVERIFY(!measurer.helpText().contains(QStringLiteral("crop")));
    QVERIFY(!measurer.helpText().contains(QStringLiteral("saved")));
    // The measurer has no save folder, only an empty string.
    QCOMPARE(measurer.saveFolder(), QString());
}

void TestScreenCropper::instructionsFitTheirBox_data()
{
    QTest::addColumn<bool>("measuring");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("text");
    const QString longText = QStringLiteral("A much longer instruction than the built-in one, which goes on "
                                            "over several lines and still has to be read whole.\nPress [ESC].");
    // Each widget kind gets a roomy window, a small window and a long custom text; the other rows
    // pass an empty text.
    for (bool measuring : {false, true}) {
        const char* kind = measuring ? "measurer" : "cropper";
        QTest::newRow(qPrintable(QStringLiteral("%1 640x400").arg(QLatin1String(kind))))
            << measuring << QSize(640, 400) << QString();
        QTest::newRow(qPrintable(QStringLiteral("%1 300x200").arg(QLatin1String(kind))))
            << measuring << QSize(300, 200) << QString();
        QTest::newRow(qPrintable(QStringLiteral("%1 long text").arg(QLatin1String(kind))))
            << measuring << QSize(640, 400) << longText;
    }
}

// The instruction box holds its whole text: no letter is drawn on the ground
// outside the box, whatever the window's size and the text's length.
void TestScreenCropper::instructionsFitTheirBox()
{
    QFETCH(bool, measuring);
    QFETCH(QSize, window);
    QFETCH(QString, text);
    // The check below accepts only pixels with red and green within 8 of each other and blue more
    // than 60 above red; the ground (0,0,200) passes, so drawn text of other hues outside the box
    // fails it.
    const QColor ground(0, 0, 200);
    // The measurer is held through a ScreenCropper pointer, so both kinds take the same calls
    // below.
    QScopedPointer<ScreenCropper> shown(measuring ? new ScreenMeasurer : new ScreenCropper);
    shown->setShowMode(2);
    shown->setDesktopSource([window, ground] {
        QPixmap p(window);
        p.fill(ground);
        return p;
    });
    shown->setHelpText(text);
    shown->resize(window);
    shown->grabScreen();
    // The shown pixmap is refreshed before rendering so that the image holds what the widget would
    // paint.
    shown->refreshShownPixmap();
    QImage image(window, QImage::Format_RGB32);
    shown->render(&image);

    // The box must be found and lie wholly inside the window.
    const QRect box = ArpelioTest::instructionBox(image);
    QVERIFY(!box.isEmpty());
    QVERIFY(QRect(QPoint(0, 0), window).contains(box));
    // Outside it and its outline, only the plain picture and its border.
    const QRect outline = box.adjusted(-4, -4, 4, 4);
    const QRect inner = QRect(QPoint(0, 0), window).adjusted(8, 8, -8, -8);
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            if (outline.contains(x, y))
                continue;
            const QColor c = image.pixelColor(x, y);
            QVERIFY2(qAbs(c.red() - c.green()) < 8 && c.blue() > c.red() + 60,
                qPrintable(QStringLiteral("text outside the box at %1,%2").arg(x).arg(y)));
        }
    }
}

// The label is the inclusive width by height times the scale: (10,10) to (109,29) is 100 by 20 in
// either direction, one point is 1x1, and at scale 2 the 100 by 10 span from (0,0) to (99,9) reads
// 200x20.
void TestScreenCropper::measurerLabel_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("label");
    QTest::newRow("forward") << QPoint(10, 10) << QPoint(109, 29) << 1.0 << QStringLiteral("100x20");
    QTest::newRow("backward") << QPoint(109, 29) << QPoint(10, 10) << 1.0 << QStringLiteral("100x20");
    QTest::newRow("one point") << QPoint(4, 4) << QPoint(4, 4) << 1.0 << QStringLiteral("1x1");
    QTest::newRow("scaled") << QPoint(0, 0) << QPoint(99, 9) << 2.0 << QStringLiteral("200x20");
}

void TestScreenCropper::measurerLabel()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(double, scale);
    QFETCH(QString, label);
    QCOMPARE(ScreenMeasurer::sizeLabel(from, to, scale), label);
}

void TestScreenCropper::measurerDrawsAndKeepsShowing()
{
    ScreenMeasurer measurer;
    measurer.setDesktopSource([] { return positionPicture(100, 60); });
    QSignalSpy done(&measurer, &ScreenMeasurer::done);
    measurer.resize(300, 200);
    measurer.show();
    // grabScreen alone must emit done once, before any mouse input.
    measurer.grabScreen();
    QCOMPARE(done.count(), 1);
    measurer.refreshShownPixmap();

    // A wide selection and a thin one (the small label above it) both draw.
    for (const QPoint& end : {QPoint(209, 89), QPoint(209, 12)}) {
        mouse(&measurer, QEvent::MouseButtonPress, QPoint(110, 10));
        mouse(&measurer, QEvent::MouseMove, end);
        QImage image(measurer.size(), QImage::Format_RGB32);
        measurer.render(&image);
        // The corner lies outside the picture and must show the measurer's background colour.
        QCOMPARE(image.pixelColor(0, 0), QColor(71, 71, 71));
        // The picture sits in the middle at its own size.
        QCOMPARE(image.pixel(100, 70), qRgb(0, 0, 90));
        mouse(&measurer, QEvent::MouseButtonRelease, end);
    }
    // Unlike the cropper, the measurer stays shown after a release and never produces a crop.
    QVERIFY(measurer.isVisible());
    QVERIFY(measurer.croppedPixmap().isNull());
}

ARPELIO_TEST_MAIN(TestScreenCropper)
#include "tst_ScreenCropper.moc"

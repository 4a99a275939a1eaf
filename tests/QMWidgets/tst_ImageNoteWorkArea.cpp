/*
 * Qt Test suite that drives an ImageNoteWorkArea with synthetic mouse, enter and leave events and
 * checks the transparent layer it draws into. It covers each tool's shape, strokes that arrive
 * between paints, the eraser, blur, undo and redo stacks, the changed flag through saves and write
 * failures, the saved file's content, note boxes and override cursors. Area gives a shown area on
 * a white 40 x 30 picture with red ink. stroke turns a point list into press, moves and release,
 * and answerSave replaces the save dialog. init and cleanup reset that runner and any override
 * cursors.
 */
#include "ModalAnswerer.h"
#include "SmallDisk.h"
#include "TestMain.h"

#include "QMWidgets/FileDialog.h"
#include "QMWidgets/_ImageNoteEditor/ImageNoteWorkArea.h"
#include "QMWidgets/_ImageNoteEditor/NoteEditWidget.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTextEdit>

using QMWidgets::FileDialog;
using QMWidgets::ImageNoteWorkArea;
using Mode = QMWidgets::ImageNoteWorkArea::Mode;

// Lets QList<QPoint> serve as a data column type for QFETCH.
Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

// White by default, so any ink is easy to tell from the picture.
QPixmap plainPicture(int w, int h, const QColor& colour = Qt::white)
{
    QPixmap picture(w, h);
    picture.fill(colour);
    return picture;
}

void mouse(QWidget& w, QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    // A release reports no button held; a press or a move reports the given button held, and a
    // move names no button of its own, as during a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, w.mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
        Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// A press, moves through the points, a release at the last, with a paint after each event.
void stroke(ImageNoteWorkArea& area, const QList<QPoint>& points, bool paintBetweenMoves = true)
{
    // A single point gives a click: press and release at the same place with no move.
    mouse(area, QEvent::MouseButtonPress, points.first());
    area.repaint();
    for (int i = 1; i < points.size(); ++i) {
        mouse(area, QEvent::MouseMove, points[i]);
        if (paintBetweenMoves)
            area.repaint();
    }
    // This paint runs even when paintBetweenMoves is false, so all unpainted moves are handled
    // together at one paint before the release.
    area.repaint();
    mouse(area, QEvent::MouseButtonRelease, points.last());
    area.repaint();
}

bool painted(const QImage& layer, const QPoint& p)
{
    // The layer is transparent where nothing is drawn, so any alpha counts as ink.
    return qAlpha(layer.pixel(p)) > 0;
}

// Owns a shown work area with its picture and red ink; only a visible, exposed widget paints on
// repaint().
struct Area
{
    ImageNoteWorkArea area;
    explicit Area(const QPixmap& picture = plainPicture(40, 30))
    {
        area.slotSetPixmap(picture);
        area.slotSetColor(Qt::red);
        area.show();
        if (!QTest::qWaitForWindowExposed(&area))
            qWarning("work area not exposed");
    }
};

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // An empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the next save dialog with a file name (empty: cancels it).
void answerSave(const QString& fileName)
{
    // An empty name rejects the dialog, which slotSave treats as a cancelled save.
    FileDialog::setRunner([fileName](QFileDialog& dialog) {
        if (fileName.isEmpty())
            return int(QDialog::Rejected);
        dialog.selectFile(fileName);
        return int(QDialog::Accepted);
    });
}

} // namespace

class TestImageNoteWorkArea : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shapes_data();
    void shapes();
    void degenerateShapes();
    void freehandMovesWithoutPaintsLeaveNoGap();
    void releaseCommitsBeforeTheNextPaint_data();
    void releaseCommitsBeforeTheNextPaint();
    void eraser();
    void blurStaysOnThePicture();
    void otherButtonsDoNothing();
    void undoRedoStacks();
    void changedFlagThroughSaveUndoAndFailure();
    void fullDiskKeepsOldFileAndFlag();
    void savedPictureHoldsPictureAndLayerOnly();
    void notePlacement_data();
    void notePlacement();
    void acceptAndCancelNotes();
    void noteBox();
    void cursors();
};

void TestImageNoteWorkArea::init()
{
    // Before each test, the default runner, so an answer left by an earlier test cannot apply.
    FileDialog::setRunner(FileDialog::Runner());
}

void TestImageNoteWorkArea::cleanup()
{
    FileDialog::setRunner(FileDialog::Runner());
    // Pops every override cursor, since a test can end with the pointer still inside the area.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TestImageNoteWorkArea::shapes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QPoint>>("inked");
    QTest::addColumn<QList<QPoint>>("clear");
    // Each shape from (5, 5) to (30, 20) on a 40 x 30 picture.
    QTest::newRow("pen") << int(ImageNoteWorkArea::Pen) << QList<QPoint>{{5, 5}, {17, 12}, {30, 20}}
                         << QList<QPoint>{{5, 20}, {30, 5}, {38, 28}};
    // The highlighter's wide stroke covers points a few pixels off the diagonal, such as (17, 15).
    QTest::newRow("highlighter") << int(ImageNoteWorkArea::Highlighter) << QList<QPoint>{{17, 12}, {17, 15}}
                                 << QList<QPoint>{{5, 25}, {30, 2}};
    // The rectangle's inked points lie on its four edges (x = 5 and 30, y = 5 and 20) and its
    // centre stays clear; the filled rectangle inks the centre too.
    QTest::newRow("rectangle") << int(ImageNoteWorkArea::Rectangle)
                               << QList<QPoint>{{5, 12}, {30, 12}, {17, 5}, {17, 20}}
                               << QList<QPoint>{{17, 12}, {2, 2}, {34, 24}};
    QTest::newRow("filled rectangle") << int(ImageNoteWorkArea::FilledRectangle)
                                      << QList<QPoint>{{5, 12}, {17, 12}, {29, 19}} << QList<QPoint>{{2, 2}, {34, 24}};
    // The oval touches the middle of each edge, but its centre and the box corners near (6, 6) and
    // (29, 19) stay clear.
    QTest::newRow("oval") << int(ImageNoteWorkArea::Oval) << QList<QPoint>{{17, 5}, {5, 12}, {30, 12}, {17, 20}}
                          << QList<QPoint>{{17, 12}, {6, 6}, {29, 19}};
    QTest::newRow("filled oval") << int(ImageNoteWorkArea::FilledOval) << QList<QPoint>{{17, 12}, {6, 12}}
                                 << QList<QPoint>{{6, 6}, {29, 19}};
    QTest::newRow("line") << int(ImageNoteWorkArea::Line) << QList<QPoint>{{5, 5}, {17, 12}, {30, 20}}
                          << QList<QPoint>{{5, 20}, {30, 5}};
    // The head's two strokes start at the point and reach back towards the start.
    QTest::newRow("arrow") << int(ImageNoteWorkArea::Arrow) << QList<QPoint>{{5, 5}, {17, 12}, {30, 20}, {27, 15}}
                           << QList<QPoint>{{5, 20}, {36, 26}};
}

void TestImageNoteWorkArea::shapes()
{
    QFETCH(int, mode);
    QFETCH(QList<QPoint>, inked);
    QFETCH(QList<QPoint>, clear);
    Area a;
    a.area.slotSetMode(Mode(mode));
    // The two inner points matter to the pen, which follows them; the other shapes use only the
    // first and last.
    stroke(a.area, {{5, 5}, {12, 9}, {23, 16}, {30, 20}});
    const QImage layer = a.area.layer().toImage();
    for (const QPoint& p : inked)
        QVERIFY2(painted(layer, p), qPrintable(QStringLiteral("(%1, %2) empty").arg(p.x()).arg(p.y())));
    for (const QPoint& p : clear)
        QVERIFY2(!painted(layer, p), qPrintable(QStringLiteral("(%1, %2) inked").arg(p.x()).arg(p.y())));
    // The picture itself is never drawn into, and each stroke is one step.
    QCOMPARE(a.area.resultPixmap().toImage().pixelColor(38, 28), QColor(Qt::white));
    QCOMPARE(a.area.undoCount(), 1);
}

void TestImageNoteWorkArea::degenerateShapes()
{
    // A click commits the shape at the press point.
    for (Mode mode : {ImageNoteWorkArea::Rectangle, ImageNoteWorkArea::Oval, ImageNoteWorkArea::Line,
             ImageNoteWorkArea::Arrow}) {
        Area a;
        a.area.slotSetMode(mode);
        a.area.slotSetThikness(3);
        QSignalSpy changed(&a.area, &ImageNoteWorkArea::changed);
        // Press and release at (20, 15) with no move.
        stroke(a.area, {{20, 15}});
        const QImage layer = a.area.layer().toImage();
        bool near = false;
        // Looks for ink anywhere in the 5 x 5 square around the press point.
        for (int y = 13; y <= 17; ++y)
            for (int x = 18; x <= 22; ++x)
                near = near || painted(layer, QPoint(x, y));
        QVERIFY2(near, qPrintable(QString::number(mode)));
        // A point well away from the click stays clear.
        QVERIFY(!painted(layer, QPoint(10, 5)));
        QCOMPARE(a.area.undoCount(), 1);
        QVERIFY(changed.count() > 0);
    }
}

void TestImageNoteWorkArea::freehandMovesWithoutPaintsLeaveNoGap()
{
    Area a(plainPicture(100, 30));
    a.area.slotSetThikness(2);
    // Several moves arrive between two paints.
    stroke(a.area, {{5, 15}, {25, 15}, {45, 15}, {65, 15}, {85, 15}, {95, 15}}, false);
    const QImage layer = a.area.layer().toImage();
    // Every pixel of row 15 from x = 5 to 95 is inked, so the 20-pixel jumps between unpainted
    // moves are joined.
    for (int x = 5; x <= 95; ++x)
        QVERIFY2(painted(layer, QPoint(x, 15)), qPrintable(QString::number(x)));
}

void TestImageNoteWorkArea::releaseCommitsBeforeTheNextPaint_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("firstInk");
    QTest::addColumn<QPoint>("secondInk");
    // First stroke (5, 4) to (35, 12), second (5, 18) to (35, 26).
    QTest::newRow("pen") << int(ImageNoteWorkArea::Pen) << QPoint(20, 8) << QPoint(20, 22);
    QTest::newRow("highlighter") << int(ImageNoteWorkArea::Highlighter) << QPoint(20, 8) << QPoint(20, 22);
    QTest::newRow("line") << int(ImageNoteWorkArea::Line) << QPoint(20, 8) << QPoint(20, 22);
    QTest::newRow("arrow") << int(ImageNoteWorkArea::Arrow) << QPoint(20, 8) << QPoint(20, 22);
    // For the rectangle the checked points sit on its left edge, x = 5, because its interior stays
    // empty.
    QTest::newRow("rectangle") << int(ImageNoteWorkArea::Rectangle) << QPoint(5, 8) << QPoint(5, 22);
    // The blur's points lie on the black and white edge at x = 20, inside both rectangles.
    QTest::newRow("blur") << int(ImageNoteWorkArea::BlurRectangle) << QPoint(20, 8) << QPoint(20, 22);
}

void TestImageNoteWorkArea::releaseCommitsBeforeTheNextPaint()
{
    QFETCH(int, mode);
    QFETCH(QPoint, firstInk);
    QFETCH(QPoint, secondInk);
    // Black left half, so that the blur has an edge to soften.
    QPixmap picture = plainPicture(40, 30);
    QPainter(&picture).fillRect(0, 0, 20, 30, Qt::black);
    Area a(picture);
    a.area.slotSetMode(Mode(mode));
    a.area.slotSetThikness(2);
    // The first stroke is pressed and moved with a paint after each event, as usual.
    mouse(a.area, QEvent::MouseButtonPress, {5, 4});
    a.area.repaint();
    mouse(a.area, QEvent::MouseMove, {35, 12});
    a.area.repaint();
    // A busy GUI thread: the release and the whole next stroke come before a paint.
    mouse(a.area, QEvent::MouseButtonRelease, {35, 12});
    mouse(a.area, QEvent::MouseButtonPress, {5, 18});
    mouse(a.area, QEvent::MouseMove, {35, 26});
    mouse(a.area, QEvent::MouseButtonRelease, {35, 26});
    a.area.repaint();

    QImage layer = a.area.layer().toImage();
    QVERIFY(painted(layer, firstInk));
    QVERIFY(painted(layer, secondInk));
    // The first release is committed before the second press, even without a paint in between,
    // giving two undo steps.
    QCOMPARE(a.area.undoCount(), 2);
    // One undo takes the second stroke only.
    a.area.slotUndo();
    layer = a.area.layer().toImage();
    QVERIFY(painted(layer, firstInk));
    QVERIFY(!painted(layer, secondInk));
}

void TestImageNoteWorkArea::eraser()
{
    Area a(plainPicture(60, 30));
    a.area.slotSetThikness(4);
    // A horizontal pen line across row 15.
    stroke(a.area, {{5, 15}, {55, 15}});
    a.area.slotSetMode(ImageNoteWorkArea::Eraser);
    a.area.slotSetThikness(1); // 10 pixels wide
    stroke(a.area, {{30, 2}, {30, 28}});
    const QImage layer = a.area.layer().toImage();
    // Three pixels either side of the eraser's centre line are cleared, while the ends of the pen
    // line at x = 10 and 50 remain.
    QVERIFY(!painted(layer, QPoint(30, 15)));
    QVERIFY(!painted(layer, QPoint(27, 15)));
    QVERIFY(painted(layer, QPoint(10, 15)));
    QVERIFY(painted(layer, QPoint(50, 15)));
    QCOMPARE(a.area.undoCount(), 2);
    // The picture shows through where the layer was erased.
    QCOMPARE(a.area.resultPixmap().toImage().pixelColor(30, 15), QColor(Qt::white));
}

void TestImageNoteWorkArea::blurStaysOnThePicture()
{
    // Left half black, right half white: the blur softens the edge inside its rectangle only.
    QPixmap picture = plainPicture(40, 30);
    QPainter(&picture).fillRect(0, 0, 20, 30, Qt::black);
    Area a(picture);
    a.area.slotSetMode(ImageNoteWorkArea::BlurRectangle);
    // The drag runs from above the picture to beyond its right edge; the rectangle is clipped to x
    // from 10 to 39 and y from 0 to 15.
    stroke(a.area, {{10, -20}, {60, 15}});
    const QImage layer = a.area.layer().toImage();
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Every pixel is inked exactly inside the clipped rectangle: the blurred copy of the
            // picture goes into the layer.
            const bool inside = x >= 10 && y <= 15;
            QVERIFY2(painted(layer, QPoint(x, y)) == inside, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    // At the black and white edge, x = 20, the red channel lies strictly between 0 and 255, which
    // shows blending; far inside the white half it stays near white.
    const int grey = qRed(layer.pixel(20, 8));
    QVERIFY2(grey > 0 && grey < 255, qPrintable(QString::number(grey)));
    QVERIFY(qRed(layer.pixel(39, 8)) > 240);

    // Wholly outside the picture: nothing, and no crash.
    stroke(a.area, {{-30, -30}, {-5, -5}});
    QCOMPARE(a.area.layer().toImage(), layer);
}

void TestImageNoteWorkArea::otherButtonsDoNothing()
{
    Area a;
    // A first paint before the spy, so that set-up work is not counted.
    a.area.repaint();
    QSignalSpy changed(&a.area, &ImageNoteWorkArea::changed);
    mouse(a.area, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton);
    mouse(a.area, QEvent::MouseMove, {20, 20}, Qt::RightButton);
    mouse(a.area, QEvent::MouseButtonRelease, {20, 20}, Qt::RightButton);
    a.area.repaint();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(a.area.undoCount(), 0);
    // A layer with nothing drawn is all transparent, which passes allGray; red ink would not.
    QVERIFY(a.area.layer().toImage().allGray());
}

void TestImageNoteWorkArea::undoRedoStacks()
{
    Area a;
    QSignalSpy undoAvailable(&a.area, &ImageNoteWorkArea::undoAvailable);
    QSignalSpy redoAvailable(&a.area, &ImageNoteWorkArea::redoAvailable);
    // The empty layer, kept to compare with after an undo.
    const QImage empty = a.area.layer().toImage();
    stroke(a.area, {{5, 5}, {30, 5}});
    const QImage one = a.area.layer().toImage();
    // takeLast reads the most recent emission.
    QCOMPARE(undoAvailable.takeLast().at(0).toBool(), true);

    a.area.slotUndo();
    QCOMPARE(a.area.layer().toImage(), empty);
    QCOMPARE(undoAvailable.takeLast().at(0).toBool(), false);
    QCOMPARE(redoAvailable.takeLast().at(0).toBool(), true);

    a.area.slotRedo();
    QCOMPARE(a.area.layer().toImage(), one);
    QCOMPARE(redoAvailable.takeLast().at(0).toBool(), false);
    QCOMPARE(undoAvailable.takeLast().at(0).toBool(), true);

    // A new stroke after an undo ends the redo branch.
    a.area.slotUndo();
    stroke(a.area, {{5, 25}, {30, 25}});
    // After an undo and a new stroke, redo is empty, and slotRedo leaves the new line at y = 25
    // without bringing back the old one at y = 5.
    QCOMPARE(a.area.redoCount(), 0);
    QCOMPARE(redoAvailable.takeLast().at(0).toBool(), false);
    a.area.slotRedo();
    QVERIFY(painted(a.area.layer().toImage(), QPoint(17, 25)));
    QVERIFY(!painted(a.area.layer().toImage(), QPoint(17, 5)));

    // Empty stacks: nothing changes, both signals still come.
    Area fresh;
    QSignalSpy freshUndo(&fresh.area, &ImageNoteWorkArea::undoAvailable);
    QSignalSpy freshRedo(&fresh.area, &ImageNoteWorkArea::redoAvailable);
    QSignalSpy freshChanged(&fresh.area, &ImageNoteWorkArea::changed);
    fresh.area.slotUndo();
    fresh.area.slotRedo();
    // Each of slotUndo and slotRedo emits both signals once, even with nothing to undo or redo:
    // two of each.
    QCOMPARE(freshUndo.count(), 2);
    QCOMPARE(freshRedo.count(), 2);
    QCOMPARE(freshChanged.count(), 0);

    // A new picture clears both stacks.
    a.area.slotSetPixmap(plainPicture(40, 30));
    QCOMPARE(a.area.undoCount(), 0);
    QCOMPARE(a.area.redoCount(), 0);
    QCOMPARE(undoAvailable.takeLast().at(0).toBool(), false);
    QCOMPARE(redoAvailable.takeLast().at(0).toBool(), false);
}

void TestImageNoteWorkArea::changedFlagThroughSaveUndoAndFailure()
{
    QTemporaryDir dir;
    Area a;
    // A freshly set picture already counts as unsaved.
    QVERIFY(a.area.isChanged());
    stroke(a.area, {{5, 5}, {30, 20}});

    // Cancelled: nothing written, still changed.
    answerSave(QString());
    a.area.slotSave();
    QVERIFY(a.area.isChanged());

    const QString file = dir.filePath(QStringLiteral("note.png"));
    answerSave(file);
    a.area.slotSave();
    QVERIFY(!a.area.isChanged());
    QCOMPARE(QImage(file).size(), QSize(40, 30));
    // A successful save remembers its folder as the save folder.
    QCOMPARE(QMWidgets::App::instance()->saveDir(), dir.path());

    // Undo and redo after a save differ from the file.
    a.area.slotUndo();
    QVERIFY(a.area.isChanged());
    answerSave(file);
    a.area.slotSave();
    QVERIFY(!a.area.isChanged());
    a.area.slotRedo();
    QVERIFY(a.area.isChanged());

    // A file that cannot be written: the flag stays and the user is told.
    QFile blocker(dir.filePath(QStringLiteral("plain")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString impossible = dir.filePath(QStringLiteral("plain/note.png"));
    answerSave(impossible);
    // The answerer must exist before slotSave, which shows the error box.
    ArpelioTest::ModalAnswerer ok(QStringLiteral("Ok"));
    a.area.slotSave();
    QVERIFY2(ok.answered(), qPrintable(ok.error()));
    // The message names the failed path in native separators.
    QVERIFY(ok.seenText().contains(QDir::toNativeSeparators(impossible)));
    QVERIFY(a.area.isChanged());
    QVERIFY(!QFile::exists(impossible));
}

void TestImageNoteWorkArea::fullDiskKeepsOldFileAndFlag()
{
    // A small disk of 256 KiB; the test is skipped where one cannot be made.
    ArpelioTest::SmallDisk disk(256 * 1024);
    if (!disk.isActive())
        QSKIP(qPrintable(disk.reason()));
    // Noise, so that the picture file takes a number of pages.
    QImage noise(120, 90, QImage::Format_RGB32);
    // A fixed seed gives the same noise, and so the same file size, on every run; the OR sets the
    // alpha byte so every pixel is opaque.
    QRandomGenerator random(3);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate() | 0xff000000u);
    }
    Area a(QPixmap::fromImage(noise));
    stroke(a.area, {{5, 5}, {100, 80}});
    const QString path = disk.path() + QStringLiteral("/note.png");
    answerSave(path);
    a.area.slotSave();
    QVERIFY(!a.area.isChanged());
    const QByteArray full = readBytes(path);
    const qint64 page = ArpelioTest::SmallDisk::pageSize();
    // Rounds the file size up to whole pages: with 4096-byte pages, 5000 bytes need 8192.
    const qint64 needed = (full.size() + page - 1) / page * page;
    // More than four pages, so several amounts of free space fall short.
    QVERIFY(needed > 4 * page);
    // Free space from none up to one page beyond what the file needs, a page at a time.
    for (qint64 free = 0; free <= needed + page; free += page) {
        // Undo and redo mark the picture changed again, so each pass has something to save.
        a.area.slotUndo();
        a.area.slotRedo();
        QVERIFY(a.area.isChanged());
        QFile old(path);
        // The old file's content is overwritten with the three bytes "old" before each attempt.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        QVERIFY(disk.setFree(free));
        answerSave(path);
        QScopedPointer<ArpelioTest::ModalAnswerer> ok;
        // An error box is expected only when there is less free space than the file needs.
        if (free < needed)
            ok.reset(new ArpelioTest::ModalAnswerer(QStringLiteral("Ok")));
        a.area.slotSave();
        // Either the whole picture, saved, or the old file and the changes still to save.
        QCOMPARE(a.area.isChanged(), free < needed);
        QCOMPARE(readBytes(path), free < needed ? QByteArray("old") : full);
        if (ok)
            QVERIFY2(ok->answered(), qPrintable(ok->error()));
        // Frees the space again before the next pass.
        disk.release();
    }
}

void TestImageNoteWorkArea::savedPictureHoldsPictureAndLayerOnly()
{
    // A half-transparent picture: erased strokes must not survive in the result.
    QPixmap picture(300, 200);
    // Half-transparent blue, so an erased stroke that left ink would change the saved pixel.
    picture.fill(QColor(0, 0, 255, 128));
    Area a(picture);
    a.area.slotSetThikness(6);
    stroke(a.area, {{10, 150}, {290, 150}});
    a.area.slotSetMode(ImageNoteWorkArea::Eraser);
    a.area.slotSetThikness(2);
    // A vertical eraser stroke across the pen line at x = 150.
    stroke(a.area, {{150, 130}, {150, 170}});
    // A note box open over the picture is left out of the file.
    a.area.slotSetMode(ImageNoteWorkArea::Text);
    // A click in Text mode opens a note box at (20, 20).
    stroke(a.area, {{20, 20}});
    QVERIFY(a.area.noteEditWidget()->isVisible());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("note.png"));
    answerSave(file);
    a.area.slotSave();
    const QImage saved = QImage(file).convertToFormat(QImage::Format_ARGB32);
    // Where the line was erased, the file holds the picture's exact pixel, alpha 128 included.
    QCOMPARE(saved.pixel(150, 150), qRgba(0, 0, 255, 128));
    // (100, 50) lies inside the open note box, which spans 220 x 90 from (20, 20), yet the file
    // holds only the picture there.
    QCOMPARE(saved.pixel(100, 50), qRgba(0, 0, 255, 128));
    // A point on the remaining pen line is full red.
    QCOMPARE(QColor::fromRgba(saved.pixel(50, 150)).red(), 255);
}

void TestImageNoteWorkArea::notePlacement_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QRect>("box");
    // A click, or a drag whose x and y distances add to 100 or less, opens the default 220 x 90
    // box at the press point; 51 + 50 = 101 uses the dragged rectangle, normalised when the drag
    // goes up and left.
    QTest::newRow("click") << QPoint(10, 10) << QPoint(10, 10) << QRect(10, 10, 220, 90);
    QTest::newRow("drag of 100") << QPoint(10, 10) << QPoint(60, 60) << QRect(10, 10, 220, 90);
    QTest::newRow("drag of 101") << QPoint(10, 10) << QPoint(61, 60) << QRect(QPoint(10, 10), QPoint(61, 60));
    QTest::newRow("drag up and left") << QPoint(161, 130) << QPoint(10, 10)
                                      << QRect(QPoint(10, 10), QPoint(161, 130));
    QTest::newRow("short drag up") << QPoint(50, 50) << QPoint(20, 20) << QRect(50, 50, 220, 90);
}

void TestImageNoteWorkArea::notePlacement()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QRect, box);
    Area a(plainPicture(300, 200));
    a.area.slotSetMode(ImageNoteWorkArea::Text);
    stroke(a.area, {press, release});
    QMWidgets::NoteEditWidget* note = a.area.noteEditWidget();
    QVERIFY(note->isVisible());
    QCOMPARE(note->geometry(), box);
    // Placing takes one undo step, holding the layer without the note.
    QCOMPARE(a.area.undoCount(), 1);
    // Placing again while the box is open adds no second step.
    stroke(a.area, {press, release});
    QCOMPARE(a.area.undoCount(), 1);
}

void TestImageNoteWorkArea::acceptAndCancelNotes()
{
    Area a(plainPicture(300, 200));
    a.area.slotSetMode(ImageNoteWorkArea::Text);
    QMWidgets::NoteEditWidget* note = a.area.noteEditWidget();
    QPushButton* accept = note->findChild<QPushButton*>(QStringLiteral("NoteEditWidgetAccept"));
    QPushButton* cancel = note->findChild<QPushButton*>(QStringLiteral("NoteEditWidgetReject"));

    // Cancel: nothing drawn, the text gone, back to text after a moment.
    stroke(a.area, {{20, 20}});
    note->textEdit()->setPlainText(QStringLiteral("Gone"));
    cancel->click();
    QVERIFY(!note->isVisible());
    // TextCanceled is a passing mode; the area returns to Text within two seconds.
    QCOMPARE(a.area.mode(), ImageNoteWorkArea::TextCanceled);
    QVERIFY(note->textEdit()->toPlainText().isEmpty());
    QVERIFY(a.area.layer().toImage().allGray());
    QTRY_COMPARE_WITH_TIMEOUT(a.area.mode(), ImageNoteWorkArea::Text, 2000);

    // Accept: the text in the layer in the current colour, below and right of the corner.
    stroke(a.area, {{20, 20}});
    note->textEdit()->setPlainText(QStringLiteral("WWWW"));
    // Spies only from here, so that opening the box is not counted.
    QSignalSpy changed(&a.area, &ImageNoteWorkArea::changed);
    accept->click();
    QCOMPARE(a.area.mode(), ImageNoteWorkArea::TextAccepted);
    QVERIFY(changed.count() > 0);
    QVERIFY(note->textEdit()->toPlainText().isEmpty());
    const QImage layer = a.area.layer().toImage();
    QRect inked;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            if (painted(layer, QPoint(x, y)))
                inked |= QRect(x, y, 1, 1);
    QVERIFY(!inked.isEmpty());
    // The ink starts at least three pixels below and right of the corner (20, 20) and ends before
    // x = 240, the box's right side.
    QVERIFY(inked.left() >= 23 && inked.top() >= 23 && inked.right() < 240);
    int red = 0;
    for (int y = inked.top(); y <= inked.bottom(); ++y)
        for (int x = inked.left(); x <= inked.right(); ++x)
            red += QColor::fromRgba(layer.pixel(x, y)) == QColor(Qt::red);
    QVERIFY(red > 0);
    QTRY_COMPARE_WITH_TIMEOUT(a.area.mode(), ImageNoteWorkArea::Text, 2000);

    // Undo removes the note.
    a.area.slotUndo();
    QVERIFY(a.area.layer().toImage().allGray());

    // An empty note draws nothing but still counts as a change.
    Area b(plainPicture(300, 200));
    b.area.slotSetMode(ImageNoteWorkArea::Text);
    stroke(b.area, {{20, 20}});
    QTemporaryDir dir;
    answerSave(dir.filePath(QStringLiteral("x.png")));
    // A save first, so that the flag starts cleared.
    b.area.slotSave();
    QVERIFY(!b.area.isChanged());
    b.area.noteEditWidget()->findChild<QPushButton*>(QStringLiteral("NoteEditWidgetAccept"))->click();
    QVERIFY(b.area.isChanged());
    QVERIFY(b.area.layer().toImage().allGray());

    // Called directly, not from the box: nothing happens.
    Area c(plainPicture(300, 200));
    c.area.slotSetMode(ImageNoteWorkArea::Text);
    c.area.slotEditAccepted();
    c.area.slotEditCanceled();
    QCOMPARE(c.area.mode(), ImageNoteWorkArea::Text);
}

void TestImageNoteWorkArea::noteBox()
{
    QMWidgets::NoteEditWidget box;
    box.textEdit()->setPlainText(QStringLiteral("abc"));
    const qreal size = box.fontPointSize();
    box.slotIncrease();
    // Each step changes the size by 5 points, and afterwards the whole text is selected.
    QCOMPARE(box.fontPointSize(), size + 5);
    QCOMPARE(box.textEdit()->textCursor().selectedText(), QStringLiteral("abc"));
    box.slotDecrease();
    box.slotDecrease();
    // Two decreases from size + 5 end at size - 5.
    QCOMPARE(box.fontPointSize(), size - 5);
    // The note style follows the colour.
    ImageNoteWorkArea area;
    area.slotSetColor(QColor(1, 2, 3));
    // The colour appears as a hex code in the note's style sheet.
    QCOMPARE(area.noteEditWidget()->textEdit()->styleSheet(),
        QStringLiteral("QTextEdit{color: #010203; background: rgba(10, 10, 10, 5);}"));
    QCOMPARE(QMWidgets::App::instance()->saveDir() + QLatin1Char('/'), QMWidgets::App::instance()->userDir());
}

void TestImageNoteWorkArea::cursors()
{
    Area a;
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    // Entering sets one cursor, leaving takes it away again: the stack does not grow.
    for (int i = 0; i < 3; ++i) {
        QApplication::sendEvent(&a.area, &enter);
        QVERIFY(QApplication::overrideCursor());
    }
    QApplication::sendEvent(&a.area, &leave);
    QVERIFY(!QApplication::overrideCursor());

    // The pen's picture takes the tool colour; the eraser keeps its own.
    a.area.slotSetColor(QColor(255, 0, 0));
    QApplication::sendEvent(&a.area, &enter);
    const QImage pen = QApplication::overrideCursor()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // The pen cursor's hot spot is the centre of its picture.
    QCOMPARE(QApplication::overrideCursor()->hotSpot(), QPoint(pen.width() / 2, pen.height() / 2));
    int red = 0, blue = 0;
    for (int y = 0; y < pen.height(); ++y)
        for (int x = 0; x < pen.width(); ++x) {
            const QColor c = QColor::fromRgba(pen.pixel(x, y));
            // Counts opaque pixels that are clearly red and clearly blue.
            red += c.alpha() == 255 && c.red() > 200 && c.green() < 50 && c.blue() < 50;
            blue += c.alpha() == 255 && c.blue() > 200 && c.red() < 50 && c.green() < 50;
        }
    QVERIFY(red > 10);
    QCOMPARE(blue, 0);
    QApplication::sendEvent(&a.area, &leave);

    a.area.slotSetMode(ImageNoteWorkArea::FilledOval);
    QApplication::sendEvent(&a.area, &enter);
    // The filled-oval tool uses the standard arrow cursor.
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    QApplication::sendEvent(&a.area, &leave);
    QVERIFY(!QApplication::overrideCursor());
}

ARPELIO_TEST_MAIN(TestImageNoteWorkArea)
#include "tst_ImageNoteWorkArea.moc"

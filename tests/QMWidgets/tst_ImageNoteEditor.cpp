/*
 * Qt Test suite that drives a whole ImageNoteEditor window through its buttons, its slots and
 * synthetic mouse events. It checks window sizing against an overridden desktop size, how the
 * buttons are set up, tool and thickness selection, and undo and redo state. It also covers the
 * save question on closing, the new-screenshot and quit flows, and the drag preview's exported
 * file and rendering. Modal questions are answered by ModalAnswerer objects created before the
 * action that opens them, and save dialogs by a runner installed through FileDialog::setRunner.
 * cleanup resets the runner and the desktop override after each test, so neither carries into the
 * next.
 */
#include "ModalAnswerer.h"
#include "TestMain.h"

#include "QMWidgets/ColorWidget.h"
#include "QMWidgets/FileDialog.h"
#include "QMWidgets/_ImageNoteEditor/ImageNoteEditor.h"
#include "QMWidgets/_ImageNoteEditor/ImageNoteWorkArea.h"
#include "QMWidgets/_ImageNoteEditor/NoteEditDragPreview.h"

#include <QActionGroup>
#include <QEventLoop>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

using QMWidgets::App;
using QMWidgets::FileDialog;
using QMWidgets::ImageNoteEditor;
using QMWidgets::ImageNoteWorkArea;
using QMWidgets::NoteEditDragPreview;

namespace {

// Solid, opaque test picture of w by h pixels; the tests use it for its size and for having
// something under the annotation layer.
QPixmap picture(int w, int h)
{
    QPixmap p(w, h);
    p.fill(Qt::darkCyan);
    return p;
}

// Makes the work area differ from what was saved.
void draw(ImageNoteEditor& editor)
{
    ImageNoteWorkArea* area = editor.workArea();
    // Press, then release, in the area's current tool, with a repaint after each event as during a
    // real drag; by default the tool is the pen.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &press);
    area->repaint();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 20), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &release);
    area->repaint();
}

// Saves through the save dialog into a fresh folder, so that nothing is unsaved.
void saveAll(ImageNoteEditor& editor, const QTemporaryDir& dir)
{
    const QString file = dir.filePath(QStringLiteral("saved.png"));
    // The runner takes the place of showing the dialog: it selects the file and reports Accepted,
    // so slotSave writes there without any user input.
    FileDialog::setRunner([file](QFileDialog& d) {
        d.selectFile(file);
        return int(QDialog::Accepted);
    });
    editor.workArea()->slotSave();
    // Restoring the default runner keeps later saves in the same test from silently reusing this
    // file.
    FileDialog::setRunner(FileDialog::Runner());
}

} // namespace

// Each private slot is one Qt Test function, run in declaration order; a slot ending in _data
// supplies the rows for the slot of the same name.
class TestImageNoteEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowSize_data();
    void windowSize();
    void buildsItsButtons();
    void toolsAndThickness();
    void undoRedoButtonsFollowTheWorkArea();
    void closeAnswers_data();
    void closeAnswers();
    void newScreenShot();
    void dragExport();
    void dragStartsBeyondTheDistance();
    void previewIsSharpAtTheScreenRatio();
    void darkLookWithReadableButtons_data();
    void darkLookWithReadableButtons();
    // Quitting leaves no event loop usable: last.
    void quitAsksFirst();
};

void TestImageNoteEditor::cleanup()
{
    // An empty size removes the desktop override, and a default runner brings back the real file
    // dialog.
    App::instance()->setDesktopSizeOverride(QSize());
    FileDialog::setRunner(FileDialog::Runner());
}

void TestImageNoteEditor::windowSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("window");
    // The window is 100 pixels wider and 90 higher than the picture (100 x 100 gives 200 x 190)
    // until it reaches 1280 x 720 on the 1920 x 1080 desktop the test sets. 1180 x 630 is the
    // largest picture that still fits, and one pixel more in either direction leaves the window at
    // that cap.
    QTest::newRow("small picture") << QSize(100, 100) << QSize(200, 190);
    QTest::newRow("as large as allowed") << QSize(1180, 630) << QSize(1280, 720);
    QTest::newRow("too wide") << QSize(1181, 100) << QSize(1280, 720);
    QTest::newRow("too high") << QSize(100, 631) << QSize(1280, 720);
    QTest::newRow("huge") << QSize(3000, 2000) << QSize(1280, 720);
}

void TestImageNoteEditor::windowSize()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, window);
    // A fixed desktop size makes the cap the same on every machine that runs the test.
    App::instance()->setDesktopSizeOverride(QSize(1920, 1080));
    ImageNoteEditor editor;
    editor.slotSetPixmap(::picture(picture.width(), picture.height()));
    // Even in the huge row, the work area and the preview's pixmap keep the picture's full size;
    // only the window is capped.
    QCOMPARE(editor.size(), window);
    QCOMPARE(editor.workArea()->size(), picture);
    QCOMPARE(editor.dragPreview()->pixmap().size(), picture);
    // A freshly set picture counts as unsaved.
    QVERIFY(editor.workArea()->isChanged());
}

void TestImageNoteEditor::buildsItsButtons()
{
    ImageNoteEditor editor;
    // Each named button must exist, be flat and carry an icon that yields a real 24 x 24 pixmap;
    // the NoteEditWidget names are found because findChild searches all descendants.
    for (const char* name : {"ImageNoteEditorThikness", "ImageNoteEditorUndo", "ImageNoteEditorRedo",
             "ImageNoteEditorSave", "ImageNoteEditorQuit", "ImageNoteEditorApp", "ImageNoteEditorMoreApps",
             "ImageNoteEditorPen", "ImageNoteEditorEraser", "ImageNoteEditorHighlighter", "ImageNoteEditorRectangle",
             "ImageNoteEditorFilledRectangle", "ImageNoteEditorBlur", "ImageNoteEditorOval",
             "ImageNoteEditorFilledOval", "ImageNoteEditorLine", "ImageNoteEditorArrow", "ImageNoteEditorText",
             "NoteEditWidgetAccept", "NoteEditWidgetReject", "NoteEditWidgetInc", "NoteEditWidgetDec"}) {
        QPushButton* button = editor.findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(button, name);
        QVERIFY2(button->isFlat(), name);
        // Every button without a text has a drawn icon.
        QVERIFY2(!button->icon().isNull() && !button->icon().pixmap(24, 24).isNull(), name);
    }
    // The new-screenshot button is the one with a caption instead of an icon: three lines in a 64
    // x 64 square.
    QPushButton* newShot = editor.findChild<QPushButton*>(QStringLiteral("NewScreenShowButton"));
    QCOMPARE(newShot->text(), QStringLiteral("New\nScreen\nShot"));
    QCOMPARE(newShot->size(), QSize(64, 64));
    // Visibility only means something once the window is shown; the filled-oval button exists but
    // stays hidden.
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(!editor.findChild<QPushButton*>(QStringLiteral("ImageNoteEditorFilledOval"))->isVisible());
    // Defaults: the pen tool is checked and the colour is yellow.
    QVERIFY(editor.findChild<QPushButton*>(QStringLiteral("ImageNoteEditorPen"))->isChecked());
    QMWidgets::ColorWidget* colour = editor.findChild<QMWidgets::ColorWidget*>();
    QCOMPARE(colour->color(), QColor(Qt::yellow));
    QCOMPARE(colour->size(), QSize(22, 22));
    QCOMPARE(editor.dragPreview()->minimumSize(), QSize(60, 50));
    QCOMPARE(editor.dragPreview()->toolTip(), QStringLiteral("Drag&Drop this into Skype, Mail, GoogleDrive-Folder etc."));
}

void TestImageNoteEditor::toolsAndThickness()
{
    ImageNoteEditor editor;
    const std::pair<const char*, ImageNoteWorkArea::Mode> tools[] = {
        {"ImageNoteEditorEraser", ImageNoteWorkArea::Eraser}, {"ImageNoteEditorHighlighter", ImageNoteWorkArea::Highlighter},
        {"ImageNoteEditorRectangle", ImageNoteWorkArea::Rectangle},
        {"ImageNoteEditorFilledRectangle", ImageNoteWorkArea::FilledRectangle},
        {"ImageNoteEditorBlur", ImageNoteWorkArea::BlurRectangle}, {"ImageNoteEditorOval", ImageNoteWorkArea::Oval},
        {"ImageNoteEditorFilledOval", ImageNoteWorkArea::FilledOval}, {"ImageNoteEditorLine", ImageNoteWorkArea::Line},
        {"ImageNoteEditorArrow", ImageNoteWorkArea::Arrow}, {"ImageNoteEditorText", ImageNoteWorkArea::Text},
        {"ImageNoteEditorPen", ImageNoteWorkArea::Pen}};
    // Clicking each tool button switches the work area's mode; Pen comes last, so the loop ends in
    // the default mode.
    for (const auto& tool : tools) {
        editor.findChild<QPushButton*>(QLatin1String(tool.first))->click();
        QCOMPARE(editor.workArea()->mode(), tool.second);
    }
    // Null senders are accepted by both slots and leave the mode at Pen.
    editor.slotSetDrawTool(nullptr);
    editor.slotSetThikness(nullptr);
    QCOMPARE(editor.workArea()->mode(), ImageNoteWorkArea::Pen);

    // The thickness menu: seven widths, 1px checked, then Dash.
    QMenu* menu = editor.findChild<QPushButton*>(QStringLiteral("ImageNoteEditorThikness"))->menu();
    // Separators are recorded as "|" so that the comparison also checks where the separator sits.
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    QCOMPARE(texts, QStringList({"1px", "2px", "3px", "4px", "5px", "10px", "15px", "|", "Dash"}));
    // The first entry, 1px, starts checked.
    QVERIFY(menu->actions().first()->isChecked());

    // 10px draws a line ten pixels thick.
    editor.slotSetPixmap(picture(60, 40));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Index 5 is the 10px entry.
    menu->actions().at(5)->trigger();
    ImageNoteWorkArea* area = editor.workArea();
    area->slotSetMode(ImageNoteWorkArea::Line);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 20), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &release);
    area->repaint();
    const QImage layer = area->layer().toImage();
    // A 10-pixel line from (10, 20) to (50, 20) covers y = 16 and y = 24 at x = 30 but neither y =
    // 12 nor y = 27, which tells it apart from the 1px default.
    QVERIFY(qAlpha(layer.pixel(30, 16)) > 0 && qAlpha(layer.pixel(30, 24)) > 0);
    QCOMPARE(qAlpha(layer.pixel(30, 12)), 0);
    QCOMPARE(qAlpha(layer.pixel(30, 27)), 0);
}

void TestImageNoteEditor::undoRedoButtonsFollowTheWorkArea()
{
    ImageNoteEditor editor;
    QPushButton* undo = editor.findChild<QPushButton*>(QStringLiteral("ImageNoteEditorUndo"));
    QPushButton* redo = editor.findChild<QPushButton*>(QStringLiteral("ImageNoteEditorRedo"));
    // Before any picture both buttons are enabled; setting a picture resets the history and
    // disables both.
    QVERIFY(undo->isEnabled() && redo->isEnabled());
    editor.slotSetPixmap(picture(50, 40));
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    draw(editor);
    // One stroke makes undo possible.
    QVERIFY(undo->isEnabled());
    undo->click();
    // After undoing the only step, nothing is left to undo and the step can be redone.
    QVERIFY(!undo->isEnabled() && redo->isEnabled());
    // The preview follows every change.
    redo->click();
    QCOMPARE(editor.dragPreview()->pixmap().toImage(), editor.workArea()->resultPixmap().toImage());
}

void TestImageNoteEditor::closeAnswers_data()
{
    // answer is the button pressed in the question box, saveAccepted is what the save dialog
    // returns, and visible is whether the window stays open.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saveAccepted");
    QTest::addColumn<bool>("visible");
    // Yes followed by a cancelled save keeps the window open.
    QTest::newRow("Yes, save cancelled") << "Yes" << false << true;
    // Saving does not close the window; the next close no longer asks.
    QTest::newRow("Yes, saved") << "Yes" << true << true;
    // No closes the window without writing anything.
    QTest::newRow("No") << "No" << false << false;
    QTest::newRow("Cancel") << "Cancel" << false << true;
}

void TestImageNoteEditor::closeAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, saveAccepted);
    QFETCH(bool, visible);
    ImageNoteEditor editor;
    editor.slotSetPixmap(picture(80, 60));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    draw(editor);
    const QImage drawn = editor.workArea()->layer().toImage();
    QTemporaryDir target;
    const QString file = target.filePath(QStringLiteral("closing.png"));
    // The runner either accepts the chosen file or cancels the dialog, depending on the row.
    FileDialog::setRunner([saveAccepted, file](QFileDialog& d) {
        d.selectFile(file);
        return int(saveAccepted ? QDialog::Accepted : QDialog::Rejected);
    });
    // Created before close() so that it is waiting when close opens the question box.
    ArpelioTest::ModalAnswerer box(answer);
    editor.close();
    QVERIFY2(box.answered(), qPrintable(box.error()));
    QCOMPARE(box.seenText(), QStringLiteral("Do you want to save the current changes to the file?"));
    QCOMPARE(editor.isVisible(), visible);
    // The file exists only when the save dialog was accepted.
    QCOMPARE(QFileInfo(file).isFile(), saveAccepted);
    // Nothing is lost: the annotations stay, and the flag until they are saved.
    QCOMPARE(editor.workArea()->isChanged(), !saveAccepted);
    QCOMPARE(editor.workArea()->layer().toImage(), drawn);

    // Saved: it closes without asking.
    QTemporaryDir dir;
    saveAll(editor, dir);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // close() returns true only when the window really closed, which here needs no answerer.
    QVERIFY(editor.close());
    QVERIFY(!editor.isVisible());
}

void TestImageNoteEditor::newScreenShot()
{
    ImageNoteEditor editor;
    // Counts the requests for a new screenshot.
    QSignalSpy wanted(&editor, &ImageNoteEditor::doNewScreenShot);
    editor.slotSetPixmap(picture(80, 60));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QPushButton* button = editor.findChild<QPushButton*>(QStringLiteral("NewScreenShowButton"));

    // Unsaved: No keeps the editor and its picture.
    ArpelioTest::ModalAnswerer no(QStringLiteral("No"));
    // The picture just set is unsaved, so the click asks before doing anything.
    button->click();
    QVERIFY2(no.answered(), qPrintable(no.error()));
    QVERIFY(editor.isVisible());
    QCOMPARE(wanted.count(), 0);

    // Answering Yes hides the editor and emits the request once.
    ArpelioTest::ModalAnswerer yes(QStringLiteral("Yes"));
    button->click();
    QVERIFY(yes.answered());
    QVERIFY(!editor.isVisible());
    QCOMPARE(wanted.count(), 1);

    // Nothing unsaved: at once, without a question.
    QTemporaryDir dir;
    saveAll(editor, dir);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // No answerer is set up here: the click must neither ask nor wait.
    button->click();
    QVERIFY(!editor.isVisible());
    QCOMPARE(wanted.count(), 2);
}

void TestImageNoteEditor::dragExport()
{
    NoteEditDragPreview preview;
    preview.slotSetPixmap(picture(30, 20));
    // Every export name below is built in this folder.
    const QString folder = App::instance()->userDir(true);
    const QString first = folder + QStringLiteral("CropAndNoteDrag.png");
    // exportPicture writes the shown picture under the base name and returns its path.
    QCOMPARE(preview.exportPicture(), first);
    QCOMPARE(QImage(first).size(), QSize(30, 20));
    // Overwritten at the next drag.
    preview.slotSetPixmap(picture(10, 10));
    QCOMPARE(preview.exportPicture(), first);
    QCOMPARE(QImage(first).size(), QSize(10, 10));

    // A name that cannot be written passes to the next number.
    QFile::remove(first);
    // A directory with the file's name makes that name unwritable.
    QVERIFY(QDir().mkpath(first));
    QCOMPARE(preview.exportPicture(), folder + QStringLiteral("CropAndNoteDrag1.png"));
    // With CropAndNoteDrag1 to CropAndNoteDrag31 blocked as well, 32 names in all, exportPicture
    // returns an empty string.
    for (int n = 1; n < 32; ++n) {
        QFile::remove(folder + QStringLiteral("CropAndNoteDrag%1.png").arg(n));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("CropAndNoteDrag%1.png").arg(n)));
    }
    QCOMPARE(preview.exportPicture(), QString());
    preview.startDrag(); // no file, no drag
    // Removes all 32 blocking directories, the unnumbered name included, so later tests can write
    // those names again.
    for (int n = 0; n < 32; ++n)
        QDir(folder + QStringLiteral("CropAndNoteDrag%1.png").arg(n == 0 ? QString() : QString::number(n))).removeRecursively();
}

void TestImageNoteEditor::dragStartsBeyondTheDistance()
{
    NoteEditDragPreview preview;
    preview.resize(80, 60);
    preview.slotSetPixmap(picture(30, 20));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    const QString file = App::instance()->userDir(true) + QStringLiteral("CropAndNoteDrag.png");
    // Removing the export first lets its existence show whether a drag started.
    QFile::remove(file);
    const int distance = QApplication::startDragDistance();

    // Presses at (10, 10), then moves dx pixels to the right with the left button held.
    auto pressAndMove = [&](int dx) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&preview, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(10 + dx, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&preview, &move);
    };
    // Moving exactly the start distance is not enough: nothing is exported.
    pressAndMove(distance);
    QVERIFY(!QFile::exists(file));

    // One pixel more starts the drag, which Escape ends if it waits.
    QTimer::singleShot(100, &preview, [&preview] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(preview.windowHandle(), &escape);
    });
    pressAndMove(distance + 1);
    // The export file is written when the drag starts.
    QVERIFY(QFile::exists(file));
}

// The preview, and the picture a drag carries, are drawn for the screen's
// device pixel ratio: stripes one device pixel wide stay stripes.
void TestImageNoteEditor::previewIsSharpAtTheScreenRatio()
{
    NoteEditDragPreview preview;
    preview.resize(80, 60);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    const qreal ratio = preview.devicePixelRatioF();
    // Stripes of one device pixel: even columns black, odd columns white, at the full device size
    // of an 80 x 60 widget.
    QImage stripes(QSize(80, 60) * ratio, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    preview.slotSetPixmap(QPixmap::fromImage(stripes));

    // The picture a drag carries keeps the device size and is tagged with the screen's ratio.
    const QPixmap carried = preview.shownPicture();
    QCOMPARE(carried.devicePixelRatio(), ratio);
    QCOMPARE(carried.size(), stripes.size());

    const QImage shown = preview.grab().toImage();
    QCOMPARE(shown.size(), stripes.size());
    const int y = int(40 * ratio); // below the "Drag" band
    for (int x = int(10 * ratio); x < int(70 * ratio); ++x) {
        // Neighbouring device pixels must differ in grey by more than 60; any smoothing from
        // scaling would blend the stripes and fail here.
        const int step = qAbs(qGray(shown.pixel(x, y)) - qGray(shown.pixel(x + 1, y)));
        QVERIFY2(step > 60, qPrintable(QStringLiteral("x %1: step %2").arg(x).arg(step)));
    }
}

void TestImageNoteEditor::darkLookWithReadableButtons_data()
{
    QTest::addColumn<QString>("button");
    for (const char* name : {"ImageNoteEditorPen", "ImageNoteEditorText", "ImageNoteEditorUndo", "ImageNoteEditorSave",
             "NewScreenShowButton"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The editor stands on a dark ground like the application, and each of its
// buttons shows a light glyph or caption on it.
void TestImageNoteEditor::darkLookWithReadableButtons()
{
    QFETCH(QString, button);
    ImageNoteEditor editor;
    editor.slotSetPixmap(picture(300, 200));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QImage window = editor.grab().toImage();
    // The pixel 3 in from the top right corner stands for the window's ground and must be dark.
    QVERIFY(qGray(window.pixel(window.width() - 3, 3)) < 100);

    auto* b = editor.findChild<QPushButton*>(button);
    QVERIFY(b);
    const QImage look = b->grab().toImage();
    // The button's grab must contain both a dark ground, below 100 grey, and a light mark, above
    // 180.
    int darkest = 255;
    int lightest = 0;
    for (int y = 0; y < look.height(); ++y) {
        for (int x = 0; x < look.width(); ++x) {
            darkest = qMin(darkest, qGray(look.pixel(x, y)));
            lightest = qMax(lightest, qGray(look.pixel(x, y)));
        }
    }
    QVERIFY2(darkest < 100 && lightest > 180, qPrintable(QStringLiteral("%1..%2").arg(darkest).arg(lightest)));
}

void TestImageNoteEditor::quitAsksFirst()
{
    ImageNoteEditor editor;
    editor.slotSetPixmap(picture(80, 60));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QPushButton* quit = editor.findChild<QPushButton*>(QStringLiteral("ImageNoteEditorQuit"));

    // Cancel stays.
    {
        // This local loop stands in for the running application, and the queued click runs inside
        // it.
        QEventLoop loop;
        ArpelioTest::ModalAnswerer cancel(QStringLiteral("Cancel"));
        QTimer::singleShot(0, quit, &QPushButton::click);
        // After 1.5 s the loop exits with 7; getting 7 back means Cancel left the loop running.
        QTimer::singleShot(1500, &loop, [&loop] { loop.exit(7); });
        QCOMPARE(loop.exec(), 7);
        QVERIFY(cancel.answered());
    }
    // No quits the application.
    QEventLoop loop;
    ArpelioTest::ModalAnswerer no(QStringLiteral("No"));
    QTimer::singleShot(0, quit, &QPushButton::click);
    // The loop must end with 0 before this 5 s fallback, so the exit comes from the quit and not
    // from the timer.
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(7); });
    QCOMPARE(loop.exec(), 0);
    QVERIFY(no.answered());
}

ARPELIO_TEST_MAIN(TestImageNoteEditor)
#include "tst_ImageNoteEditor.moc"

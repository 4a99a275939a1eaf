// The screenshot note editor over a drawn stand-in screenshot: with a stroke
// of every tool, with the note text box open, and its thickness menu.

#include "Scene.h"

#include "QMWidgets/App.h"
#include "QMWidgets/_ImageNoteEditor/ImageNoteEditor.h"
#include "QMWidgets/_ImageNoteEditor/ImageNoteWorkArea.h"
#include "QMWidgets/_ImageNoteEditor/NoteEditWidget.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <cmath>

namespace {

using ArpelioTest::Scene;
using ArpelioTest::Shot;
using QMWidgets::ImageNoteWorkArea;

// A stand-in screenshot: a window with a title bar, a list and a chart.
QPixmap screenshot()
{
    // Paints a 560 x 360 picture: a light ground, a 34 px title bar with white text, eight list
    // rows 30 px apart from y 50, and six gradient bars standing on y 320. Bar i is 40 px wide at
    // x 200 + 55 i, so the last runs from 475 to 515, inside the baseline that ends at 540.
    QPixmap picture(560, 360);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(picture.rect(), QColor(236, 238, 242));
    p.fillRect(0, 0, 560, 34, QColor(52, 84, 140));
    p.setPen(Qt::white);
    p.drawText(QRect(12, 0, 300, 34), Qt::AlignVCenter, QStringLiteral("Quarterly figures"));
    p.setPen(QColor(60, 60, 70));
    for (int i = 0; i < 8; ++i)
        p.drawText(QRect(16, 50 + 30 * i, 150, 24), Qt::AlignVCenter, QStringLiteral("Item %1").arg(i + 1));
    const int bars[] = {120, 180, 90, 210, 160, 240};
    for (int i = 0; i < 6; ++i) {
        QLinearGradient g(0, 320 - bars[i], 0, 320);
        g.setColorAt(0, QColor(90, 160, 230));
        g.setColorAt(1, QColor(40, 100, 180));
        p.fillRect(200 + 55 * i, 320 - bars[i], 40, bars[i], g);
    }
    p.setPen(QColor(40, 40, 40));
    p.drawLine(190, 320, 540, 320);
    return picture;
}

void send(QWidget* w, QEvent::Type type, const QPoint& pos)
{
    // A press carries LeftButton both as the button and as held. A move carries no button but
    // LeftButton held. A release carries LeftButton as the button with nothing held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
    // Repainting after each event makes the widget paint that step of the stroke at once.
    w->repaint();
}

// Selects the tool, presses at the first point, moves through the rest and releases at the last.
// With a single point no move is sent, and press and release fall on the same spot.
void stroke(ImageNoteWorkArea* area, ImageNoteWorkArea::Mode mode, const QList<QPoint>& points)
{
    area->slotSetMode(mode);
    send(area, QEvent::MouseButtonPress, points.first());
    for (int i = 1; i < points.size(); ++i)
        send(area, QEvent::MouseMove, points[i]);
    send(area, QEvent::MouseButtonRelease, points.last());
}

QMWidgets::ImageNoteEditor* shownEditor()
{
    auto* editor = new QMWidgets::ImageNoteEditor;
    editor->slotSetPixmap(screenshot());
    editor->resize(700, 480);
    editor->show();
    // A window that never appears only logs a warning; the editor is still returned and used.
    if (!QTest::qWaitForWindowExposed(editor))
        qWarning("note editor not exposed");
    return editor;
}

Shot everyTool()
{
    QMWidgets::ImageNoteEditor* editor = shownEditor();
    ImageNoteWorkArea* area = editor->workArea();
    area->slotSetColor(QColor(220, 40, 40));
    area->slotSetThikness(3);
    QList<QPoint> wave;
    // x runs 20, 26 … 170, giving 26 points. At x 20, sin(20 / 12) is about 0.995, so y is 300 +
    // int(11.94) = 311.
    for (int x = 20; x <= 170; x += 6)
        wave << QPoint(x, 300 + int(12 * std::sin(x / 12.0)));
    stroke(area, ImageNoteWorkArea::Pen, wave);
    stroke(area, ImageNoteWorkArea::Eraser, {{90, 280}, {92, 330}});
    area->slotSetColor(QColor(250, 220, 0));
    stroke(area, ImageNoteWorkArea::Highlighter, {{14, 62}, {60, 62}, {110, 62}});
    area->slotSetColor(QColor(220, 40, 40));
    stroke(area, ImageNoteWorkArea::Rectangle, {{195, 70}, {260, 110}, {305, 325}});
    area->slotSetDashLine(true);
    stroke(area, ImageNoteWorkArea::Oval, {{350, 60}, {420, 120}, {470, 130}});
    area->slotSetDashLine(false);
    area->slotSetColor(QColor(40, 170, 80));
    stroke(area, ImageNoteWorkArea::FilledRectangle, {{480, 40}, {540, 70}});
    stroke(area, ImageNoteWorkArea::FilledOval, {{10, 200}, {60, 230}});
    stroke(area, ImageNoteWorkArea::BlurRectangle, {{10, 110}, {150, 170}});
    area->slotSetColor(QColor(30, 90, 220));
    stroke(area, ImageNoteWorkArea::Line, {{480, 340}, {540, 250}});
    stroke(area, ImageNoteWorkArea::Arrow, {{420, 200}, {340, 90}});
    // A two-point text stroke, after which the note widget's text is filled and then accepted
    // through its NoteEditWidgetAccept button.
    stroke(area, ImageNoteWorkArea::Text, {{300, 150}, {301, 150}});
    QMWidgets::NoteEditWidget* note = area->noteEditWidget();
    note->textEdit()->setPlainText(QStringLiteral("Best quarter so far"));
    note->findChild<QPushButton*>(QStringLiteral("NoteEditWidgetAccept"))->click();
    area->slotSwitchToEdit();
    return {editor, nullptr, nullptr};
}

Shot noteOpen()
{
    QMWidgets::ImageNoteEditor* editor = shownEditor();
    ImageNoteWorkArea* area = editor->workArea();
    area->slotSetColor(QColor(200, 30, 120));
    // The text tool is picked both through the editor's own button and by the stroke. The box
    // keeps its typed text unaccepted, so the shot shows it still open.
    editor->findChild<QPushButton*>(QStringLiteral("ImageNoteEditorText"))->click();
    stroke(area, ImageNoteWorkArea::Text, {{200, 120}});
    area->noteEditWidget()->textEdit()->setPlainText(QStringLiteral("A note being typed"));
    return {editor, nullptr, nullptr};
}

Shot thicknessMenu()
{
    QMWidgets::ImageNoteEditor* editor = shownEditor();
    // The button's menu goes in the Shot's second field; nothing here opens it.
    return {editor, editor->findChild<QPushButton*>(QStringLiteral("ImageNoteEditorThikness"))->menu(), nullptr};
}

QList<Scene> noteEditorScenes()
{
    // note_editor_tools is listed both through inLanguages and once on its own, ahead of the two
    // untranslated scenes.
    return ArpelioTest::inLanguages(QStringLiteral("note_editor_tools"), everyTool) + QList<Scene>{
        {QStringLiteral("note_editor_tools"), everyTool},
        {QStringLiteral("note_editor_note_open"), noteOpen},
        {QStringLiteral("note_editor_thickness_menu"), thicknessMenu},
    };
}

} // namespace

SCREENSHOT_SCENES(noteEditor, noteEditorScenes);

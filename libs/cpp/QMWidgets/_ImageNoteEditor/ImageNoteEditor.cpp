/*
 * Builds the note editor window and routes its buttons and menus to the work area. The constructor
 * puts the work area in a scroll area. It adds a left column of checkable tool buttons, with the
 * drag preview above and a new-screenshot button below, and a top bar for colour, width, undo,
 * redo, save and quit. Each tool button calls a slot that passes one mode to the work area. Every
 * change the work area reports refreshes the drag preview and is passed on as this editor's
 * changed signal. Before a new screenshot, a close or a quit, the work area's unsaved flag decides
 * whether the user is asked first.
 */
#include "ImageNoteEditor.h"

#include "ImageNoteWorkArea.h"
#include "NoteEditDragPreview.h"
#include "NoteEditorPictures.h"
#include "Os/Os.h"
#include "QMWidgets/App.h"
#include "QMWidgets/AppButton.h"
#include "QMWidgets/ColorWidget.h"
#include "QMWidgets/MMessageBox.h"
#include "QMWidgets/MoreAppsButton.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>

#include <cmath>

namespace QMWidgets {

namespace {

using Mode = ImageNoteWorkArea::Mode;

// The application's dark look, for the editor's own widgets only: the message
// boxes it opens keep theirs. Its icons are drawn light for this ground.
const char* const editorStyle = R"(
QMWidgets--ImageNoteEditor {
    background: rgb(71,71,71);
}
QMWidgets--ImageNoteEditor > QScrollArea {
    background: rgb(48,48,48);
    border: 1px solid rgb(40,40,40);
}
QMWidgets--ImageNoteEditor > QPushButton, QMWidgets--ImageNoteEditor > QFrame > QPushButton {
    color: lightgray;
    background: transparent;
    border: 1px solid transparent;
    border-radius: 5px;
    padding: 3px;
}
QMWidgets--ImageNoteEditor > QPushButton:hover, QMWidgets--ImageNoteEditor > QFrame > QPushButton:hover {
    border-color: rgb(128,128,130);
}
QMWidgets--ImageNoteEditor > QPushButton:pressed, QMWidgets--ImageNoteEditor > QFrame > QPushButton:pressed,
QMWidgets--ImageNoteEditor > QFrame > QPushButton:checked {
    border-color: rgb(170,170,170);
    background: qlineargradient(x1:0, y1:1, x2:0, y2:0,
        stop:0.1 rgb(120,120,120), stop:0.4 rgb(30,30,30), stop:1 rgb(120,120,120));
}
QMWidgets--ImageNoteEditor > QFrame > QPushButton#NewScreenShowButton {
    font: bold 11px;
    border: 1px solid grey;
    background: qlineargradient(x1:0, y1:1, x2:0, y2:0,
        stop:0.1 rgb(60,60,60), stop:0.4 rgb(30,30,30), stop:1 rgb(60,60,60));
}
QWidget#NoteEditWidget {
    border: 1px solid rgb(128,128,130);
}
#NoteEditWidget QPushButton {
    background: rgb(52,52,54);
    border: 1px solid rgb(128,128,130);
    border-radius: 3px;
    padding: 1px;
}
#NoteEditWidget QPushButton:pressed {
    background: rgb(30,30,30);
}
)";

// Bar buttons look up their icon by their object name, so that name must match a note editor
// picture. An empty tool tip leaves the button without one. The flat look is set later, for all
// bar buttons together.
QPushButton* barButton(const QString& name, const QString& toolTip)
{
    QPushButton* button = new QPushButton;
    button->setObjectName(name);
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    button->setIcon(noteEditorIcon(name));
    button->setIconSize(QSize(24, 24));
    return button;
}

} // namespace

ImageNoteEditor::ImageNoteEditor(QWidget* parent)
    : QFrame(parent)
{
    initNoteEditorPictures();
    m_workArea = new ImageNoteWorkArea;
    m_scrollArea = new QScrollArea;
    m_dragPreview = new NoteEditDragPreview;

    // Three short lines: a translation keeps them.
    QPushButton* newShot = new QPushButton(tr("New\nScreen\nShot"));
    // The style sheet's #NewScreenShowButton rule matches this object name, which gives the button
    // its bold font and its own gradient.
    newShot->setObjectName(QStringLiteral("NewScreenShowButton"));
    newShot->setFixedSize(64, 64);
    connect(newShot, &QPushButton::clicked, this, &ImageNoteEditor::slotNewScreenShot);

    m_scrollArea->setWidget(m_workArea);
    m_dragPreview->setToolTip(tr("Drag&Drop this into Skype, Mail, GoogleDrive-Folder etc."));

    // The work area's change signal feeds two receivers. slotChanged rebuilds the drag preview
    // from the composed picture, and the second connection forwards the signal as this editor's
    // changed.
    connect(m_workArea, &ImageNoteWorkArea::changed, this, &ImageNoteEditor::slotChanged);
    connect(m_workArea, &ImageNoteWorkArea::changed, this, &ImageNoteEditor::changed);

    // The tool menu of a button that is never shown.
    QPushButton* toolsButton = new QPushButton(QStringLiteral("DRA"), this);
    toolsButton->setFlat(true);
    toolsButton->hide();
    QMenu* toolsMenu = new QMenu(toolsButton);
    // The group is exclusive, so triggering one tool action unchecks the others. Its triggered
    // signal hands the chosen action to slotSetDrawTool.
    QActionGroup* tools = new QActionGroup(this);
    tools->setExclusive(true);
    // Each action keeps its Mode as an int in its data, which slotSetDrawTool casts back. Pen
    // starts checked.
    const std::pair<const char*, Mode> toolActions[] = {{"Pen", ImageNoteWorkArea::Pen},
        {"Eraser", ImageNoteWorkArea::Eraser}, {"Highlighter", ImageNoteWorkArea::Highlighter},
        {"Line", ImageNoteWorkArea::Line}, {"Rectangle", ImageNoteWorkArea::Rectangle},
        {"Filled Rectangle", ImageNoteWorkArea::FilledRectangle}, {"Blur", ImageNoteWorkArea::BlurRectangle},
        {"Oval", ImageNoteWorkArea::Oval}, {"Filled Oval", ImageNoteWorkArea::FilledOval},
        {"Text", ImageNoteWorkArea::Text}, {"Arrow", ImageNoteWorkArea::Arrow}};
    for (const auto& entry : toolActions) {
        QAction* action = toolsMenu->addAction(QString::fromLatin1(entry.first));
        action->setCheckable(true);
        action->setData(int(entry.second));
        action->setChecked(entry.second == ImageNoteWorkArea::Pen);
        tools->addAction(action);
    }
    toolsButton->setMenu(toolsMenu);
    connect(tools, &QActionGroup::triggered, this, &ImageNoteEditor::slotSetDrawTool);

    // The object name is also the icon's name. An empty tool tip gives this button none. Its width
    // menu is attached further down.
    QPushButton* thickness = barButton(QStringLiteral("ImageNoteEditorThikness"), QString());
    QPushButton* undo = barButton(QStringLiteral("ImageNoteEditorUndo"), tr("Undo"));
    QPushButton* redo = barButton(QStringLiteral("ImageNoteEditorRedo"), tr("Redo"));
    QPushButton* save = barButton(QStringLiteral("ImageNoteEditorSave"), tr("Save"));
    QPushButton* quit = barButton(QStringLiteral("ImageNoteEditorQuit"), tr("Quit"));
    // The app and more-apps buttons are other button classes, so they are built here by hand with
    // the same icon size; they get the flat look with the rest below.
    AppButton* appButton = new AppButton;
    appButton->setObjectName(QStringLiteral("ImageNoteEditorApp"));
    appButton->setToolTip(tr("App"));
    appButton->setIcon(noteEditorIcon(QStringLiteral("ImageNoteEditorApp")));
    appButton->setIconSize(QSize(24, 24));
    MoreAppsButton* moreApps = new MoreAppsButton;
    moreApps->setObjectName(QStringLiteral("ImageNoteEditorMoreApps"));
    moreApps->setToolTip(tr("MoreApps"));
    moreApps->setIcon(noteEditorIcon(QStringLiteral("ImageNoteEditorMoreApps")));
    moreApps->setIconSize(QSize(24, 24));
    // One 16x16 picture, the more-apps icon, serves for every store entry listed below.
    const QPixmap appIcon = noteEditorIcon(QStringLiteral("ImageNoteEditorMoreApps")).pixmap(16, 16);
    moreApps->addStoreApp(appIcon, QStringLiteral("ArpelioLite"), QStringLiteral("ArpelioLite"), QStringLiteral("id100001"));
    moreApps->addStoreApp(appIcon, QStringLiteral("Tessaro Tuners"), QStringLiteral("TessaroTuners"), QStringLiteral("id100002"));
    moreApps->addStoreApp(appIcon, QStringLiteral("Tessaro Metronome"), QStringLiteral("TessaroMetronome"),
        QStringLiteral("id100003"));
    // The casts let AppButton and MoreAppsButton share one initializer list of QPushButton
    // pointers with the plain bar buttons.
    for (QPushButton* button : {thickness, undo, redo, save, quit, static_cast<QPushButton*>(appButton),
             static_cast<QPushButton*>(moreApps)})
        button->setFlat(true);

    // Both the quit button and the app button's quitPressed lead to slotQuit, so either way the
    // unsaved check runs first.
    connect(quit, &QPushButton::clicked, this, &ImageNoteEditor::slotQuit);
    connect(appButton, &AppButton::quitPressed, this, &ImageNoteEditor::slotQuit);
    // Save, undo and redo go straight to the work area, with nothing added by the editor.
    connect(save, &QPushButton::clicked, m_workArea, &ImageNoteWorkArea::slotSave);
    connect(undo, &QPushButton::clicked, m_workArea, &ImageNoteWorkArea::slotUndo);
    connect(redo, &QPushButton::clicked, m_workArea, &ImageNoteWorkArea::slotRedo);
    // Undo and redo enable themselves from the work area's availability signals. The work area's
    // slotSetPixmap sends false for both, so a new picture starts with both disabled.
    connect(m_workArea, &ImageNoteWorkArea::undoAvailable, undo, &QPushButton::setEnabled);
    connect(m_workArea, &ImageNoteWorkArea::redoAvailable, redo, &QPushButton::setEnabled);

    // The swatch passes each new colour to the work area. That colour also sets the note text
    // style and the tool cursor built at the next pointer entry.
    ColorWidget* colour = new ColorWidget;
    colour->setFixedSize(22, 22);
    colour->setColor(Qt::yellow);
    connect(colour, &ColorWidget::colorChanged, m_workArea, &ImageNoteWorkArea::slotSetColor);

    // Each width entry keeps its pixel width in its data and takes its icon from a resource named
    // after its label. For example, 10 gives the label "10px" and the icon ":/10px.png". 1px
    // starts checked.
    QMenu* thicknessMenu = new QMenu(thickness);
    QActionGroup* widths = new QActionGroup(this);
    widths->setExclusive(true);
    for (int px : {1, 2, 3, 4, 5, 10, 15}) {
        const QString name = QStringLiteral("%1px").arg(px);
        QAction* action = thicknessMenu->addAction(QIcon(QStringLiteral(":/") + name + QStringLiteral(".png")), name);
        action->setCheckable(true);
        action->setData(px);
        action->setChecked(px == 1);
        widths->addAction(action);
    }
    // slotSetThikness reads the chosen width back from the triggered action's data.
    connect(widths, &QActionGroup::triggered, this, &ImageNoteEditor::slotSetThikness);
    thicknessMenu->addSeparator();
    // Dash stays outside the width group, so it combines with any width. Its triggered signal
    // carries the new checked state to slotSetDashLine.
    QAction* dash = thicknessMenu->addAction(QIcon(QStringLiteral(":/dash.png")), QStringLiteral("Dash"));
    dash->setCheckable(true);
    dash->setChecked(false);
    connect(dash, &QAction::triggered, this, &ImageNoteEditor::slotSetDashLine);
    thickness->setMenu(thicknessMenu);

    m_toolColumn = new QFrame;
    // The group is parented to the column and exclusive, so only one tool button shows as checked
    // at a time.
    QButtonGroup* toolGroup = new QButtonGroup(m_toolColumn);
    toolGroup->setExclusive(true);
    // Each entry ties a button's object name, which is also its icon name, to the slot that sets
    // its mode, held as a pointer to member.
    struct ToolButton
    {
        const char* name;
        QString toolTip;
        void (ImageNoteEditor::*slot)();
    };
    const ToolButton toolButtons[] = {
        {"ImageNoteEditorPen", tr("Pen"), &ImageNoteEditor::slotSetPenTool},
        {"ImageNoteEditorEraser", tr("Eraser"), &ImageNoteEditor::slotSetEraserTool},
        {"ImageNoteEditorHighlighter", tr("Highlighter"), &ImageNoteEditor::slotSetHighlighterTool},
        {"ImageNoteEditorRectangle", tr("Rectangle"), &ImageNoteEditor::slotSetRectangleTool},
        {"ImageNoteEditorFilledRectangle", tr("Filled Rectangle"), &ImageNoteEditor::slotSetFilledRectangleTool},
        {"ImageNoteEditorBlur", tr("Blur"), &ImageNoteEditor::slotSetBlurRectangleTool},
        {"ImageNoteEditorOval", tr("Oval"), &ImageNoteEditor::slotSetOvalTool},
        {"ImageNoteEditorFilledOval", tr("Filled Oval"), &ImageNoteEditor::slotSetFilledOvalTool},
        {"ImageNoteEditorLine", tr("Line"), &ImageNoteEditor::slotSetLineTool},
        {"ImageNoteEditorArrow", tr("Arrow"), &ImageNoteEditor::slotSetArrowTool},
        {"ImageNoteEditorText", tr("Text"), &ImageNoteEditor::slotSetTextTool},
    };
    // The default check, the hidden button and the column order below all pick buttons by object
    // name from this table.
    QHash<QString, QPushButton*> byName;
    for (const ToolButton& entry : toolButtons) {
        QPushButton* button = toolButton(QString::fromLatin1(entry.name), entry.toolTip);
        toolGroup->addButton(button);
        connect(button, &QPushButton::clicked, this, entry.slot);
        byName.insert(QString::fromLatin1(entry.name), button);
    }
    // Pen starts checked, like the Pen entry of the hidden tool menu. The Filled Oval button is
    // built and grouped but then hidden.
    byName.value(QStringLiteral("ImageNoteEditorPen"))->setChecked(true);
    byName.value(QStringLiteral("ImageNoteEditorFilledOval"))->hide();

    // The column order comes from the name list below, not from the array above; Oval comes before
    // Blur here. The stretches centre the tools between the drag preview and the new-screenshot
    // button.
    QVBoxLayout* column = new QVBoxLayout(m_toolColumn);
    column->setSpacing(0);
    column->addWidget(m_dragPreview);
    column->addStretch(1);
    for (const char* name : {"ImageNoteEditorPen", "ImageNoteEditorEraser", "ImageNoteEditorHighlighter",
             "ImageNoteEditorRectangle", "ImageNoteEditorFilledRectangle", "ImageNoteEditorOval",
             "ImageNoteEditorBlur", "ImageNoteEditorFilledOval", "ImageNoteEditorLine", "ImageNoteEditorArrow",
             "ImageNoteEditorText"})
        column->addWidget(byName.value(QString::fromLatin1(name)));
    column->addStretch(1);
    column->addWidget(newShot);

    // A plain widget with 5 px margins frames the 22x22 swatch, so it takes 5 + 22 + 5 = 32 px in
    // the bar.
    QWidget* colourDecor = new QWidget;
    colourDecor->setObjectName(QStringLiteral("ImageNoteEditorColorDecor"));
    QHBoxLayout* decor = new QHBoxLayout(colourDecor);
    decor->setContentsMargins(5, 5, 5, 5);
    decor->addWidget(colour);

    // Builds a row with no margins or spacing, so grouped buttons touch. The stretches between
    // groups send them to the left, middle and right.
    auto group = [](std::initializer_list<QWidget*> widgets) {
        QHBoxLayout* box = new QHBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        for (QWidget* w : widgets)
            box->addWidget(w);
        return box;
    };
    // The top bar holds colour and width at the left, undo and redo in the middle, and save, more
    // apps, app and quit at the right, inside 12 px margins.
    QHBoxLayout* topBar = new QHBoxLayout;
    topBar->setContentsMargins(12, 12, 12, 12);
    topBar->setSpacing(5);
    topBar->addLayout(group({colourDecor, thickness}));
    topBar->addStretch(1);
    topBar->addLayout(group({undo, redo}));
    topBar->addStretch(1);
    topBar->addLayout(group({save, moreApps, appButton, quit}));

    QVBoxLayout* right = new QVBoxLayout;
    right->addLayout(topBar);
    right->addWidget(m_scrollArea);

    // The tool column fills the left edge at full height. The top bar and the scroll area stack on
    // the right.
    QHBoxLayout* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolColumn);
    layout->addLayout(right);

    // The "QMWidgets--ImageNoteEditor" selectors match this class, because Qt style sheets write a
    // namespace's "::" as "--". The "> QFrame > QPushButton" rules reach the tool column's
    // buttons, since the column is a direct child frame.
    setStyleSheet(QString::fromLatin1(editorStyle));
}

// Tool column buttons are checkable, flat and fixed at 32x32, with a 24x24 icon looked up by the
// object name. The exclusive group they join handles their checked state.
QPushButton* ImageNoteEditor::toolButton(const QString& name, const QString& toolTip)
{
    QPushButton* button = new QPushButton;
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setCheckable(true);
    button->setFlat(true);
    button->setFixedSize(32, 32);
    button->setIcon(noteEditorIcon(name));
    button->setIconSize(QSize(24, 24));
    return button;
}

ImageNoteWorkArea* ImageNoteEditor::workArea() const
{
    return m_workArea;
}

NoteEditDragPreview* ImageNoteEditor::dragPreview() const
{
    return m_dragPreview;
}

// The picture is divided by Os::scaleFactor and rounded. The window is sized to it plus 100 by 90
// for the column and bar. If either side would exceed two thirds of the desktop, both sides take
// the two-thirds size. Example: 1600x1000 at factor 2 gives 800x500 and a wanted 900x590. On a
// 1920x1080 desktop the limit is 1280x720, so the window becomes 900x590.
void ImageNoteEditor::slotSetPixmap(const QPixmap& pixmap)
{
    const double f = Os::scaleFactor();
    const QPixmap scaled = pixmap.scaled(int(std::lround(pixmap.width() / f)), int(std::lround(pixmap.height() / f)),
        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QSize wanted = scaled.size() + QSize(100, 90);
    const QSize desktop = App::instance()->desktopSize();
    const QSize largest(int(desktop.width() / 1.5), int(desktop.height() / 1.5));
    resize(wanted.width() > largest.width() || wanted.height() > largest.height() ? largest : wanted);
    // The work area and the drag preview get the same scaled copy, so both match the window's
    // sizing.
    m_workArea->slotSetPixmap(scaled);
    m_dragPreview->slotSetPixmap(scaled);
}

void ImageNoteEditor::slotAbout()
{
    QMessageBox::about(this, QStringLiteral("About"), QStringLiteral("Note Editor"));
}

// A null action is ignored. Otherwise the width stored in the action's data goes to the work area.
void ImageNoteEditor::slotSetThikness(QAction* action)
{
    if (action)
        m_workArea->slotSetThikness(action->data().toInt());
}

void ImageNoteEditor::slotSetDashLine(bool dash)
{
    m_workArea->slotSetDashLine(dash);
}

// The data holds the Mode as an int, set when the hidden tool menu was built.
void ImageNoteEditor::slotSetDrawTool(QAction* action)
{
    if (action)
        m_workArea->slotSetMode(Mode(action->data().toInt()));
}

// The font dialog is modal. ok stays false when it is cancelled, and the work area's font stays as
// it was.
void ImageNoteEditor::slotSetFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok);
    if (ok)
        m_workArea->slotSetFont(font);
}

// Each tool slot only sets the work area's mode. The button's checked state is kept by the
// exclusive group.
void ImageNoteEditor::slotSetPenTool()
{
    m_workArea->slotSetMode(ImageNoteWorkArea::Pen);
}

void ImageNoteEditor::slotSetEraserTool()
{
    m_workArea->slotSetMode(ImageNoteWorkArea::Eraser);
}

void ImageNoteEditor::slotSetHighlighterTool()
{
    m_workArea->slotSetMode(ImageNoteWorkArea::Highlighter);
}

void ImageNoteEditor::slotSetRectangleTool()
{
    m_workArea->slotSetMode(ImageNoteWorkArea::Rectangle);
}

void ImageNoteEditor::slotSetFilledRectangleTool()
{
    m_workArea->slotSetMode(ImageNoteWorkArea::FilledRectangle);
}

void ImageNoteEditor::slotSetBlurRectangleTool()
{
    m_workArea->slotSetMode(ImageNoteWorkArea::BlurRectangle);
}

void ImageNoteEditor::slotSetOvalTool()
{
    m_workArea->slotSetMode(ImageNoteWorkArea::Oval);
}

void ImageNoteEditor::slotSetFilledOvalTool()
{
    m_workArea->slotSetMode(ImageNoteWorkArea::FilledOval);
}

void ImageNoteEditor::slotSetLineTool()
{
    m_workArea->slotSetMode(ImageNoteWorkArea::Line);
}

void ImageNoteEditor::slotSetArrowTool()
{
    m_workArea->slotSetMode(ImageNoteWorkArea::Arrow);
}

void ImageNoteEditor::slotSetTextTool()
{
    m_workArea->slotSetMode(ImageNoteWorkArea::Text);
}

// Runs on every change of the work area. The preview is rebuilt from a fresh composition of
// background and layer.
void ImageNoteEditor::slotChanged()
{
    m_dragPreview->slotSetPixmap(m_workArea->resultPixmap());
}

// Unchanged work hides the editor and requests the screenshot with no question. The editor hides
// before the signal goes out, and it is left to the receiver to show a window again.
void ImageNoteEditor::slotNewScreenShot()
{
    if (m_workArea->isChanged()) {
        MMessageBox box(1, QString(),
            tr("The changes of the curent image are not saved.\nAfter creation of the new screen shot these changes will be lost.\nContinue?"),
            QMessageBox::Yes | QMessageBox::No, this);
        // Only Yes goes on: No, and a box closed otherwise, keep the changes.
        if (box.exec() != QMessageBox::Yes)
            return;
    }
    hide();
    emit doNewScreenShot();
}

// A close with no unsaved changes is accepted as usual. With changes the event is ignored, and the
// answer decides what stays on screen: Yes saves and keeps the window shown, No hides it with the
// changes still held in the work area, and any other answer keeps it shown.
void ImageNoteEditor::closeEvent(QCloseEvent* event)
{
    if (!m_workArea->isChanged())
        return;
    MMessageBox box(1, QString(), tr("Do you want to save the current changes to the file?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    const int answer = box.exec();
    event->ignore();
    if (answer == QMessageBox::Yes) {
        m_workArea->slotSave();
        show();
    } else if (answer == QMessageBox::No) {
        hide();
    } else {
        show();
    }
}

// Ends the whole application, not just this window. With changes, No quits without saving, while
// Cancel or any other answer returns and keeps everything.
void ImageNoteEditor::slotQuit()
{
    if (m_workArea->isChanged()) {
        MMessageBox box(1, QString(), tr("Do you want to save the current changes to the file?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        const int answer = box.exec();
        if (answer == QMessageBox::Yes) {
            m_workArea->slotSave();
            // A cancelled or failed save keeps the editor open.
            if (m_workArea->isChanged())
                return;
        } else if (answer != QMessageBox::No) {
            return;
        }
    }
    QCoreApplication::quit();
}

// Emitted on each show event, including when the editor reappears after slotNewScreenShot hid it.
void ImageNoteEditor::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    emit shown();
}

} // namespace QMWidgets

// The toolkit's pickers and buttons: file dialog, colour picker, screen
// cropper and measurer over a drawn desktop, radio boxes, date picker,
// community and menu buttons, progress combo, virtual resolution, and the
// style-sheet editor holding the application's own sheet.

#include "Scene.h"

#include "QMWidgets/App.h"
#include "QMWidgets/ColorWidget.h"
#include "QMWidgets/ColorWidgetPopup.h"
#include "QMWidgets/ComboProgress.h"
#include "QMWidgets/CommunityButton.h"
#include "QMWidgets/DateWidget.h"
#include "QMWidgets/FileDialog.h"
#include "QMWidgets/MenuButton.h"
#include "QMWidgets/RadioBox.h"
#include "QMWidgets/ScreenCropper.h"
#include "QMWidgets/ScreenMeasurer.h"
#include "QMWidgets/UltraRadioBox.h"
#include "QMWidgets/UltraRadioBoxPopup.h"
#include "QMWidgets/VirtualResolutionDialog.h"
#include "QMWidgets/VirtualResolutionWidget.h"
#include "QMWidgets/_CssEditor/CssDoc.h"
#include "QMWidgets/_CssEditor/CssEditor.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using ArpelioTest::Scene;
using ArpelioTest::Shot;

QFrame* page(int w, int h)
{
    // Every window in these scenes is a bare frame named MainPage at the asked size, and callers
    // add their layouts onto it.
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("MainPage"));
    frame->resize(w, h);
    return frame;
}

// A desktop to crop: a sky-to-ground gradient, two windows and a task bar.
QPixmap desktop()
{
    // Paints a 640 x 400 desktop: a vertical sky gradient, two light windows with 22 px title
    // bars, and a 28 px task bar filling y 372 to 400.
    QPixmap picture(640, 400);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, 0, 400);
    sky.setColorAt(0, QColor(40, 90, 150));
    sky.setColorAt(1, QColor(200, 150, 90));
    p.fillRect(picture.rect(), sky);
    const QRect windows[2] = {QRect(40, 40, 300, 200), QRect(260, 120, 320, 210)};
    const QColor bars[2] = {QColor(70, 70, 74), QColor(190, 120, 40)};
    for (int i = 0; i < 2; ++i) {
        p.fillRect(windows[i], QColor(236, 236, 236));
        p.fillRect(windows[i].x(), windows[i].y(), windows[i].width(), 22, bars[i]);
        p.setPen(QColor(120, 120, 120));
        for (int line = 0; line < 6; ++line)
            p.drawLine(windows[i].x() + 14, windows[i].y() + 40 + 22 * line, windows[i].right() - 30 - 17 * (line % 3),
                windows[i].y() + 40 + 22 * line);
    }
    p.fillRect(0, 372, 640, 28, QColor(24, 24, 28));
    return picture;
}

void mouse(QWidget* w, QEvent::Type type, const QPoint& at)
{
    // Every event here reports the left button held, and callers send only press and move. The
    // drag is therefore left in progress for the picture.
    QMouseEvent event(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

Shot fileDialog()
{
    // The dialog goes back as the Shot's third field, parented to a 400 x 300 frame that serves as
    // its window.
    QWidget* window = page(400, 300);
    // What FileDialog::getSaveFileName builds on a parent.
    auto* dialog = new QFileDialog(window, QStringLiteral("Save Picture"), QDir::homePath(), QStringLiteral("*.png"));
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    QMWidgets::FileDialog::fitColumns(*dialog);
    dialog->resize(560, 360);
    return {window, nullptr, dialog};
}

Shot colorPicker(bool open)
{
    QWidget* window = page(240, 90);
    auto* box = new QHBoxLayout(window);
    auto* swatch = new QMWidgets::ColorWidget;
    swatch->setFixedSize(22, 22);
    // Only the small swatch gets a colour; the wide one keeps whatever ColorWidget starts with.
    swatch->setColor(Qt::yellow);
    auto* wide = new QMWidgets::ColorWidget;
    wide->setFixedSize(60, 30);
    box->addWidget(swatch);
    box->addWidget(wide);
    box->addStretch(1);
    // When open, the scene looks up a ColorWidgetPopup among the swatch's children and passes it
    // as the third field. When closed, that field is null.
    return {window, nullptr, open ? swatch->findChild<QMWidgets::ColorWidgetPopup*>() : nullptr};
}

Shot cropper(bool selecting)
{
    auto* cropper = new QMWidgets::ScreenCropper;
    cropper->setShowMode(2);
    // The source hands back the desktop scaled to 1024 x 640, the cropper's own size, and it is
    // set before grabScreen is called.
    cropper->setDesktopSource([] { return desktop().scaled(1024, 640); });
    cropper->resize(1024, 640);
    cropper->grabScreen();
    if (selecting) {
        // A press at (480, 416) then a move to (144, 144) drags up and left across 336 x 272 px,
        // and is never released.
        mouse(cropper, QEvent::MouseButtonPress, QPoint(480, 416));
        mouse(cropper, QEvent::MouseMove, QPoint(144, 144));
    }
    return {cropper, nullptr, nullptr};
}

Shot measurer(const QPoint& end)
{
    auto* measurer = new QMWidgets::ScreenMeasurer;
    // Here the desktop, scaled to 520 x 325, is smaller than the 640 x 400 measurer.
    measurer->setDesktopSource([] { return desktop().scaled(520, 325); });
    measurer->resize(640, 400);
    measurer->grabScreen();
    measurer->refreshShownPixmap();
    // A null point, as QPoint() gives, means no drag at all, so a drag ending at (0, 0) cannot be
    // asked for.
    if (!end.isNull()) {
        mouse(measurer, QEvent::MouseButtonPress, QPoint(120, 100));
        // From (120, 100), the selecting end at (419, 299) spans 299 x 199 px, while the thin end
        // at (419, 104) spans only 4 px down.
        mouse(measurer, QEvent::MouseMove, end);
    }
    return {measurer, nullptr, nullptr};
}

QToolButton* option(const QString& text, const QColor& colour)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->resize(44, 32);
    // The colour goes into the Button role of a copy of the button's palette, and the whole copy
    // is set back.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
    return button;
}

Shot radioBoxes(bool open)
{
    QWidget* window = page(320, 140);
    auto* box = new QVBoxLayout(window);
    auto* radio = new QMWidgets::RadioBox(QBoxLayout::LeftToRight);
    for (const char* text : {"Pen", "Marker", "Eraser"})
        radio->addButton(new QPushButton(QString::fromLatin1(text)));
    // Clicks the second QPushButton the box finds among its children, so the row is shown with one
    // button already clicked.
    radio->findChildren<QPushButton*>().at(1)->click();
    auto* ultra = new QMWidgets::UltraRadioBox;
    QToolButton* middle = nullptr;
    const struct
    {
        const char* text;
        QColor colour;
    } options[] = {{"S", QColor(90, 160, 220)}, {"M", QColor(240, 170, 60)}, {"L", QColor(120, 190, 90)}};
    for (const auto& o : options) {
        QToolButton* b = option(QString::fromLatin1(o.text), o.colour);
        ultra->addButton(b, QStringLiteral("Size ") + QString::fromLatin1(o.text));
        // middle takes the first button, so it is never null, then moves to the M button if there
        // is one. S sets it, M replaces it, and L leaves it as M.
        if (!middle || QLatin1String(o.text) == QLatin1String("M"))
            middle = b;
    }
    ultra->selectButton(middle);
    box->addWidget(radio);
    box->addWidget(ultra);
    box->addStretch(1);
    // As with the colour picker, an open scene passes the UltraRadioBox's popup child as the third
    // field.
    return {window, nullptr, open ? ultra->findChild<QMWidgets::UltraRadioBoxPopup*>() : nullptr};
}

Shot dateWidget()
{
    QWidget* window = page(360, 60);
    auto* box = new QVBoxLayout(window);
    auto* date = new QMWidgets::DateWidget(0);
    date->setDay(17);
    date->setMonth(6);
    date->setYear(2000);
    box->addWidget(date);
    return {window, nullptr, nullptr};
}

// The community button has no text of its own: its host names it, in the
// language shown, as this one does (German keeps the English word).
QString communityCaption()
{
    // Any language but ru, not only German, falls through to the English caption.
    if (QMWidgets::App::instance()->language() == QLatin1String("ru"))
        return QString::fromUtf8("Сообщество");
    return QStringLiteral("Community");
}

Shot buttons(bool menuOpen)
{
    QWidget* window = page(320, 100);
    auto* box = new QHBoxLayout(window);
    auto* community = new QMWidgets::CommunityButton;
    community->setText(communityCaption());
    auto* menu = new QMWidgets::MenuButton(QStringLiteral("Play"));
    menu->setFixedSize(90, 60);
    box->addWidget(community);
    box->addWidget(menu);
    box->addStretch(1);
    // With menuOpen set, the community button's menu becomes the second field; the MenuButton is
    // left alone.
    return {window, menuOpen ? community->menu() : nullptr, nullptr};
}

Shot comboProgress()
{
    QWidget* window = page(320, 80);
    auto* box = new QVBoxLayout(window);
    auto* working = new QMWidgets::ComboProgress;
    // One bar stops at 40 with its default label; the other reaches 100 with its label text
    // replaced.
    working->slotSetProgress(40);
    auto* done = new QMWidgets::ComboProgress;
    done->label()->setText(QStringLiteral("Download finished"));
    done->slotSetProgress(100);
    box->addWidget(working);
    box->addWidget(done);
    return {window, nullptr, nullptr};
}

Shot virtualResolution()
{
    auto* scaled = new QMWidgets::VirtualResolutionWidget;
    auto* content = page(1280, 800);
    auto* box = new QVBoxLayout(content);
    auto* text = new QLabel(QStringLiteral("Laid out at 1280 x 800, shown at 640 x 400"));
    text->setAlignment(Qt::AlignCenter);
    QFont font = text->font();
    font.setPixelSize(40);
    text->setFont(font);
    box->addWidget(text);
    scaled->setWidget(content);
    // The widget is told the content's 1280 x 800 size and then made 640 x 400, half of each side.
    scaled->slotSetSize(QSize(1280, 800));
    scaled->resize(640, 400);
    return {scaled, nullptr, nullptr};
}

Shot cssEditor()
{
    auto* editor = new QMWidgets::CssEditor;
    // With WA_DeleteOnClose cleared, closing the editor does not delete it, so the pointer held in
    // the Shot stays valid.
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
    // The text is qApp's style sheet, so the picture shows whatever sheet the running application
    // has set.
    editor->document()->setPlainText(qApp->styleSheet());
    editor->resize(720, 480);
    return {editor, nullptr, nullptr};
}

QList<Scene> pickerScenes()
{
    // The scenes with texts of their own, also in German and Russian.
    const QList<Scene> translated = ArpelioTest::inLanguages(QStringLiteral("file_dialog_save"), fileDialog)
        + ArpelioTest::inLanguages(QStringLiteral("screen_cropper"), [] { return cropper(false); })
        + ArpelioTest::inLanguages(QStringLiteral("screen_measurer"), [] { return measurer(QPoint()); })
        + ArpelioTest::inLanguages(QStringLiteral("community_and_menu_buttons"), [] { return buttons(false); })
        + ArpelioTest::inLanguages(QStringLiteral("virtual_resolution_dialog"),
            [] { return Shot{new QMWidgets::VirtualResolutionDialog, nullptr, nullptr}; });
    // The translated scenes come first. Each of their names appears again in the plain list that
    // follows.
    return translated + QList<Scene>{
        {QStringLiteral("file_dialog_save"), fileDialog},
        {QStringLiteral("color_picker"), [] { return colorPicker(false); }},
        {QStringLiteral("color_picker_open"), [] { return colorPicker(true); }},
        {QStringLiteral("screen_cropper"), [] { return cropper(false); }},
        {QStringLiteral("screen_cropper_selecting"), [] { return cropper(true); }},
        {QStringLiteral("screen_measurer"), [] { return measurer(QPoint()); }},
        {QStringLiteral("screen_measurer_selecting"), [] { return measurer(QPoint(419, 299)); }},
        {QStringLiteral("screen_measurer_thin"), [] { return measurer(QPoint(419, 104)); }},
        {QStringLiteral("radio_boxes"), [] { return radioBoxes(false); }},
        {QStringLiteral("radio_boxes_open"), [] { return radioBoxes(true); }},
        {QStringLiteral("date_widget"), dateWidget},
        {QStringLiteral("community_and_menu_buttons"), [] { return buttons(false); }},
        {QStringLiteral("community_menu"), [] { return buttons(true); }},
        {QStringLiteral("combo_progress"), comboProgress},
        {QStringLiteral("virtual_resolution_dialog"),
            [] { return Shot{new QMWidgets::VirtualResolutionDialog, nullptr, nullptr}; }},
        {QStringLiteral("virtual_resolution_widget"), virtualResolution},
        {QStringLiteral("css_editor"), cssEditor},
    };
}

} // namespace

SCREENSHOT_SCENES(pickers, pickerScenes);

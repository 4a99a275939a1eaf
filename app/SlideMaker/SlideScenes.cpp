#include "SlideScenes.h"

#include "ItemsPanel.h"
#include "MainPage.h"
#include "REDerur/ChordStandardView.h"
#include "REDerur/ChordTabView.h"
#include "REDerur/ChordPhotoView.h"
#include "REDerur/ChordView.h"
#include "REDerur/ChordsButtonsPanel.h"
#include "REDerur/ChordsMainPage.h"
#include "REDerur/ChordsTabBar.h"
#include "REDerur/Transposer.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

namespace {

// Pictures are taken in device pixels; geometry comes in the widgets' logical pixels.
double ratio()
{
    return qApp->devicePixelRatio();
}

QRectF scaled(const QRectF& rect)
{
    return QRectF(rect.topLeft() * ratio(), rect.size() * ratio());
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

QImage grab(QWidget* widget)
{
    settle();
    QImage image = widget->grab().toImage();
    image.setDevicePixelRatio(1.0);
    return image;
}

// A widget's rectangle in its window's logical pixels.
QRectF rectIn(const QWidget* widget, const QWidget* window)
{
    return QRectF(widget->mapTo(window, QPoint(0, 0)), QSizeF(widget->size()));
}

// The window on the page of a chooser item, shown at its first size.
std::unique_ptr<MainPage> windowOn(const QString& item)
{
    std::unique_ptr<MainPage> window(new MainPage);
    window->slotItemChanged(item);
    window->setWindowTitle(QCoreApplication::applicationName());
    window->show();
    settle();
    return window;
}

REDerur::ChordsMainPage* currentPage(MainPage* window)
{
    return qobject_cast<REDerur::ChordsMainPage*>(window->pageStack()->currentWidget());
}

// The pushed-in look a widget has under the mouse.
void hover(QWidget* widget)
{
    widget->ensurePolished();
    widget->setAttribute(Qt::WA_UnderMouse, true);
    QMouseEvent move(QEvent::MouseMove, QRectF(widget->rect()).center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    widget->update();
}

QPushButton* buttonWithText(QWidget* parent, const QString& text)
{
    const QList<QPushButton*> buttons = parent->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

// A pointer resting on a widget: its tip right of the centre in the upper
// half, so that the arrow hides little of a caption under the widget.
QPointF pointerOn(const QRectF& rect)
{
    return QPointF(rect.center().x() + rect.width() * 0.12, rect.top() + rect.height() * 0.35);
}

// Keeps the part of the picture inside rect (logical pixels) and moves the
// marks along with it.
SlidePicture cropped(const QImage& image, const QRectF& rect, const QVector<QPointF>& pointers,
                     const QVector<QRectF>& rings, const QVector<QPointF>& sounds = {})
{
    const QRect area = scaled(rect).toAlignedRect().intersected(image.rect());
    SlidePicture shown;
    shown.picture = image.copy(area);
    const QPointF origin = area.topLeft();
    for (const QPointF& point : pointers)
        shown.pointers << point * ratio() - origin;
    for (const QRectF& ring : rings)
        shown.rings << scaled(ring).translated(-origin);
    for (const QPointF& point : sounds)
        shown.sounds << point * ratio() - origin;
    return shown;
}

// A popup's picture laid over the window's picture at pos (logical pixels), with a soft shadow.
void overlay(QImage& image, const QImage& popup, const QPointF& pos)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF target(pos * ratio(), QSizeF(popup.size()));
    for (int i = 1; i <= 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 34));
        p.drawRoundedRect(target.adjusted(-i, -i, i + 4, i + 6), 4 + i, 4 + i);
    }
    p.drawImage(target.topLeft(), popup);
}

// The transposer's row holding the example favourite, its third chord chosen.
REDerur::Transposer* withExampleRow(MainPage* window)
{
    REDerur::ChordsMainPage* page = currentPage(window);
    auto* transposer = page->findChild<REDerur::Transposer*>();
    transposer->favoritesMenu()->actions().last()->trigger();
    transposer->setCurrentIndex(2);
    page->setChord(transposer->chords().value(2).remove(QLatin1Char('\n')));
    settle();
    return transposer;
}

} // namespace

SlidePicture SlideScenes::picture(int slide)
{
    switch (slide) {
    case 0: return chooser();
    case 1: return rootAndQuality();
    case 2: return diagrams();
    case 3: return tablatureAndPhoto();
    case 4: return play();
    case 5: return transposer();
    case 6: return transposeMenu(false);
    default: return transposeMenu(true);
    }
}

// The chooser open under the menu bar, the mouse on the guitar.
SlidePicture SlideScenes::chooser()
{
    std::unique_ptr<MainPage> window = windowOn(QStringLiteral("BanjoItem"));
    QWidget* button = currentPage(window.get())->findChild<QPushButton*>(QStringLiteral("InstrumentsButton"));
    const QRectF buttonRect = rectIn(button, window.get());

    ItemsPanel* panel = window->itemsPanel();
    QPushButton* guitar = panel->findChild<QPushButton*>(QStringLiteral("GuitarItem"));
    panel->show();
    settle();
    hover(guitar);
    const QImage panelImage = grab(panel);
    const QPointF panelPos((window->width() - panel->width()) / 2.0, buttonRect.bottom() + 14);
    const QRectF guitarRect(panelPos + guitar->mapTo(panel, QPoint(0, 0)), QSizeF(guitar->size()));
    panel->hide();

    QImage image = grab(window.get());
    overlay(image, panelImage, panelPos);
    const QRectF panelRect(panelPos, QSizeF(panel->size()));
    return cropped(image, QRectF(0, 0, window->width(), panelRect.bottom() + 16), {pointerOn(guitarRect)}, {buttonRect});
}

// C 7 chosen on the guitar page: the root ringed, the mouse on the quality,
// the diagram under the buttons showing the chord.
SlidePicture SlideScenes::rootAndQuality()
{
    std::unique_ptr<MainPage> window = windowOn(QStringLiteral("GuitarItem"));
    REDerur::ChordsMainPage* page = currentPage(window.get());
    page->setChord(QStringLiteral("C7"));
    auto* panel = page->findChild<REDerur::ChordsButtonsPanel*>();
    auto* view = page->findChild<REDerur::ChordView*>();
    QPushButton* root = buttonWithText(panel, QStringLiteral("C"));
    QPushButton* quality = buttonWithText(panel, QStringLiteral("7"));
    hover(quality);
    const QImage image = grab(window.get());
    const QRectF rootRect = rectIn(root, window.get());
    const QRectF qualityRect = rectIn(quality, window.get());
    const QRectF diagram = rectIn(view->diagramView(), window.get());
    const QRectF area = rectIn(panel, window.get()).united(diagram);
    return cropped(image, QRectF(0, area.top() - 6, window->width(), area.height() + 12), {pointerOn(qualityRect)},
                   {rootRect});
}

// The diagrams of C on the guitar and on the piano, side by side.
SlidePicture SlideScenes::diagrams()
{
    QVector<QImage> parts;
    for (const char* item : {"GuitarItem", "PianoItem"}) {
        std::unique_ptr<MainPage> window = windowOn(QLatin1String(item));
        REDerur::ChordsMainPage* page = currentPage(window.get());
        page->setChord(QStringLiteral("C"));
        auto* view = page->findChild<REDerur::ChordView*>();
        const QImage image = grab(window.get());
        parts << image.copy(scaled(rectIn(view->diagramView(), window.get())).toAlignedRect());
    }
    const int gap = int(24 * ratio());
    QImage joined(parts[0].width() + gap + parts[1].width(), qMax(parts[0].height(), parts[1].height()),
                  QImage::Format_RGB32);
    joined.fill(QColor(40, 40, 42));
    QPainter p(&joined);
    p.drawImage(0, 0, parts[0]);
    p.drawImage(parts[0].width() + gap, 0, parts[1]);
    p.end();
    SlidePicture shown;
    shown.picture = joined;
    return shown;
}

// The banjo's C: diagram, tablature and photograph.
SlidePicture SlideScenes::tablatureAndPhoto()
{
    std::unique_ptr<MainPage> window = windowOn(QStringLiteral("BanjoItem"));
    REDerur::ChordsMainPage* page = currentPage(window.get());
    page->setChord(QStringLiteral("C"));
    auto* view = page->findChild<REDerur::ChordView*>();
    const QImage image = grab(window.get());
    const QRectF tab = rectIn(view->tabView(), window.get());
    const QRectF photo = rectIn(view->photoView(), window.get());
    return cropped(image, rectIn(view, window.get()).adjusted(-4, -4, 4, 4), {}, {tab, photo});
}

// The mouse on the play button of the guitar's G, the sound coming out.
SlidePicture SlideScenes::play()
{
    std::unique_ptr<MainPage> window = windowOn(QStringLiteral("GuitarItem"));
    REDerur::ChordsMainPage* page = currentPage(window.get());
    page->setChord(QStringLiteral("G"));
    auto* view = page->findChild<REDerur::ChordView*>();
    hover(view->playButton());
    const QImage image = grab(window.get());
    const QRectF button = rectIn(view->playButton(), window.get());
    const QRectF area = rectIn(view, window.get());
    const QRectF diagram = rectIn(view->diagramView(), window.get());
    return cropped(image, QRectF(area.left() - 4, area.top() - 4, diagram.right() + 8 - area.left(), area.height() + 8),
                   {pointerOn(button)}, {}, {QPointF(button.right() + 2, button.center().y())});
}

// The example row in the transposer, the mouse on its third chord, the sound switch ringed.
SlidePicture SlideScenes::transposer()
{
    std::unique_ptr<MainPage> window = windowOn(QStringLiteral("BanjoItem"));
    REDerur::Transposer* row = withExampleRow(window.get());
    const QImage image = grab(window.get());
    const QRectF tab = row->chordRow()->tabRect(2).translated(row->chordRow()->mapTo(window.get(), QPoint(0, 0)));
    const QRectF view = rectIn(currentPage(window.get())->findChild<REDerur::ChordView*>(), window.get());
    const QRectF area(0, view.top() - 4, window->width(), window->height() - view.top() + 4);
    return cropped(image, area, {pointerOn(tab)}, {rectIn(row->soundButton(), window.get())});
}

// The transpose menu or the favourites menu open over the row, the mouse on an entry.
SlidePicture SlideScenes::transposeMenu(bool favorites)
{
    std::unique_ptr<MainPage> window = windowOn(QStringLiteral("BanjoItem"));
    REDerur::Transposer* row = withExampleRow(window.get());
    QMenu* menu = favorites ? row->favoritesMenu() : row->transposeButton()->menu();
    QWidget* button = favorites ? static_cast<QWidget*>(menu->parent()) : row->transposeButton();
    const QRectF buttonRect = rectIn(button, window.get());

    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    settle();
    QAction* active = menu->actions().value(favorites ? menu->actions().size() - 1 : 1);
    menu->setActiveAction(active);
    const QImage menuImage = grab(menu);
    const QRectF activeRect = menu->actionGeometry(active);
    menu->hide();

    QImage image = grab(window.get());
    const QRectF view = rectIn(currentPage(window.get())->findChild<REDerur::ChordView*>(), window.get());
    const double left = favorites ? buttonRect.right() - menu->width() : buttonRect.left();
    const QPointF menuPos(qBound(0.0, left, double(window->width() - menu->width())),
                          buttonRect.top() - menu->height() - 6);
    overlay(image, menuImage, menuPos);
    const double top = qMin(menuPos.y() - 14, view.top() - 4);
    const QRectF area(0, top, window->width(), window->height() - top);
    // On an entry the pointer rests right of its text.
    const QRectF entry = activeRect.translated(menuPos);
    return cropped(image, area, {QPointF(entry.left() + entry.width() * 0.8, entry.center().y())}, {buttonRect});
}

/*
 * Lets the user cut a rectangle out of a frozen desktop picture. grabScreen takes the picture and
 * shows the window with a cross cursor, and paintEvent draws either the instruction box or the
 * selection being dragged. The mouse release crops the picture, closes the window and emits done.
 * slotSave then writes the crop as a timestamped PNG into the folder set by setupSaveLocation. The
 * picture source and the clock can be replaced by callers, and an application override cursor is
 * tracked so that it is removed exactly once.
 */
#include "ScreenCropper.h"

#include "WidgetStyle.h"
#include "MTools/FileWriter.h"
#include "Os/Os.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardPaths>

#include <cmath>

namespace QMWidgets {

ScreenCropper::ScreenCropper(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
    // Escape first closes the window through slotClose and then emits escaped, in the order the
    // two connections are made.
    auto* close = new QAction(QStringLiteral("Close"), this);
    close->setShortcut(Qt::Key_Escape);
    addAction(close);
    connect(close, &QAction::triggered, this, &ScreenCropper::slotClose);
    connect(close, &QAction::triggered, this, &ScreenCropper::escaped);
    // Known before the first save and before the help text first shows.
    ScreenCropper::setupSaveLocation();
}

ScreenCropper::~ScreenCropper()
{
    restoreCursor();
}

void ScreenCropper::setupSaveLocation()
{
    // value(0) gives an empty path when there is no desktop location, so the QFileInfo check runs
    // without indexing an empty list.
    const QStringList desktops = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation);
    const QFileInfo desktop(desktops.value(0));
    if (!desktops.isEmpty() && desktop.isDir() && desktop.isWritable()) {
        m_saveFolder = desktops.first();
        m_saveLocationText = tr("on Desktop");
    } else {
        // If the home location list is empty, QDir::homePath() is used instead.
        m_saveFolder = QStandardPaths::standardLocations(QStandardPaths::HomeLocation).value(0, QDir::homePath());
        m_saveLocationText = tr("in Home Location");
    }
}

void ScreenCropper::clearSaveLocation()
{
    m_saveFolder.clear();
    m_saveLocationText.clear();
}

void ScreenCropper::setHelpText(const QString& text)
{
    m_customHelpText = text;
}

void ScreenCropper::refreshShownPixmap()
{
    // Discards anything drawn over the shown copy by starting again from the grabbed picture.
    m_shownPixmap = m_screenPixmap;
}

void ScreenCropper::setShowMode(int mode)
{
    m_showMode = mode;
}

QPixmap ScreenCropper::croppedPixmap() const
{
    return m_cropResult;
}

QString ScreenCropper::helpText() const
{
    return tr("Select the area you want to crop.\n") + tr("The image file will be saved ") + m_saveLocationText
        + QStringLiteral("\n") + tr("Hold [ALT] to go, after screenshot is done, to its location\n")
        + tr("Press [ESC] to cancel this operation");
}

QString ScreenCropper::shortHelpText() const
{
    return tr("Select the area you want to crop. \n") + tr("(to cancel this operation press ESC button)");
}

QString ScreenCropper::saveFolder() const
{
    return m_saveFolder;
}

void ScreenCropper::setDesktopSource(const std::function<QPixmap()>& source)
{
    m_desktopSource = source;
}

void ScreenCropper::setClock(const std::function<QDateTime()>& clock)
{
    m_clock = clock;
}

QPixmap ScreenCropper::desktopPicture() const
{
    // The injected source is used when one is set; otherwise the real desktop is grabbed.
    return m_desktopSource ? m_desktopSource() : grabDesktop();
}

void ScreenCropper::overrideCursor(Qt::CursorShape shape)
{
    // Qt keeps override cursors on a stack. The flag keeps this window to one entry, so
    // restoreCursor pops only what this window pushed.
    if (m_cursorOverridden) {
        QApplication::changeOverrideCursor(QCursor(shape));
    } else {
        QApplication::setOverrideCursor(QCursor(shape));
        m_cursorOverridden = true;
    }
}

void ScreenCropper::restoreCursor()
{
    if (m_cursorOverridden) {
        QApplication::restoreOverrideCursor();
        m_cursorOverridden = false;
    }
}

void ScreenCropper::grabScreen()
{
    m_selecting = false;
    // The picture is taken before the window is shown or raised.
    m_screenPixmap = desktopPicture();
    // Show mode 0 is full screen, 1 is maximized, and any other value is a plain show.
    if (m_showMode == 0)
        showFullScreen();
    else if (m_showMode == 1)
        showMaximized();
    else
        show();
    raise();
    activateWindow();
    m_shownPixmap = m_screenPixmap;
    // repaint draws at once, so the frozen picture appears before any further events are handled.
    repaint();
    setFocus(Qt::OtherFocusReason);
    setCursor(Qt::CrossCursor);
    // The widget cursor and the application override cursor are both set to the cross.
    overrideCursor(Qt::CrossCursor);
}

void ScreenCropper::slotClose()
{
    // The cursor is restored before hiding, so a caller reacting to closed() sees the normal
    // cursor again.
    restoreCursor();
    m_selecting = false;
    if (m_showMode == 0)
        showFullScreen();
    else if (m_showMode == 1)
        showMaximized();
    else
        show();
    hide();
    emit closed();
}

void ScreenCropper::slotSave()
{
    // The clock is read once, so the folder, name and suffix all come from the same moment.
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTime();
    const QString stem =
        m_saveFolder + QStringLiteral("/ScreenShot_") + now.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    // Names go by the second: a second crop within it gets a number, not the first one's file.
    QString path = stem + QStringLiteral(".png");
    // If ScreenShot_X.png exists, the names tried are ScreenShot_X_2.png, then _3, and so on. The
    // loop stops at _9999 and uses that name.
    for (int n = 2; QFileInfo::exists(path) && n < 10000; ++n)
        path = stem + QLatin1Char('_') + QString::number(n) + QStringLiteral(".png");
    // saved() only once the picture is on disk.
    // Encoded in memory first: the picture writer leaks when its device fails.
    QByteArray png;
    QBuffer buffer(&png);
    QString error;
    // The checks short-circuit: nothing is encoded when there is no crop, and nothing is written
    // when encoding fails.
    if (m_cropResult.isNull() || !buffer.open(QIODevice::WriteOnly) || !m_cropResult.save(&buffer, "PNG")
        || !MTools::FileWriter::write(path, png, &error)) {
        const QString reason = m_cropResult.isNull() ? tr("there is no cropped picture") : error;
        const QString message = tr("Could not save the picture %1: %2").arg(QDir::toNativeSeparators(path), reason);
        qWarning("%s", qPrintable(message));
        emit saveFailed(message);
        return;
    }
    // The Alt key held at the mouse release, or a Return press, asks for the saved file to be
    // shown in the system file browser.
    if (m_goToLocation)
        Os::showInExplorer(path);
    emit saved();
}

void ScreenCropper::mousePressEvent(QMouseEvent* event)
{
    // Positions are kept in widget coordinates; the mouse release converts them to picture pixels.
    m_selectionStart = event->localPos().toPoint();
    m_selectionEnd = m_selectionStart;
    m_selecting = true;
    QFrame::mousePressEvent(event);
    repaint();
}

void ScreenCropper::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
    m_selectionEnd = event->localPos().toPoint();
    repaint();
}

void ScreenCropper::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->modifiers() & Qt::AltModifier)
        m_goToLocation = true;
    QFrame::mouseReleaseEvent(event);
    // The picture is in device pixels and the selection is in logical ones. With a scale of 2, a
    // drag from (10,10) to (50,30) crops from (20,20) to (100,60), which is 81 by 41 pixels.
    const qreal s = Os::scaleFactor();
    const QPoint a(int(s * m_selectionStart.x()), int(s * m_selectionStart.y()));
    const QPoint b(int(s * m_selectionEnd.x()), int(s * m_selectionEnd.y()));
    // Corners inclusive, whichever way the drag went.
    m_cropResult = m_screenPixmap.copy(QRect(a, b).normalized());
    // The window closes before the signals go out, so listeners get the crop with the desktop
    // already uncovered.
    slotClose();
    emit done(m_cropResult);
    emit done();
}

void ScreenCropper::keyPressEvent(QKeyEvent* event)
{
    QFrame::keyPressEvent(event);
    // Return also asks for the saved file's location to be opened.
    if (event->key() == Qt::Key_Return)
        m_goToLocation = true;
}

void ScreenCropper::drawInstructionBox(QPainter& p, int pixelSize, double widthDivisor)
{
    const QString text = m_customHelpText.isEmpty() ? helpText() : m_customHelpText;
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
    const QRect window = rect();
    // In a 1920 by 1080 window with a divisor of 3.7, dx is 518 and dy is 432. The smallest box is
    // then 884 by 216, and the room left inside a 4-pixel margin is 1912 by 1072.
    const int dy = int(height() / 2.5);
    const int dx = int(width() / widthDivisor);
    const QSize least(width() - 2 * dx, height() - 2 * dy);
    const QSize room = window.adjusted(4, 4, -4, -4).size();

    // The box keeps its place and size while the text fits; a longer text
    // first widens it, then makes it taller, both about the window's centre,
    // and only a text too large for the window gets a smaller font.
    QFont f = font();
    QSize box = least;
    int padding = 0;
    for (int size = pixelSize;; --size) {
        f.setPixelSize(size);
        const QFontMetrics metrics(f);
        // Half a line of padding goes around the text on each side.
        padding = metrics.height() / 2;
        QSize wanted;
        // Starting from the least width, the box grows in 16-pixel steps until the wrapped text
        // fits its height or the box reaches the window width.
        for (int boxWidth = qMin(least.width(), room.width());; boxWidth = qMin(boxWidth + 16, room.width())) {
            // The text width is kept at least 1, so very large padding never gives a zero or
            // negative wrapping width.
            const QRect needed = metrics.boundingRect(QRect(0, 0, qMax(1, boxWidth - 2 * padding), 0), flags, text);
            wanted = QSize(qMax(boxWidth, needed.width() + 2 * padding), qMax(least.height(), needed.height() + 2 * padding));
            if (wanted.height() <= least.height() || boxWidth >= room.width())
                break;
        }
        // Each pass shrinks the font by one pixel. At 8 pixels the last measure is used anyway and
        // clipped to the room.
        if ((wanted.width() <= room.width() && wanted.height() <= room.height()) || size <= 8) {
            box = wanted.boundedTo(room);
            break;
        }
    }
    QRect boxRect(QPoint(0, 0), box);
    boxRect.moveCenter(window.center());

    p.setFont(f);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(200, 200, 200), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(QColor(0, 0, 0, 180));
    // With RelativeSize, the corner radii are 5 percent of half the width and 20 percent of half
    // the height.
    p.drawRoundedRect(boxRect, 5, 20, Qt::RelativeSize);
    // A dark rim round the letters keeps the picture's lines, which show
    // through the box, from running through them. Never clipped: a text the
    // box cannot hold shows whole rather than cut off.
    const QRect textRect = boxRect.adjusted(padding, padding, -padding, -padding);
    p.setPen(QColor(0, 0, 0, 200));
    // The text is drawn four times, shifted one pixel diagonally each way, to make the dark rim;
    // the light text then goes on top.
    for (const QPoint& offset : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)})
        p.drawText(textRect.translated(offset), flags | Qt::TextDontClip, text);
    p.setPen(QColor(200, 200, 200));
    p.drawText(textRect, flags | Qt::TextDontClip, text);
}

void ScreenCropper::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPen border(QColor(255, 255, 255, 128), 7, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.setPen(border);
    p.setBrush(Qt::black);
    // Paints a black rectangle with the wide half-transparent border. The picture is then
    // stretched over the whole widget, and the border is drawn again on top.
    p.drawRect(QRect(QPoint(0, 0), QPoint(width(), height())));
    p.drawPixmap(QRect(0, 0, width(), height()), m_shownPixmap);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, width(), height());

    // While dragging, the selection replaces the instruction box. Once the button is released, the
    // instruction box returns.
    if (m_selecting) {
        p.setPen(QPen(QColor(210, 210, 210), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.setBrush(QColor(10, 10, 80, 100));
        p.drawRect(QRect(m_selectionStart, m_selectionEnd));
    } else {
        drawInstructionBox(p, 20, 3.7);
    }
}

void ScreenCropper::resizeEvent(QResizeEvent* event)
{
    // After a resize the shown copy starts again from the grabbed picture.
    m_shownPixmap = m_screenPixmap;
    QFrame::resizeEvent(event);
}

void ScreenCropper::closeEvent(QCloseEvent* event)
{
    // The window is reused for the next grab.
    event->ignore();
    // The close request is ignored, so the widget is neither closed nor deleted. The cursor is
    // restored and the window is hidden by hand instead.
    restoreCursor();
    hide();
}

void ScreenCropper::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void ScreenCropper::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // The save location is set up again, so its translated location text follows the new language.
    // The call is virtual, so a subclass's version runs.
    if (event->type() == QEvent::LanguageChange)
        setupSaveLocation();
}

} // namespace QMWidgets

/*
 * Lays out the colours of a fixed 6×8 table as flat 20×20 buttons, and hides itself after a pick
 * or when the pointer leaves. Each button keeps its colour only in its icon, which
 * slotColorChanged() reads back to emit colorChanged(). m_mouseInside follows enter and leave
 * events.
 */
#include "ColorWidgetPopup.h"

#include <QGridLayout>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>

namespace QMWidgets {

namespace {

const QRgb grid[ColorWidgetPopup::rows][ColorWidgetPopup::columns] = {
    {0xFFFFFF, 0xFFC0C0, 0xFFE0C0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xFFC0FF},
    {0xE0E0E0, 0xFF8080, 0xFFC080, 0xFFFF80, 0x80FF80, 0x80FFFF, 0x8080FF, 0xFF80FF},
    {0xC0C0C0, 0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF},
    {0x808080, 0xC00000, 0xC04000, 0xC0C000, 0x00C000, 0x00C0C0, 0x0000C0, 0xC000C0},
    {0x404040, 0x800000, 0x804000, 0x808000, 0x008000, 0x008080, 0x000080, 0x800080},
    {0x000000, 0x400000, 0x804040, 0x404000, 0x004000, 0x004040, 0x000040, 0x400040},
};

} // namespace

ColorWidgetPopup::ColorWidgetPopup(QWidget* parent, Qt::WindowFlags f)
    : QWidget(parent, f)
{
    // Replaces whatever flags the caller passed, so the widget always acts as a popup.
    setWindowFlags(Qt::Popup);
    setObjectName(QStringLiteral("ColorWidgetPopup"));
    setMinimumSize(30, 15);
    auto* layout = new QGridLayout;
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(2);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            layout->addWidget(createColorButton(gridColor(row, column)), row, column);
    }
    setLayout(layout);
}

// Row must lie in 0 to rows-1 and column in 0 to columns-1, since the table is indexed directly.
QColor ColorWidgetPopup::gridColor(int row, int column)
{
    return QColor(grid[row][column]);
}

QPushButton* ColorWidgetPopup::createColorButton(const QColor& color)
{
    QPixmap swatch(20, 20);
    swatch.fill(color);
    // Made without a parent; the popup takes ownership once the button is in the layout and the
    // layout is set, as the constructor does.
    auto* button = new QPushButton;
    button->setFixedSize(20, 20);
    button->setIcon(QIcon(swatch));
    button->setFlat(true);
    connect(button, &QPushButton::clicked, this, &ColorWidgetPopup::slotColorChanged);
    return button;
}

bool ColorWidgetPopup::isMouseInside() const
{
    return m_mouseInside;
}

void ColorWidgetPopup::slotColorChanged()
{
    // The button keeps no colour of its own: it is read back from its icon.
    if (auto* button = qobject_cast<QPushButton*>(sender())) {
        // Pixel (0, 0) is enough because the whole swatch was filled with one colour.
        const QImage image = button->icon().pixmap(20, 20, QIcon::Normal, QIcon::Off).toImage();
        emit colorChanged(image.pixelColor(0, 0));
    }
    m_mouseInside = false;
    hide();
}

void ColorWidgetPopup::enterEvent(QEvent* event)
{
    m_mouseInside = true;
    QWidget::enterEvent(event);
}

void ColorWidgetPopup::leaveEvent(QEvent* event)
{
    m_mouseInside = false;
    hide();
    QWidget::leaveEvent(event);
}

} // namespace QMWidgets

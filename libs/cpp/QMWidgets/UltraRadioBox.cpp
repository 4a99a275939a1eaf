/*
 * Shows the chosen option as its picture with a small arrow, and lists the options in a frameless
 * popup window below it. Each option button is paired with a push button carrying its text. A
 * click on either goes through slotButtonClicked to selectButton, which hides the chosen pair from
 * the popup, grabs the pictures the box paints and closes the popup. A press on the box itself
 * toggles the popup.
 */
#include "UltraRadioBox.h"

#include "UltraRadioBoxPopup.h"
#include "WidgetStyle.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace QMWidgets {

UltraRadioBox::UltraRadioBox(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    setAttribute(Qt::WA_MouseTracking, true);
    // A separate frameless window parented to the box, so it is destroyed with the box yet placed
    // in screen coordinates.
    m_popup = new UltraRadioBoxPopup(this, Qt::Window | Qt::FramelessWindowHint);
    m_popup->hide();
    m_popup->setWindowOpacity(0.6);
    m_popupLayout = new QVBoxLayout;
    m_popupLayout->setContentsMargins(0, 0, 0, 0);
    m_popupLayout->setSpacing(0);
    m_popup->setLayout(m_popupLayout);
}

void UltraRadioBox::addButton(QAbstractButton* button, const QString& text)
{
    auto* textButton = new QPushButton;
    // The map lets selection and visibility changes reach the text that belongs to each option.
    m_textButtons.insert(button, textButton);
    textButton->setText(text);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    row->addWidget(button);
    row->addWidget(textButton);
    button->setCheckable(true);
    button->setChecked(false);
    stylePushButton(textButton);
    // A click on the text acts as a click on the option.
    connect(textButton, &QPushButton::clicked, button, &QAbstractButton::click);
    m_popupLayout->addLayout(row);
    // The box takes the size of the last option added and shows that option's picture until a
    // selection is made.
    setFixedSize(button->size());
    connect(button, &QAbstractButton::clicked, this, &UltraRadioBox::slotButtonClicked);
    m_shownPixmap = button->grab(QRect(0, 0, button->width(), button->height()));
    repaint();
}

void UltraRadioBox::selectButton(QAbstractButton* button)
{
    m_currentButton = button;
    // findChildren is recursive, so this also reaches the text buttons in the popup; they have no
    // entry in the map and are just unchecked and shown.
    const QList<QAbstractButton*> buttons = findChildren<QAbstractButton*>();
    for (QAbstractButton* b : buttons) {
        b->setChecked(false);
        b->setVisible(true);
        if (QPushButton* textButton = m_textButtons.value(b))
            textButton->setVisible(true);
    }
    // Grabbed before the option is checked, so hovering shows its unchecked look and leaving shows
    // the checked look grabbed below.
    m_hoverPixmap = button->grab(button->rect());
    button->setChecked(true);
    // The chosen option leaves the popup, which lists only the others, and its text becomes the
    // box's tooltip.
    button->setVisible(false);
    if (QPushButton* textButton = m_textButtons.value(button)) {
        textButton->setVisible(false);
        setToolTip(textButton->text());
    }
    m_popup->hide();
    m_shownPixmap = button->grab(button->rect());
    m_normalPixmap = m_shownPixmap;
    repaint();
}

void UltraRadioBox::slotButtonClicked()
{
    // Only a call through a signal has a sender; a direct call returns here without selecting
    // anything.
    auto* clicked = qobject_cast<QAbstractButton*>(sender());
    if (!clicked)
        return;
    selectButton(clicked);
    emit buttonClicked();
}

void UltraRadioBox::slotFocusChanged(QWidget*, QWidget*)
{
}

void UltraRadioBox::setButtonVisible(QAbstractButton* button, bool visible)
{
    button->setVisible(visible);
    if (QPushButton* textButton = m_textButtons.value(button))
        textButton->setVisible(visible);
}

QAbstractButton* UltraRadioBox::currentButton() const
{
    return m_currentButton;
}

void UltraRadioBox::setPopupOpacity(const float& opacity)
{
    m_popup->setWindowOpacity(opacity);
}

void UltraRadioBox::hidePopup()
{
    m_popup->hide();
}

void UltraRadioBox::mousePressEvent(QMouseEvent* event)
{
    // Placed just below the box with left edges aligned; each press shows the popup if it is
    // hidden and hides it if it is shown.
    m_popup->move(mapToGlobal(QPoint(0, 0)) + QPoint(0, height()));
    m_popup->raise();
    m_popup->setVisible(m_popup->isHidden());
    // Overrides whatever setPopupOpacity set, on every press.
    m_popup->setWindowOpacity(transparencyOpacity(QStringLiteral("UltraRadioPopups")));
    QWidget::mousePressEvent(event);
    emit actionPerformed();
}

void UltraRadioBox::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
}

void UltraRadioBox::enterEvent(QEvent* event)
{
    // Before any selection the hover and normal pictures are not yet grabbed, so nothing is
    // swapped.
    if (m_currentButton) {
        m_shownPixmap = m_hoverPixmap;
        repaint();
    }
    QWidget::enterEvent(event);
}

void UltraRadioBox::leaveEvent(QEvent* event)
{
    if (m_currentButton) {
        m_shownPixmap = m_normalPixmap;
        repaint();
    }
    QWidget::leaveEvent(event);
}

void UltraRadioBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(QRect(0, 0, width(), height()), m_shownPixmap);
    p.setBrush(Qt::white);
    // A white triangle 8 wide and 4 high, its right tip 2 pixels from the right edge and its top
    // edge 8 pixels above the bottom.
    p.translate(width() - 10, height() - 8);
    const QPoint arrow[3] = {QPoint(0, 0), QPoint(8, 0), QPoint(4, 4)};
    p.drawPolygon(arrow, 3);
}

} // namespace QMWidgets

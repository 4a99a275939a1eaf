/*
 * Combines an address field with two small buttons. The buttons are enabled together only while
 * the whole text matches `MTools::emailRegExp()`. Clicking a button re-emits the current text as
 * `sendECard` or `sendEmail`, and the owner acts on it. Every text change of the line edit is
 * passed on as `textChanged`, and the button state is re-checked after it.
 */
#include "EmailEdit.h"

#include "MTools/Utilities.h"
#include "WidgetStyle.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace QMWidgets {

namespace {

// Buttons start disabled, so an empty field offers nothing to click. They get a parent only when
// added to the layout.
QPushButton* smallButton(const QString& name, const QString& toolTip)
{
    auto* button = new QPushButton;
    setObjectNameAndToolTip(button, name, toolTip);
    button->setFixedSize(24, 24);
    button->setFlat(true);
    button->setEnabled(false);
    return button;
}

} // namespace

EmailEdit::EmailEdit(QWidget* parent)
    : QWidget(parent)
{
    m_lineEdit = new QLineEdit;
    m_eCardButton = smallButton(QStringLiteral("CardEditButton"), tr("Send an ecard"));
    m_emailButton = smallButton(QStringLiteral("EmailEditButton"), tr("Send an email"));

    connect(m_lineEdit, &QLineEdit::textChanged, this, &EmailEdit::slotTextChanged);
    connect(m_eCardButton, &QPushButton::clicked, this, &EmailEdit::slotSendECard);
    connect(m_emailButton, &QPushButton::clicked, this, &EmailEdit::slotSendEmail);

    // Given `this`, the layout installs itself on the widget and takes the children added to it.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_lineEdit);
    layout->addWidget(m_eCardButton);
    layout->addWidget(m_emailButton);
}

void EmailEdit::setText(const QString& t)
{
    m_lineEdit->setText(t);
    // The buttons are checked here directly, so they match the new text when `setText` returns.
    updateButtons();
}

QString EmailEdit::text() const
{
    return m_lineEdit->text();
}

QLineEdit* EmailEdit::lineEdit() const
{
    return m_lineEdit;
}

QPushButton* EmailEdit::eCardButton() const
{
    return m_eCardButton;
}

QPushButton* EmailEdit::emailButton() const
{
    return m_emailButton;
}

void EmailEdit::slotSendEmail()
{
    emit sendEmail(text());
}

void EmailEdit::slotSendECard()
{
    emit sendECard(text());
}

void EmailEdit::slotTextChanged()
{
    // `textChanged` is emitted before the buttons are updated, so its receivers still see the
    // state for the previous text.
    emit textChanged(text());
    updateButtons();
}

void EmailEdit::updateButtons()
{
    // `exactMatch` needs the whole text to match, so an address with a trailing space leaves both
    // buttons disabled.
    const bool valid = MTools::emailRegExp().exactMatch(text());
    m_eCardButton->setEnabled(valid);
    m_emailButton->setEnabled(valid);
}

} // namespace QMWidgets

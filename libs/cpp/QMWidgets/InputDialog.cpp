/*
 * Holds a spin box and a line edit as two pages of a stacked widget and shows the one that matches
 * the input mode, with Ok and Cancel below. getText and getInt each build a dialog in mode 1 or 0,
 * fill the field and run it modally. They then read the field back and delete the dialog before
 * returning. On small screens the buttons are stacked vertically.
 */
#include "InputDialog.h"

#include "App.h"
#include "WidgetStyle.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

namespace QMWidgets {

InputDialog::InputDialog(const QString& labelText, QWidget* parent, Qt::WindowFlags flags, int extra, int inputMode)
    : QDialog(parent)
{
    Q_UNUSED(flags)
    Q_UNUSED(extra)
    setObjectName(QStringLiteral("InputDialog"));

    // The page order sets the mode numbers: index 0 is the spin box and index 1 is the line edit,
    // as setInputMode expects.
    m_pages = new QStackedWidget;
    m_intEdit = new QSpinBox;
    m_textEdit = new QLineEdit;
    m_textEdit->setFixedHeight(32);
    m_pages->addWidget(m_intEdit);
    m_pages->addWidget(m_textEdit);

    // This call must come after both pages have been added, because it selects a page by index.
    setInputMode(inputMode);

    m_okButton = new QPushButton(tr("Ok"));
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"));
    stylePushButton(m_okButton);
    stylePushButton(m_cancelButton);
    connect(m_okButton, &QPushButton::clicked, this, &InputDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &InputDialog::reject);

    const App* app = App::instance();
    // Without an App the buttons are laid out side by side.
    auto* buttons = new QBoxLayout(app && app->isSmallScreen() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto* input = new QVBoxLayout;
    input->addWidget(new QLabel(labelText));
    input->addWidget(m_pages);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(7);
    layout->addLayout(input);
    layout->addLayout(buttons);
}

// Any mode is stored, but only 0 and 1 switch the page. Mode 2, for example, is reported by
// inputMode() while the page stays as it was.
void InputDialog::setInputMode(int mode)
{
    m_mode = mode;
    if (mode != 0 && mode != 1)
        return;
    m_pages->setCurrentIndex(mode);
    m_pages->currentWidget()->setFocus(Qt::OtherFocusReason);
}

int InputDialog::inputMode() const
{
    return m_mode;
}

QSpinBox* InputDialog::spinBox() const
{
    return m_intEdit;
}

QLineEdit* InputDialog::lineEdit() const
{
    return m_textEdit;
}

QString InputDialog::getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode echo,
    const QString& text, bool* ok, Qt::WindowFlags flags)
{
    auto* dialog = new InputDialog(label, parent, flags, 1, 1);
    dialog->setWindowTitle(title);
    dialog->m_textEdit->setEchoMode(echo);
    dialog->m_textEdit->setText(text);
    dialog->m_textEdit->setFocus(Qt::OtherFocusReason);
    const int r = dialog->exec();
    // exec returns 1 (Accepted) only for Ok; Cancel or closing the dialog gives 0.
    if (ok)
        *ok = r == 1;
    // The text is read before the dialog is deleted; it is kept even after Cancel.
    const QString result = dialog->m_textEdit->text();
    delete dialog;
    return result;
}

int InputDialog::getInt(QWidget* parent, const QString& title, const QString& label, int value, int min, int max,
    int step, bool* ok, Qt::WindowFlags flags)
{
    // The spin box keeps its default step of 1.
    Q_UNUSED(step)
    auto* dialog = new InputDialog(label, parent, flags, 1, 0);
    dialog->setWindowTitle(title);
    // The range is set before the value, so the value is clamped against the caller's bounds. Set
    // first, 500 would be clamped to the spin box's default maximum of 99.
    dialog->m_intEdit->setRange(min, max);
    dialog->m_intEdit->setValue(value);
    const int r = dialog->exec();
    if (ok)
        *ok = r == 1;
    const int result = dialog->m_intEdit->value();
    delete dialog;
    return result;
}

void InputDialog::accept()
{
    QDialog::accept();
}

void InputDialog::reject()
{
    QDialog::reject();
}

} // namespace QMWidgets

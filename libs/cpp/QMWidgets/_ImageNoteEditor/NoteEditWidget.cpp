/*
 * Builds the note box: the text edit on top and, below it, a row with Accept and Cancel at the
 * left and the two size buttons pushed to the right. Clicks on Accept and Cancel are forwarded as
 * okClicked and cancelClicked. The size buttons change the point size of all the text by 5.
 * hideAll and showAll hide or show the box together with its text edit and its Accept and Cancel
 * buttons. The constructor also points the application's save folder at the user folder.
 */
#include "NoteEditWidget.h"

#include "NoteEditorPictures.h"
#include "QMWidgets/App.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTextEdit>

namespace QMWidgets {

namespace {

QPushButton* iconButton(const QString& name, const QString& toolTip)
{
    // The button is created without a parent; the layout reparents it to the box when it is added.
    QPushButton* button = new QPushButton;
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setFlat(true);
    // The icon is found by the object name, so "NoteEditWidgetAccept" loads
    // ":/NoteEditWidgetAccept.png".
    button->setIcon(noteEditorIcon(name));
    button->setIconSize(QSize(20, 20));
    return button;
}

} // namespace

NoteEditWidget::NoteEditWidget(QWidget* parent)
    : QWidget(parent)
{
    App* app = App::instance();
    // With no App instance, the save folder is left untouched.
    if (app)
        app->setSaveDir(app->userDir(true));

    setObjectName(QStringLiteral("NoteEditWidget"));
    // A style sheet may frame the box: the text edit's own sheet leaves it none.
    setAttribute(Qt::WA_StyledBackground, true);
    m_accept = iconButton(QStringLiteral("NoteEditWidgetAccept"), tr("Accept"));
    m_cancel = iconButton(QStringLiteral("NoteEditWidgetReject"), tr("Cancel"));
    QPushButton* increase = iconButton(QStringLiteral("NoteEditWidgetInc"), tr("Increase"));
    QPushButton* decrease = iconButton(QStringLiteral("NoteEditWidgetDec"), tr("Decrease"));
    m_textEdit = new QTextEdit;
    // The picture under the box shows through the text.
    m_textEdit->setAttribute(Qt::WA_TranslucentBackground);

    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_textEdit);
    QHBoxLayout* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_accept);
    row->addWidget(m_cancel);
    // The stretch takes the free width, keeping the size buttons at the right edge.
    row->addStretch(1);
    row->addWidget(increase);
    row->addWidget(decrease);
    layout->addLayout(row);

    connect(increase, &QPushButton::clicked, this, &NoteEditWidget::slotIncrease);
    connect(decrease, &QPushButton::clicked, this, &NoteEditWidget::slotDecrease);
    connect(m_cancel, &QPushButton::clicked, this, &NoteEditWidget::cancelClicked);
    connect(m_accept, &QPushButton::clicked, this, &NoteEditWidget::okClicked);
}

void NoteEditWidget::hideAll()
{
    hide();
    m_textEdit->hide();
    m_accept->hide();
    m_cancel->hide();
}

void NoteEditWidget::showAll()
{
    show();
    m_textEdit->show();
    m_accept->show();
    m_cancel->show();
    // Typing goes straight into the note.
    m_textEdit->setFocus();
}

QTextEdit* NoteEditWidget::textEdit() const
{
    return m_textEdit;
}

qreal NoteEditWidget::fontPointSize() const
{
    return m_textEdit->currentFont().pointSizeF();
}

void NoteEditWidget::slotIncrease()
{
    changeSize(5);
}

void NoteEditWidget::slotDecrease()
{
    changeSize(-5);
}

void NoteEditWidget::changeSize(qreal step)
{
    // The size is applied to the selection, so all the text grows or shrinks. The new size comes
    // from the font at the cursor: for example, 12 becomes 17 with a step of 5.
    m_textEdit->selectAll();
    m_textEdit->setFontPointSize(m_textEdit->currentFont().pointSizeF() + step);
}

} // namespace QMWidgets

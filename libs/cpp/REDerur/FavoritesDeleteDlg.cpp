/*
 * Builds the delete dialog: a name list above a Delete button that accepts and a Cancel button
 * that rejects, stacked on small screens and side by side otherwise. Names go in at the top. On
 * each show the first row is selected and Cancel takes focus, so selectedName has a value whenever
 * the list is not empty.
 */
#include "FavoritesDeleteDlg.h"

#include "QMWidgets/App.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace REDerur {

FavoritesDeleteDlg::FavoritesDeleteDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Delete the chords"));
    setObjectName(QStringLiteral("Dialog"));
    setMinimumWidth(400);
    setMinimumHeight(300);

    // The list gets no parent here; setLayout at the end of the constructor reparents it to the
    // dialog.
    m_nameList = new QListWidget(nullptr);
    m_nameList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_cancelButton = new QPushButton(tr("&Cancel"));
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    QPushButton* deleteButton = new QPushButton(tr("&Delete"));
    connect(deleteButton, &QPushButton::clicked, this, &QDialog::accept);

    m_cancelButton->setFlat(true);
    m_cancelButton->setObjectName(QStringLiteral("PushButton"));
    m_cancelButton->setFixedHeight(32);
    deleteButton->setFlat(true);
    deleteButton->setObjectName(QStringLiteral("DeleteButton"));
    deleteButton->setFixedHeight(32);

    // The cast gives both branches of the conditional one type, since they create different layout
    // classes.
    QBoxLayout* buttons = QMWidgets::App::instance()->isSmallScreen() ? static_cast<QBoxLayout*>(new QVBoxLayout)
                                                                      : new QHBoxLayout;
    buttons->addWidget(deleteButton);
    buttons->addWidget(m_cancelButton);

    QVBoxLayout* box = new QVBoxLayout;
    box->addWidget(m_nameList);
    box->addLayout(buttons);
    setLayout(box);
}

QString FavoritesDeleteDlg::selectedName() const
{
    const QListWidgetItem* item = m_nameList->currentItem();
    return item ? item->text() : QString();
}

void FavoritesDeleteDlg::addName(const QString& name)
{
    // Always row 0, so names added one after another show in reverse order.
    m_nameList->insertItem(0, name);
}

void FavoritesDeleteDlg::clearNames()
{
    m_nameList->clear();
}

QListWidget* FavoritesDeleteDlg::nameList() const
{
    return m_nameList;
}

QPushButton* FavoritesDeleteDlg::cancelButton() const
{
    return m_cancelButton;
}

void FavoritesDeleteDlg::showEvent(QShowEvent* event)
{
    if (m_nameList->count() > 0)
        m_nameList->setCurrentRow(0);
    m_cancelButton->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

} // namespace REDerur

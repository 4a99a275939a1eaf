/*
 * Builds a modal chooser of seven flat, checkable 64 by 64 buttons, each above a centred caption,
 * in rows of three, three and one, with a Cancel button under them. The buttons sit in one
 * exclusive group, and the first starts checked. A click on any of them emits itemChanged with the
 * checked button's object name and then accepts the dialog. Cancel rejects the dialog without
 * emitting anything.
 */
#include "ItemsPanel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ItemsPanel::ItemsPanel(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ItemsPanelDlg"));

    m_cancelButton = new QPushButton(tr("Cancel"));
    m_cancelButton->setFlat(true);
    m_cancelButton->setObjectName(QStringLiteral("PushButton"));
    // Closes through reject, so itemChanged is not emitted.
    connect(m_cancelButton, &QPushButton::clicked, this, &ItemsPanel::reject);

    // Reading order: three rows of three, three and one.
    const QString names[7] = {
        QStringLiteral("BanjoItem"), QStringLiteral("BalalaikaItem"), QStringLiteral("PianoItem"),
        QStringLiteral("UkuleleItem"), QStringLiteral("GuitarItem"), QStringLiteral("BassItem"),
        QStringLiteral("MandolinItem"),
    };
    const QString captions[7] = {tr("Banjo"), tr("Balalaika"), tr("Piano"), tr("Ukulele"),
                                 tr("Guitar"), tr("Bass"), tr("Mandolin")};
    QPushButton* buttons[7];
    // names, captions, buttons and cells are matched by index, so entry i of each belongs to the
    // same instrument.
    for (int i = 0; i < 7; ++i) {
        buttons[i] = new QPushButton;
        createItemButton(buttons[i], names[i]);
    }

    m_items = new QButtonGroup(this);
    m_items->setExclusive(true);
    for (QPushButton* button : buttons)
        m_items->addButton(button);
    // With this the group has a checked button before any click.
    buttons[0]->setChecked(true);
    // QOverload picks the overload of buttonClicked that passes the button.
    connect(m_items, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this, &ItemsPanel::slotItemClicked);

    QBoxLayout* cells[7];
    for (int i = 0; i < 7; ++i) {
        QLabel* label = new QLabel(captions[i]);
        createItemLabel(label);
        cells[i] = createItemLayout(buttons[i], label);
    }

    QHBoxLayout* rows[3];
    for (QHBoxLayout*& row : rows) {
        row = new QHBoxLayout;
        row->setContentsMargins(3, 3, 3, 3);
        row->setSpacing(3);
    }
    // i / 3 puts cells 0 to 2 in row 0 and cells 3 to 5 in row 1; for example i = 4 goes to row 1.
    // A stretch follows every cell.
    for (int i = 0; i < 6; ++i) {
        rows[i / 3]->addLayout(cells[i]);
        rows[i / 3]->addStretch(1);
    }
    // Equal stretches on both sides centre the seventh cell in the third row.
    rows[2]->addStretch(1);
    rows[2]->addLayout(cells[6]);
    rows[2]->addStretch(1);

    QVBoxLayout* box = new QVBoxLayout;
    box->setContentsMargins(2, 2, 2, 2);
    box->setSpacing(2);
    for (QHBoxLayout* row : rows)
        box->addLayout(row);
    box->addSpacing(5);
    box->addWidget(m_cancelButton);
    setLayout(box);
}

void ItemsPanel::createItemButton(QPushButton* button, const QString& objectName)
{
    button->setFlat(true);
    button->setFixedSize(64, 64);
    button->setObjectName(objectName);
    button->setCheckable(true);
}

void ItemsPanel::createItemLabel(QLabel* label)
{
    label->setObjectName(QStringLiteral("SimpleText"));
    label->setAlignment(Qt::AlignCenter);
}

QBoxLayout* ItemsPanel::createItemLayout(QPushButton* button, QLabel* label)
{
    QVBoxLayout* cell = new QVBoxLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    cell->setSpacing(0);
    cell->addWidget(button);
    cell->addWidget(label);
    return cell;
}

void ItemsPanel::slotItemClicked()
{
    // If no button is checked, nothing is emitted, but the dialog still accepts.
    if (QAbstractButton* checked = m_items->checkedButton())
        emit itemChanged(checked->objectName());
    accept();
}

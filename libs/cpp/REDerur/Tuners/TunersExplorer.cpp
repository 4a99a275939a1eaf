/*
 * Lays out the instrument chooser: a header of its own over a grid of checkable buttons, each
 * re-emitting one instrument signal. A constant table gives every button its name, caption, grid
 * cell and signal. One button is checked at a time, and the header's repeat switch is relayed as
 * the explorer's own repeatModeChangedTo.
 */
#include "TunersExplorer.h"

#include "TunersCommonPanel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace REDerur {

TunersExplorer::TunersExplorer(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("TunersExplorer"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    TunersCommonPanel* header = new TunersCommonPanel(nullptr);
    connect(header, &TunersCommonPanel::repeatModeChangedTo, this, &TunersExplorer::repeatModeChangedTo);

    // In the order of construction; the grid places them column by column.
    const struct {
        const char* name;
        const char* caption;
        int row;
        int column;
        // A pointer to one of this class's signals; clicked(bool) can connect to it because Qt
        // drops the extra signal argument.
        void (TunersExplorer::*signal)();
    } instruments[] = {
        {"ViolinButton", QT_TR_NOOP("<center>Violin</center>"), 0, 1, &TunersExplorer::showViolin},
        {"ViolaButton", QT_TR_NOOP("<center>Viola</center>"), 2, 1, &TunersExplorer::showViola},
        {"CelloButton", QT_TR_NOOP("<center>Cello</center>"), 4, 1, &TunersExplorer::showCello},
        {"DoubleBassButton", QT_TR_NOOP("<center>DoubleBass</center>"), 6, 1, &TunersExplorer::showDoubleBass},
        {"GuitarButton", QT_TR_NOOP("<center>Guitar</center>"), 0, 0, &TunersExplorer::showGuitar},
        {"BassGuitarButton", QT_TR_NOOP("<center>BassGuitar</center>"), 2, 0, &TunersExplorer::showBassGuitar},
        {"UkuleleButton", QT_TR_NOOP("<center>Ukulele</center>"), 4, 0, &TunersExplorer::showUkulele},
        {"BanjoButton", QT_TR_NOOP("<center>Banjo</center>"), 6, 0, &TunersExplorer::showBanjo},
        {"MandolinButton", QT_TR_NOOP("<center>Mandolin</center>"), 0, 2, &TunersExplorer::showMandolin},
        {"BalalaikaButton", QT_TR_NOOP("<center>Balalaika</center>"), 2, 2, &TunersExplorer::showBalalaika},
        {"DombraButton", QT_TR_NOOP("<center>Dombra</center>"), 4, 2, &TunersExplorer::showDombra},
    };
    constexpr int kCount = sizeof instruments / sizeof instruments[0];

    QButtonGroup* group = new QButtonGroup(this);
    // Exclusive: checking one button unchecks the previous one, so exactly one stays checked once
    // the initial check below is made.
    group->setExclusive(true);
    QPushButton* buttons[kCount];
    for (int i = 0; i < kCount; ++i) {
        QPushButton* button = new QPushButton;
        button->setFixedSize(92, 92);
        button->setFlat(true);
        button->setCheckable(true);
        button->setObjectName(QLatin1String(instruments[i].name));
        group->addButton(button);
        connect(button, &QPushButton::clicked, this, instruments[i].signal);
        buttons[i] = button;
    }
    // Index 4 is the guitar, the page the main window shows first.
    buttons[4]->setChecked(true);

    QGridLayout* grid = new QGridLayout;
    grid->setContentsMargins(15, 15, 15, 15);
    // Each button sits on an even row with its caption on the row below. Column 0 holds guitar,
    // bass guitar, ukulele and banjo on rows 0 to 7; column 2 holds only three buttons, leaving
    // its rows 6 and 7 empty.
    for (int column = 0; column < 3; ++column) {
        for (int i = 0; i < kCount; ++i) {
            if (instruments[i].column != column)
                continue;
            grid->addWidget(buttons[i], instruments[i].row, column);
            // tr() translates here the captions that QT_TR_NOOP only marked in the table.
            grid->addWidget(new QLabel(tr(instruments[i].caption)), instruments[i].row + 1, column);
        }
    }

    QVBoxLayout* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(header);
    column->addStretch(1);
    column->addLayout(grid);
    setLayout(column);
}

} // namespace REDerur

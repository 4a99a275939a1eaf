#include "BassGuitarTuner.h"

#include "ModesPanel.h"
#include "TuneButton.h"
#include "TunerInstrument.h"

#include <QMenu>
#include <QPushButton>

namespace REDerur {

BassGuitarTuner::BassGuitarTuner(QWidget* parent)
    : TunerBasePage(parent)
{
    static const TunerInstrument instrument{
        QStringLiteral(":/BassGuitar.jpg"),
        {QStringLiteral("B0"), QStringLiteral("E1"), QStringLiteral("A1"), QStringLiteral("D2"), QStringLiteral("G2")},
        QStringLiteral("bassguitar"),
        {{{19, 20, 21, 23, 24},
          {16, 17, 18, 19, 20},
          {20, 21, 22, 23, 24},
          {17, 18, 19, 20, 21},
          {16, 17, 18, 19, 20}}},
        {QStringLiteral("Bass_guitar"), QStringLiteral("Guitare_basse"), QStringLiteral("E-Bass")}};
    setUpInstrument(instrument);

    // Four strings at first; the low B is wired like the others.
    button(0)->hide();
    QPushButton* modes = modesPanel()->modesButton();
    modes->show();
    QMenu* menu = new QMenu(modes);
    menu->addAction(tr("5 Strings"), this, &BassGuitarTuner::slot5Strings);
    menu->addAction(tr("4 Strings"), this, &BassGuitarTuner::slot4Strings);
    modes->setMenu(menu);
}

void BassGuitarTuner::slot5Strings()
{
    button(0)->show();
}

void BassGuitarTuner::slot4Strings()
{
    // A hidden string must not go on sounding in repeat mode.
    button(0)->setChecked(false);
    button(0)->hide();
}

} // namespace REDerur

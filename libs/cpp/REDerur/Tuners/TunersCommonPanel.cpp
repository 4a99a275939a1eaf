/*
 * Builds the tuners' header row and keeps two application settings in step with it. The
 * constructor wires the repeat button, fills the pitch menu with ten fixed pitches and the
 * application menu, then restores the pitch text and repeat state from stored values. Each pitch
 * slot funnels into setPitch(), which updates the label and writes "Pitch"; storedPitch() is its
 * reader, also used by the pages each time they play a tone. Repeat clicks are re-emitted as
 * repeatModeChangedTo() and written to "Repeat".
 */
#include "TunersCommonPanel.h"

#include "QMWidgets/AboutDialog.h"
#include "QMWidgets/App.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace REDerur {

// The buttons are made without a parent; setLayout() at the end makes this panel their parent.
TunersCommonPanel::TunersCommonPanel(QWidget* parent)
    : QFrame(parent)
    , m_row(new QHBoxLayout)
    , m_pitchButton(new QPushButton(tr("Pitch")))
    , m_repeatButton(new QPushButton(tr("Repeat")))
    , m_appButton(new QPushButton(tr("App")))
{
    setObjectName(QStringLiteral("TunersCommonPanel"));
    m_repeatButton->setCheckable(true);
    m_repeatButton->setChecked(false);
    for (QPushButton* button : {m_pitchButton, m_repeatButton, m_appButton}) {
        button->setFlat(true);
        button->setObjectName(QStringLiteral("PanelButton"));
    }
    m_pitchButton->setMinimumHeight(32);
    m_appButton->setMinimumHeight(32);
    // Connected to clicked, not toggled: only user clicks reach slotRepeatModeChanged, so
    // restoring the check state at the end neither emits repeatModeChangedTo nor rewrites
    // "Repeat".
    connect(m_repeatButton, &QPushButton::clicked, this, &TunersCommonPanel::slotRepeatModeChanged);

    // Each menu is parented to its button, which deletes it; each action calls a slot that passes
    // one fixed value to setPitch().
    QMenu* pitchMenu = new QMenu(m_pitchButton);
    pitchMenu->addAction(tr("A4:415Hz (Baroque Pitch)"), this, &TunersCommonPanel::slotSetPitch415);
    pitchMenu->addAction(tr("A4:430Hz (Scintific Pitch)"), this, &TunersCommonPanel::slotSetPitch430);
    pitchMenu->addAction(tr("A4:435Hz (France1859 Pitch)"), this, &TunersCommonPanel::slotSetPitch435);
    pitchMenu->addAction(tr("A4:439Hz (New Philarmonic Pitch)"), this, &TunersCommonPanel::slotSetPitch439);
    pitchMenu->addAction(tr("A4:440Hz (Concert Pitch)"), this, &TunersCommonPanel::slotSetPitch440);
    pitchMenu->addAction(tr("A4:442Hz (Boston Symphony Orchestra Pitch)"), this, &TunersCommonPanel::slotSetPitch442);
    pitchMenu->addAction(tr("A4:443Hz (New Berliner Philharmonic Pitch)"), this, &TunersCommonPanel::slotSetPitch443);
    pitchMenu->addAction(tr("A4:445Hz (Old Berliner Philharmonic Pitch)"), this, &TunersCommonPanel::slotSetPitch445);
    pitchMenu->addAction(tr("A4:452Hz (Old Philarmonic Pitch)"), this, &TunersCommonPanel::slotSetPitch452);
    pitchMenu->addAction(tr("A4:460Hz (Renaissance Pitch)"), this, &TunersCommonPanel::slotSetPitch460);
    m_pitchButton->setMenu(pitchMenu);

    // The application object's own slots, connected by name.
    QMWidgets::App* app = QMWidgets::App::instance();
    // Connections made by name are resolved at run time, so a slot the application object lacks
    // shows up only as a warning when the connection is made.
    QMenu* appMenu = new QMenu(m_appButton);
    if (QMWidgets::App::isStoreEdition())
        appMenu->addAction(QIcon(QStringLiteral(":/star.png")), tr("Rate this App"), app, SLOT(slotRateApp()));
    appMenu->addAction(QIcon(QStringLiteral(":/recommend.png")), tr("Share"), app, SLOT(slotShareApp()));
    appMenu->addAction(QIcon(QStringLiteral(":/join.png")), tr("Join"), app, SLOT(slotJoin()));
    appMenu->addAction(QIcon(QStringLiteral(":/moreappsicon.png")), tr("More Apps"), app, SLOT(slotShowMoreApps()));
    appMenu->addAction(QIcon(QStringLiteral(":/feedback.png")), tr("Contacts Us"), app, SLOT(slotContactUs()));
    appMenu->addAction(QIcon(QStringLiteral(":/webpage.png")), tr("Support Page"), app, SLOT(slotSupportPage()));
    appMenu->addAction(QIcon(QStringLiteral(":/appicon.png")), tr("About"), this, SLOT(slotAbout()));
    appMenu->addSeparator();
    appMenu->addAction(tr("Quit"), app, SLOT(quit()));
    m_appButton->setMenu(appMenu);

    m_row->setContentsMargins(10, 10, 10, 10);
    m_row->setSpacing(5);
    m_row->addWidget(m_repeatButton);
    m_row->addStretch(1);
    m_row->addWidget(m_pitchButton);
    m_row->addStretch(1);
    m_row->addWidget(m_appButton);
    m_row->addStretch(1);
    setLayout(m_row);

    // This writes "Pitch" back as well, so a stored value outside the menu is replaced by 440 each
    // time a header is built.
    setPitch(storedPitch());
    m_repeatButton->setChecked(app->value(QStringLiteral("Repeat"), false).toBool());
}

int TunersCommonPanel::storedPitch()
{
    static const int offered[] = {415, 430, 435, 439, 440, 442, 443, 445, 452, 460};
    bool isNumber = false;
    // For example, a stored 441 is a number but is not offered and gives 440; a non-numeric value
    // fails toInt and also gives 440; a missing key reads as 440.
    const int hz = QMWidgets::App::instance()->value(QStringLiteral("Pitch"), 440).toInt(&isNumber);
    if (isNumber && std::find(std::begin(offered), std::end(offered), hz) != std::end(offered))
        return hz;
    return 440;
}

void TunersCommonPanel::setPitch(int hz)
{
    // hz is not checked here; the menu's slots pass only the ten offered values, and any other
    // value stored here is later turned into 440 by storedPitch().
    m_pitchButton->setText(tr("A4:") + QString::number(hz) + tr("Hz"));
    QMWidgets::App::instance()->setValue(QStringLiteral("Pitch"), hz);
}

void TunersCommonPanel::slotSetPitch415()
{
    setPitch(415);
}

void TunersCommonPanel::slotSetPitch430()
{
    setPitch(430);
}

void TunersCommonPanel::slotSetPitch435()
{
    setPitch(435);
}

void TunersCommonPanel::slotSetPitch439()
{
    setPitch(439);
}

void TunersCommonPanel::slotSetPitch440()
{
    setPitch(440);
}

void TunersCommonPanel::slotSetPitch442()
{
    setPitch(442);
}

void TunersCommonPanel::slotSetPitch443()
{
    setPitch(443);
}

void TunersCommonPanel::slotSetPitch445()
{
    setPitch(445);
}

void TunersCommonPanel::slotSetPitch452()
{
    setPitch(452);
}

void TunersCommonPanel::slotSetPitch460()
{
    setPitch(460);
}

void TunersCommonPanel::slotAbout()
{
    QMWidgets::AboutDialog* dialog = new QMWidgets::AboutDialog(this);
    // Modal: exec() returns only when the dialog closes, and the dialog is deleted after that.
    dialog->exec();
    delete dialog;
}

void TunersCommonPanel::slotRepeatModeChanged(bool on)
{
    // Emits before storing, so a receiver that reads "Repeat" during the signal still sees the
    // previous value.
    emit repeatModeChangedTo(on);
    QMWidgets::App::instance()->setValue(QStringLiteral("Repeat"), on);
}

} // namespace REDerur

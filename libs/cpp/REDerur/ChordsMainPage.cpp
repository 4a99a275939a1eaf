#include "ChordsMainPage.h"

#include "ChordView.h"
#include "ChordsButtonsPanel.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMWidgets/App.h"
#include "QMWidgets/PromoMenuBar.h"
#include "Transposer.h"

#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace REDerur {

ChordsMainPage::ChordsMainPage(QWidget* parent)
    : BaseMainPage(parent)
    , samples(chordCount)
    , fingerings(chordCount)
{
    setObjectName(QStringLiteral("MainPage"));
    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(50);
    setMinimumSize(400, 600);
    dataDir = QMWidgets::App::instance()->resourcesDir();

    m_buttonsPanel = new ChordsButtonsPanel(nullptr);
    chordView = new ChordView(nullptr);
    m_transposer = new Transposer(nullptr);
    m_transposer->setButtonsPanel(m_buttonsPanel);

    connect(m_buttonsPanel, &ChordsButtonsPanel::chordChanged, this, &ChordsMainPage::slotSetChordAndName);
    connect(chordView, &ChordView::play, this, &ChordsMainPage::slotPlay);
    connect(m_transposer, &Transposer::play, this, &ChordsMainPage::slotPlay);

    if (QMWidgets::App::instance()->isSmallScreen()) {
        m_buttonsPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        chordView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QVBoxLayout* box = new QVBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(menuBar());
    box->addWidget(m_buttonsPanel);
    box->addWidget(chordView);
    box->addWidget(m_transposer);
    setLayout(box);
}

int ChordsMainPage::transposerIndex() const
{
    return m_transposer->currentIndex();
}

void ChordsMainPage::setTransposerIndex(int index)
{
    m_transposer->setCurrentIndex(index);
}

QStringList ChordsMainPage::transposerChords() const
{
    return m_transposer->chords();
}

void ChordsMainPage::setTransposerChords(const QStringList& chords)
{
    m_transposer->setChords(chords);
}

void ChordsMainPage::reloadSoundState()
{
    m_transposer->reloadSoundState();
}

void ChordsMainPage::reloadFavorites()
{
    m_transposer->rebuildFavoritesMenu();
}

void ChordsMainPage::setChord(const QString& name)
{
    m_buttonsPanel->setChord(name);
}

QString ChordsMainPage::chordName() const
{
    return m_buttonsPanel->chordName();
}

void ChordsMainPage::setInstrument(const QString& id)
{
    chordView->setInstrument(id);
}

void ChordsMainPage::slotSetChordAndName(int index, const QString& name)
{
    m_currentIndex = index;
    chordView->setChord(index, fingerings[index], name);
}

void ChordsMainPage::showEvent(QShowEvent* event)
{
    BaseMainPage::showEvent(event);
    // Once the window is on screen, not on the way to it: the media back end
    // is set up silently, so the first Play sounds as fast as the rest.
    QTimer::singleShot(0, this, [this] {
        for (const QString& file : samples.value(m_currentIndex)) {
            if (!file.isEmpty()) {
                QMMultiMedia::AudioPoolPlayer::instance()->warmUp(file);
                break;
            }
        }
    });
}

void ChordsMainPage::slotPlay()
{
    slotPlayChord(samples[m_currentIndex]);
}

// Starting a chord's players holds this thread for tens of ms (over 100 on a
// loaded machine). Presses queued meanwhile would each start theirs in turn,
// and neither would the window answer nor the last press sound until all had.
// So a press before the event loop has come round since the last start waits
// for it, in place of any press waiting: one start per turn, the newest.
void ChordsMainPage::slotPlayChord(const QStringList& files)
{
    if (m_playTurnOpen) {
        m_waitingChord = files;
        m_chordWaiting = true;
        return;
    }
    startChord(files);
}

void ChordsMainPage::startChord(const QStringList& files)
{
    for (const QString& file : files) {
        if (!file.isEmpty())
            QMMultiMedia::AudioPoolPlayer::instance()->play(file);
    }
    // Posted behind the input already queued: it arrives once that is handled.
    m_playTurnOpen = true;
    QMetaObject::invokeMethod(this, &ChordsMainPage::slotPlayTurnEnded, Qt::QueuedConnection);
}

void ChordsMainPage::slotPlayTurnEnded()
{
    m_playTurnOpen = false;
    if (!m_chordWaiting)
        return;
    m_chordWaiting = false;
    startChord(std::exchange(m_waitingChord, QStringList()));
}

} // namespace REDerur

#include "Transposer.h"

#include "ChordsButtonsPanel.h"
#include "ChordsTabBar.h"
#include "QMWidgets/App.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace REDerur {

namespace {
const char kSoundOnKey[] = "TransposerSoundOn";
}

Transposer::Transposer(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Transposer"));

    m_chordRow = new ChordsTabBar(nullptr);
    m_chordRow->setMovable(true);
    m_chordRow->setUsesScrollButtons(true);
    connect(m_chordRow, &ChordsTabBar::tabClicked, this, &Transposer::slotTabClicked);
    connect(m_chordRow, &ChordsTabBar::countChanged, this, &Transposer::slotChordsCountChanged);

    m_soundButton = new QPushButton(tr("Sound On"));
    m_soundButton->setCheckable(true);
    reloadSoundState();
    connect(m_soundButton, &QPushButton::clicked, this, &Transposer::slotSoundClicked);
    m_soundButton->setFlat(true);
    m_soundButton->setObjectName(QStringLiteral("TransposerButton"));
    m_soundButton->setFixedHeight(40);

    const bool small = QMWidgets::App::instance()->isSmallScreen();

    QHBoxLayout* buttons = new QHBoxLayout;
    buttons->setSpacing(3);
    buttons->setContentsMargins(1, 1, 1, 1);
    buttons->addWidget(m_soundButton);
    buttons->addStretch(1);

    QHBoxLayout* tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->addWidget(m_chordRow);

    QFrame* inner = new QFrame(nullptr);
    inner->setObjectName(QStringLiteral("TransposerFrame"));
    QVBoxLayout* innerBox = new QVBoxLayout;
    const int innerSpace = small ? 1 : 3;
    innerBox->setSpacing(innerSpace);
    innerBox->setContentsMargins(innerSpace, innerSpace, innerSpace, innerSpace);
    innerBox->addLayout(buttons);
    innerBox->addLayout(tabs);
    inner->setLayout(innerBox);

    QHBoxLayout* box = new QHBoxLayout;
    if (small) {
        box->setSpacing(1);
        box->setContentsMargins(1, 1, 1, 1);
    }
    box->addWidget(inner);
    setLayout(box);

    slotChordsCountChanged(0);
}

void Transposer::setButtonsPanel(ChordsButtonsPanel* panel)
{
    m_buttonsPanel = panel;
}

QStringList Transposer::chords() const
{
    QStringList texts;
    for (int i = 0; i < m_chordRow->count(); ++i)
        texts.append(m_chordRow->tabText(i));
    return texts;
}

void Transposer::setChords(const QStringList& chords)
{
    while (m_chordRow->count() > 0)
        m_chordRow->removeTab(0);
    for (const QString& chord : chords)
        m_chordRow->addTab(chord);
}

int Transposer::currentIndex() const
{
    return m_chordRow->currentIndex();
}

void Transposer::setCurrentIndex(int index)
{
    m_chordRow->setCurrentIndex(index);
}

void Transposer::reloadSoundState()
{
    const bool on = QMWidgets::App::instance()->value(QLatin1String(kSoundOnKey), true).toBool();
    m_soundButton->setChecked(on);
    m_soundButton->setText(on ? tr("Sound On") : tr("Sound Off"));
}

void Transposer::rebuildFavoritesMenu()
{
}

ChordsTabBar* Transposer::chordRow() const
{
    return m_chordRow;
}

QPushButton* Transposer::soundButton() const
{
    return m_soundButton;
}

void Transposer::slotSoundClicked()
{
    const bool on = m_soundButton->isChecked();
    m_soundButton->setText(on ? tr("Sound On") : tr("Sound Off"));
    QMWidgets::App::instance()->setValue(QLatin1String(kSoundOnKey), on);
}

void Transposer::slotTabClicked()
{
    // A release over an empty row has no chord to select.
    if (m_chordRow->currentIndex() < 0)
        return;
    QString name = m_chordRow->tabText(m_chordRow->currentIndex());
    name.remove(QLatin1Char('\n'));
    if (!m_buttonsPanel)
        return;
    m_buttonsPanel->setChord(name);
    if (m_soundButton->isChecked())
        emit play();
}

void Transposer::slotChordsCountChanged(int count)
{
    m_soundButton->setEnabled(count != 0);
}

} // namespace REDerur

/*
 * Builds the chord picker: an exclusive group of 21 root buttons, seven to a row, and an exclusive
 * group of 11 quality buttons in a two-row grid. The button texts are the ChordNames texts, so the
 * chord name is the checked root text followed by the checked quality text, and ChordNames gives
 * its index. A user click in either group, and any call to setChord, emits chordChanged. The hide
 * methods only hide quality buttons; a hidden button stays in its group.
 */
#include "ChordsButtonsPanel.h"

#include "ChordNames.h"
#include "QMWidgets/App.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace REDerur {

// Checkable buttons are what let the exclusive groups keep one of them checked.
void stylePanelButton(QPushButton* button)
{
    button->setFlat(true);
    button->setObjectName(QStringLiteral("PanelButton"));
    button->setCheckable(true);
}

namespace {

// Quality offsets as laid out in the two-row grid; -1 leaves a cell empty.
const int s_qualityGrid[2][6] = {
    { 0, 1, 5, 8, 7, 2 },
    { -1, 4, 6, 9, 3, 10 },
};

} // namespace

ChordsButtonsPanel::ChordsButtonsPanel(QWidget* parent)
    : QFrame(parent)
    , m_rootTexts(ChordNames::rootTexts())
{
    setObjectName(QStringLiteral("ChordsButtonsPanel"));

    for (const QString& text : qAsConst(m_rootTexts))
        m_rootButtons << new QPushButton(text);
    for (const QString& text : ChordNames::qualityTexts())
        m_qualityButtons << new QPushButton(text);
    for (QPushButton* button : qAsConst(m_rootButtons))
        stylePanelButton(button);
    for (QPushButton* button : qAsConst(m_qualityButtons))
        stylePanelButton(button);

    m_rootGroup = new QButtonGroup(this);
    m_rootGroup->setExclusive(true);
    for (QPushButton* button : qAsConst(m_rootButtons))
        m_rootGroup->addButton(button);
    // Checking the first button of each group at the start makes the first pick "A" major, index
    // 0, so rootText and qualityText have a value from the start.
    m_rootButtons.first()->setChecked(true);
    // Both groups feed the same slot, which reads the checked buttons rather than the clicked one.
    connect(m_rootGroup, SIGNAL(buttonClicked(QAbstractButton*)), this, SLOT(slotButtonClicked()));

    m_qualityGroup = new QButtonGroup(this);
    m_qualityGroup->setExclusive(true);
    for (QPushButton* button : qAsConst(m_qualityButtons))
        m_qualityGroup->addButton(button);
    m_qualityButtons.first()->setChecked(true);
    connect(m_qualityGroup, SIGNAL(buttonClicked(QAbstractButton*)), this, SLOT(slotButtonClicked()));

    const bool small = QMWidgets::App::instance()->isSmallScreen();
    const int margin = small ? 1 : 3;

    QFrame* qualityFrame = new QFrame;
    qualityFrame->setObjectName(QStringLiteral("ChordOptionsFrame"));
    QGridLayout* qualityGrid = new QGridLayout;
    qualityGrid->setContentsMargins(margin, margin, margin, margin);
    qualityGrid->setSpacing(3);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 6; ++column) {
            // Each of the 11 offsets appears once. Row 0 holds major, m, m6, m7, maj7 and aug; row
            // 1 leaves its first cell empty, then holds 6, 7, 9, dim and sus4.
            const int offset = s_qualityGrid[row][column];
            if (offset >= 0)
                qualityGrid->addWidget(m_qualityButtons[offset], row, column);
        }
    }
    qualityFrame->setLayout(qualityGrid);

    QFrame* rootFrame = new QFrame;
    rootFrame->setObjectName(QStringLiteral("ChordButtonsFrame"));
    QGridLayout* rootGrid = new QGridLayout;
    rootGrid->setContentsMargins(margin, margin, margin, margin);
    rootGrid->setSpacing(3);
    for (int i = 0; i < m_rootButtons.size(); ++i)
        rootGrid->addWidget(m_rootButtons[i], i / 7, i % 7);
    rootFrame->setLayout(rootGrid);

    QVBoxLayout* box = new QVBoxLayout;
    if (small) {
        box->setContentsMargins(1, 1, 1, 1);
        box->setSpacing(3);
    }
    box->addWidget(rootFrame);
    box->addWidget(qualityFrame);
    setLayout(box);
}

void ChordsButtonsPanel::setChord(const QString& name)
{
    // A name with no known root yields the empty text, whose index is -1, so the checked root
    // stays as it was.
    const int root = m_rootTexts.indexOf(ChordNames::selectRoot(name));
    if (root >= 0)
        m_rootButtons[root]->setChecked(true);
    // An unmatched ending falls back to major. setChecked does not emit buttonClicked, so the emit
    // below is the only signal. Example: "C #m7" checks C # and m7 and emits 6 * 11 + 8 = 74.
    qualityButton(ChordNames::selectQuality(name))->setChecked(true);
    // The argument is emitted, not the checked buttons' name; the two differ when the root was
    // kept.
    emit chordChanged(chordIndex(name), name);
}

QString ChordsButtonsPanel::rootText() const
{
    QAbstractButton* checked = m_rootGroup->checkedButton();
    return checked ? checked->text() : QString();
}

QString ChordsButtonsPanel::qualityText() const
{
    QAbstractButton* checked = m_qualityGroup->checkedButton();
    return checked ? checked->text() : QString();
}

QString ChordsButtonsPanel::chordName() const
{
    return rootText() + qualityText();
}

int ChordsButtonsPanel::chordIndex(const QString& name)
{
    return ChordNames::chordIndex(name);
}

void ChordsButtonsPanel::slotButtonClicked()
{
    const QString name = chordName();
    emit chordChanged(chordIndex(name), name);
}

QPushButton* ChordsButtonsPanel::qualityButton(const QString& text) const
{
    // qMax turns an unknown text (-1) into offset 0, the major button.
    return m_qualityButtons[qMax(0, ChordNames::qualityOffset(text))];
}

void ChordsButtonsPanel::hideMajor() { qualityButton(QString())->hide(); }
void ChordsButtonsPanel::hideMinor() { qualityButton(QStringLiteral("m"))->hide(); }
void ChordsButtonsPanel::hideAug() { qualityButton(QStringLiteral("aug"))->hide(); }
void ChordsButtonsPanel::hideDim() { qualityButton(QStringLiteral("dim"))->hide(); }
void ChordsButtonsPanel::hide6() { qualityButton(QStringLiteral("6"))->hide(); }
void ChordsButtonsPanel::hideM6() { qualityButton(QStringLiteral("m6"))->hide(); }
void ChordsButtonsPanel::hide7() { qualityButton(QStringLiteral("7"))->hide(); }
void ChordsButtonsPanel::hideM7() { qualityButton(QStringLiteral("m7"))->hide(); }
void ChordsButtonsPanel::hideMaj7() { qualityButton(QStringLiteral("maj7"))->hide(); }
void ChordsButtonsPanel::hide9() { qualityButton(QStringLiteral("9"))->hide(); }
void ChordsButtonsPanel::hideSus4() { qualityButton(QStringLiteral("sus4"))->hide(); }

} // namespace REDerur

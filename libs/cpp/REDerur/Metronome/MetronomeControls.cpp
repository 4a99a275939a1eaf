/*
 * Builds the tempo row, the range list and the switch row, and turns each user action into a
 * signal. The tempo exists only as the label's text: setTempo writes it and emits intervalChanged,
 * and tempo() and the step slots parse it back. The step buttons move the tempo by one within 38
 * to 208 and bring the range list along. A range picked in the list sets the tempo to its lower
 * bound through slotCurrentItemChanged.
 */
#include "MetronomeControls.h"

#include "MetronomeStyle.h"
#include "QMWidgets/App.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

namespace REDerur {

namespace {

constexpr int kMinTempo = 38;
constexpr int kMaxTempo = 208;
// Returned by tempo() when the label's text does not parse as a number.
constexpr int kNoTempo = 1000;

// name and text are untranslated strings, passed through tr() when the list is built; low and high
// are inclusive bounds in beats per minute, and the six ranges meet end to end, so every tempo
// from 38 to 208 lies in exactly one.
struct TempoRange {
    const char* name;
    const char* text;
    int low;
    int high;
};

// Item i of the list is range i.
const TempoRange s_ranges[] = {
    {QT_TRANSLATE_NOOP("REDerur::MetronomeControls", "Largo"), QT_TRANSLATE_NOOP("REDerur::MetronomeControls", "38-56"), 38, 56},
    {QT_TRANSLATE_NOOP("REDerur::MetronomeControls", "Adagio"), QT_TRANSLATE_NOOP("REDerur::MetronomeControls", "57-70"), 57, 70},
    {QT_TRANSLATE_NOOP("REDerur::MetronomeControls", "Andante"), QT_TRANSLATE_NOOP("REDerur::MetronomeControls", "71-96"), 71, 96},
    {QT_TRANSLATE_NOOP("REDerur::MetronomeControls", "Moderato"), QT_TRANSLATE_NOOP("REDerur::MetronomeControls", "97-108"), 97, 108},
    {QT_TRANSLATE_NOOP("REDerur::MetronomeControls", "Allegro"), QT_TRANSLATE_NOOP("REDerur::MetronomeControls", "109-168"), 109, 168},
    {QT_TRANSLATE_NOOP("REDerur::MetronomeControls", "Presto"), QT_TRANSLATE_NOOP("REDerur::MetronomeControls", "169-208"), 169, 208},
};

} // namespace

MetronomeControls::MetronomeControls(QWidget* parent)
    : QFrame(parent)
    , m_visibleTickButton(new QPushButton)
    , m_audibleTickButton(new QPushButton)
    , m_rangeList(new QTreeWidget)
    , m_beatsButton(new QPushButton)
    , m_beatButton(new QPushButton)
    , m_tempoLabel(new QLabel)
    , m_tempoIncButton(new QPushButton)
    , m_tempoDecButton(new QPushButton)
    , m_beatsCount(4)
{
    setObjectName(QStringLiteral("MetronomeControls"));
    setStyleSheet(metronomeStyleSheet());

    // The button shows the initial count of 4, and the label shows 38, the lower bound of the
    // first range made current below.
    m_beatsButton->setText(QString::number(m_beatsCount));
    m_tempoLabel->setText(QString::number(kMinTempo));
    m_tempoLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    connect(m_tempoIncButton, &QPushButton::clicked, this, &MetronomeControls::slotTempoInc);
    connect(m_tempoDecButton, &QPushButton::clicked, this, &MetronomeControls::slotTempoDec);

    auto* beatsMenu = new QMenu(m_beatsButton);
    // The menu text is the count itself, parsed back in slotBeatsCountChanged; 1 is not offered,
    // and 0 goes out like any other count.
    for (int count : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        QAction* action = beatsMenu->addAction(QString::number(count));
        connect(action, &QAction::triggered, this, &MetronomeControls::slotBeatsCountChanged);
    }
    m_beatsButton->setMenu(beatsMenu);

    m_visibleTickButton->setObjectName(QStringLiteral("VisibleTickButton"));
    m_audibleTickButton->setObjectName(QStringLiteral("AudiableTickButton"));
    m_beatsButton->setObjectName(QStringLiteral("BeatCombo"));
    m_beatButton->setObjectName(QStringLiteral("BeatButton"));
    m_tempoLabel->setObjectName(QStringLiteral("TempoLabel"));
    m_tempoIncButton->setObjectName(QStringLiteral("TempoIncButton"));
    m_tempoDecButton->setObjectName(QStringLiteral("TempoDecButton"));
    m_visibleTickButton->setToolTip(tr("Visible Tick"));
    m_audibleTickButton->setToolTip(tr("Audiable Tick"));
    m_visibleTickButton->setCheckable(true);
    m_audibleTickButton->setCheckable(true);
    for (QPushButton* button : {m_tempoIncButton, m_tempoDecButton, m_visibleTickButton, m_audibleTickButton,
                                m_beatButton, m_beatsButton})
        button->setFlat(true);

    connect(m_visibleTickButton, &QPushButton::toggled, this, &MetronomeControls::visibleTickChanged);
    connect(m_audibleTickButton, &QPushButton::toggled, this, &MetronomeControls::audibleTickChanged);

    m_rangeList->setHeaderHidden(true);
    m_rangeList->setColumnCount(2);
    // Only a starting width: it is widened further down once the sheet's font is known.
    m_rangeList->setColumnWidth(0, QMWidgets::App::instance()->isSmallScreen() ? 65 : 115);
    m_rangeList->setColumnWidth(1, 30);
    // Sorting stays off so that item i keeps matching s_ranges[i], which selectRangeItem and
    // slotCurrentItemChanged both index by.
    m_rangeList->setSortingEnabled(false);
    m_rangeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rangeList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rangeList->setRootIsDecorated(false);
    connect(m_rangeList, &QTreeWidget::currentItemChanged, this, &MetronomeControls::slotCurrentItemChanged);
    m_rangeList->setHeaderLabels({tr("Name"), tr("Range")});

    // One item per range, in s_ranges order.
    for (const TempoRange& range : s_ranges)
        new QTreeWidgetItem(m_rangeList, {tr(range.name), tr(range.text)});
    m_rangeList->setCurrentItem(m_rangeList->topLevelItem(0));

    auto* tempoRow = new QHBoxLayout;
    tempoRow->setContentsMargins(0, 0, 0, 0);
    tempoRow->setSpacing(0);
    tempoRow->addStretch(1);
    tempoRow->addWidget(m_tempoDecButton);
    tempoRow->addWidget(m_tempoLabel);
    tempoRow->addWidget(m_tempoIncButton);
    tempoRow->addStretch(1);

    auto* listRow = new QHBoxLayout;
    listRow->setContentsMargins(0, 0, 0, 0);
    listRow->setSpacing(0);
    listRow->addStretch(1);
    listRow->addWidget(m_rangeList);
    listRow->addStretch(1);

    auto* togglesRow = new QHBoxLayout;
    togglesRow->setContentsMargins(0, 0, 0, 0);
    togglesRow->setSpacing(0);
    togglesRow->addStretch(0);
    togglesRow->addSpacing(5);
    togglesRow->addWidget(m_visibleTickButton);
    togglesRow->addSpacing(5);
    togglesRow->addWidget(m_audibleTickButton);
    togglesRow->addSpacing(5);
    togglesRow->addWidget(m_beatButton);
    togglesRow->addWidget(m_beatsButton);
    togglesRow->addStretch(0);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    box->addLayout(tempoRow);
    box->addLayout(listRow);
    box->addLayout(togglesRow);

    // The small screen's name column is too narrow for the longer names at
    // the list's font (set by the sheet, so read once the list is polished):
    // it widens to hold the widest, within the list's fixed width.
    m_rangeList->ensurePolished();
    // Starting from the width already set means the column only grows, never narrower than 65 or
    // 115.
    int widest = m_rangeList->columnWidth(0);
    for (int i = 0; i < m_rangeList->topLevelItemCount(); ++i)
        widest = qMax(widest, m_rangeList->sizeHintForIndex(m_rangeList->model()->index(i, 0)).width());
    m_rangeList->setColumnWidth(0, widest);
}

int MetronomeControls::tempo() const
{
    bool ok = false;
    // Base 10: a label of "120" gives 120; empty or other text gives the fallback.
    const int bpm = m_tempoLabel->text().toInt(&ok, 10);
    return ok ? bpm : kNoTempo;
}

void MetronomeControls::setTempo(int bpm)
{
    // Nothing is clamped here; the step slots and the range bounds keep the tempo within 38 to
    // 208.
    m_tempoLabel->setText(QString::number(bpm));
    emit intervalChanged(bpm);
}

void MetronomeControls::selectRangeItem(int bpm)
{
    // The first range holding bpm wins; a tempo outside 38 to 208 matches none and leaves the list
    // as it is.
    for (int i = 0; i < int(std::size(s_ranges)); ++i) {
        if (bpm < s_ranges[i].low || bpm > s_ranges[i].high)
            continue;
        QTreeWidgetItem* item = m_rangeList->topLevelItem(i);
        // Only a different item is made current; doing so sends currentItemChanged unless the
        // list's signals are blocked.
        if (m_rangeList->currentItem() != item)
            m_rangeList->setCurrentItem(item);
        return;
    }
}

int MetronomeControls::beatsCount() const
{
    return m_beatsCount;
}

void MetronomeControls::slotBeatsCountChanged()
{
    // Only a menu action has a count to read; any other sender changes nothing.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    bool ok = false;
    // A text of "7" gives 7, and the button takes that same text.
    const int count = action->text().toInt(&ok, 10);
    if (!ok)
        return;
    m_beatsButton->setText(action->text());
    m_beatsCount = count;
    emit beatsCountChanged(count);
}

void MetronomeControls::slotTempoInc()
{
    bool ok = false;
    const int bpm = m_tempoLabel->text().toInt(&ok, 10);
    if (!ok)
        return;
    // At 208 a click still calls setTempo, so intervalChanged(208) goes out again.
    const int next = qMin(bpm + 1, kMaxTempo);
    // Going from 120 to 121 stays in Allegro and emits once; going from 108 to 109 emits 109, then
    // Allegro becomes current and its slot emits its lower bound, 109, a second time.
    setTempo(next);
    // Entering the next range makes it current, which sets its lower bound:
    // the stepped tempo itself.
    selectRangeItem(next);
}

void MetronomeControls::slotTempoDec()
{
    bool ok = false;
    const int bpm = m_tempoLabel->text().toInt(&ok, 10);
    if (!ok)
        return;
    // Clamped at 38. Going from 109 to 108 makes Moderato current without its slot resetting the
    // tempo to 97.
    const int next = qMax(bpm - 1, kMinTempo);
    setTempo(next);
    // The lower range follows without setting its lower bound.
    const bool blocked = m_rangeList->blockSignals(true);
    selectRangeItem(next);
    m_rangeList->blockSignals(blocked);
}

void MetronomeControls::slotCurrentItemChanged()
{
    // A current item outside the ranges, or none at all, changes nothing.
    const int index = m_rangeList->indexOfTopLevelItem(m_rangeList->currentItem());
    if (index < 0 || index >= int(std::size(s_ranges)))
        return;
    // Picking a range sets the tempo to its lower bound: Andante gives 71.
    setTempo(s_ranges[index].low);
}

} // namespace REDerur

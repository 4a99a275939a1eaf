/*
 * Keeps the running right and wrong totals in a bar with two coloured counters and, apart from
 * them, a map from note key to its summed right and wrong answers. The totals live only in the
 * bar, and the count getters read them back from it. addRight and addWrong change the totals and
 * refresh the labels, while addResult only merges into the map. reset clears both, and the Full
 * Report button opens a modal report on the map as it stands.
 */
#include "NotesLernStatistic.h"

#include "NotesLernBar.h"
#include "NotesLernReportDialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace REDerur {

NotesLernStatistic::NotesLernStatistic(QWidget* parent)
    : QFrame(parent)
    , m_bar(new NotesLernBar(this))
    , m_rightLabel(new QLabel(this))
    , m_wrongLabel(new QLabel(this))
    , m_reportButton(new QPushButton(tr("Full Report"), this))
{
    m_reportButton->setObjectName(QStringLiteral("PushButton"));
    m_reportButton->setMinimumHeight(32);
    connect(m_reportButton, &QPushButton::clicked, this, &NotesLernStatistic::slotShowReport);

    QHBoxLayout* counts = new QHBoxLayout;
    counts->setContentsMargins(2, 2, 2, 2);
    counts->setSpacing(1);
    counts->addWidget(m_rightLabel);
    counts->addStretch(1);
    counts->addWidget(m_reportButton);
    counts->addStretch(1);
    counts->addWidget(m_wrongLabel);

    QVBoxLayout* box = new QVBoxLayout(this);
    box->setContentsMargins(2, 2, 2, 2);
    box->setSpacing(1);
    box->addStretch(1);
    box->addLayout(counts);
    box->addWidget(m_bar);

    // Fills the counters from the bar before the first answer arrives.
    updateLabels();
}

void NotesLernStatistic::addRight()
{
    m_bar->incrementRight();
    updateLabels();
}

void NotesLernStatistic::addWrong()
{
    m_bar->incrementWrong();
    updateLabels();
}

int NotesLernStatistic::rightCount() const
{
    return m_bar->right();
}

int NotesLernStatistic::wrongCount() const
{
    return m_bar->wrong();
}

void NotesLernStatistic::addResult(const QString& key, const QPair<int, int>& result)
{
    auto found = m_results.find(key);
    if (found == m_results.end()) {
        m_results.insert(key, result);
        return;
    }
    // An existing pair is summed field by field: a key holding (1, 0) that gets (0, 1) becomes (1,
    // 1).
    found->first += result.first;
    found->second += result.second;
}

QMap<QString, QPair<int, int>> NotesLernStatistic::results() const
{
    return m_results;
}

void NotesLernStatistic::updateLabels()
{
    // Not translated: the counters read the same in every language. Green and
    // red, light enough to read at 4.5:1 on the labels' dark ground.
    m_rightLabel->setText(QStringLiteral("<FONT COLOR='#64F064'>Right:%1</FONT>").arg(m_bar->right()));
    m_wrongLabel->setText(QStringLiteral("<FONT COLOR='#FFBEBE'>Wrong:%1</FONT>").arg(m_bar->wrong()));
    // Schedules a repaint of the bar so that it matches the counts the labels now show.
    m_bar->update();
}

void NotesLernStatistic::reset()
{
    m_bar->reset();
    m_results = QMap<QString, QPair<int, int>>();
    updateLabels();
}

void NotesLernStatistic::slotShowReport()
{
    NotesLernReportDialog dialog(m_results, this);
    dialog.exec();
}

} // namespace REDerur

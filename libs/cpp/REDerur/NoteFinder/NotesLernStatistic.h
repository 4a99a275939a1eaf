#pragma once

#include <QFrame>
#include <QMap>
#include <QPair>
#include <QString>

class QLabel;
class QPushButton;

namespace REDerur {

class NotesLernBar;

// The trainer's totals ("Right:", "Wrong:" and their bar) and its results per
// note key, each key's pair counting right (first) and wrong (second) answers.
// The totals and the per-key results are kept apart; the caller updates both.
class NotesLernStatistic : public QFrame
{
    Q_OBJECT

public:
    explicit NotesLernStatistic(QWidget* parent = nullptr);

    void addRight();
    void addWrong();
    int rightCount() const;
    int wrongCount() const;
    // A key not yet counted starts at the pair itself.
    void addResult(const QString& key, const QPair<int, int>& result);
    QMap<QString, QPair<int, int>> results() const;
    void updateLabels();
    void reset();

public slots:
    // Runs the report on the results as they are now.
    void slotShowReport();

private:
    NotesLernBar* m_bar = nullptr;
    QLabel* m_rightLabel = nullptr;
    QLabel* m_wrongLabel = nullptr;
    QPushButton* m_reportButton = nullptr;
    QMap<QString, QPair<int, int>> m_results;
};

} // namespace REDerur

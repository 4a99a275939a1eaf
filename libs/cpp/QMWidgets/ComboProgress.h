#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace QMWidgets {

// A progress bar with a small Stop button, or a label when idle or done, in
// one row.
class ComboProgress : public QWidget
{
    Q_OBJECT

public:
    explicit ComboProgress(QWidget* parent = nullptr);

    void showLabel(bool on);
    int value() const;
    bool isStopped() const;
    QLabel* label() const;

public slots:
    void slotSetProgress(int percent);
    void slotStopPressed();

private:
    QProgressBar* m_progressBar = nullptr;
    QPushButton* m_stopButton = nullptr;
    QLabel* m_label = nullptr;
    bool m_stopped = false;
};

} // namespace QMWidgets

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace ArpelioTest {

// The last line of defence against a hanging test: a modal dialog that nobody
// answers within the limit is reported and rejected, so the run goes on and fails.
class ModalWatchdog : public QObject
{
    Q_OBJECT

public:
    explicit ModalWatchdog(int limitMs = 20000);

private slots:
    void check();

private:
    QTimer m_timer;
    QPointer<QWidget> m_watched;
    qint64 m_since = 0;
    int m_limitMs;
};

} // namespace ArpelioTest

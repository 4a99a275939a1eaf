#pragma once

#include <QTabBar>

namespace REDerur {

// The transposer's row of chord tabs. Reports every mouse release over the bar
// and every change of its tab count.
class ChordsTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit ChordsTabBar(QWidget* parent = nullptr);

signals:
    void tabClicked();
    void countChanged(int count);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
};

} // namespace REDerur

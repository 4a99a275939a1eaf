#pragma once

#include <QFrame>

class QHBoxLayout;

namespace QMWidgets {

// A frame around content widgets with a small margin.
class MobileSimulator : public QFrame
{
    Q_OBJECT

public:
    explicit MobileSimulator(QWidget* parent = nullptr);

    // Adds w beside any earlier content.
    void setWidget(QWidget* w);
    QWidget* widget() const;

private:
    QHBoxLayout* m_frameBox = nullptr;
    QWidget* m_content = nullptr;
};

} // namespace QMWidgets

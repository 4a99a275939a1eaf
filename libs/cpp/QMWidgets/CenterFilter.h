#pragma once

#include <QObject>

namespace QMWidgets {

// Centres the widget it is installed on in its parent (or on the desktop)
// whenever the widget is shown.
class CenterFilter : public QObject
{
    Q_OBJECT

public:
    explicit CenterFilter(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace QMWidgets

#pragma once

#include <QLabel>

namespace QMWidgets {

// A frameless, half-transparent, stay-on-top window with a text and the
// animated loading picture, shown around a blocking operation.
class WaitLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WaitLabel(const QString& text, QWidget* parent = nullptr);
};

} // namespace QMWidgets

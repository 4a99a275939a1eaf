#pragma once

#include <QObject>

namespace QMWidgets {

// Kept beside the web view for its object interface; nothing uses it.
class NativeProxyObject : public QObject
{
    Q_OBJECT
};

} // namespace QMWidgets

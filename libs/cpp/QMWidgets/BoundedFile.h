#pragma once

#include <QByteArray>
#include <QString>

namespace QMWidgets {

// Reads a whole file of at most maxSize bytes. On failure it returns nothing and
// puts the reason, worded for the user, into *error (cleared on success).
QByteArray readBoundedFile(const QString& path, qint64 maxSize, QString* error);

} // namespace QMWidgets

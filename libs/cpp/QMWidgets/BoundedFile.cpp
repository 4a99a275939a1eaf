#include "BoundedFile.h"

#include <QCoreApplication>
#include <QFile>

namespace QMWidgets {

QByteArray readBoundedFile(const QString& path, qint64 maxSize, QString* error)
{
    error->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return QByteArray();
    }
    if (file.size() > maxSize) {
        *error = QCoreApplication::translate("QMWidgets::BoundedFile", "The file is larger than %1 MB.")
                     .arg(maxSize / (1024 * 1024));
        return QByteArray();
    }
    // One byte more than allowed, should the file grow while it is read.
    const QByteArray data = file.read(maxSize + 1);
    if (file.error() != QFile::NoError) {
        *error = file.errorString();
        return QByteArray();
    }
    return data;
}

} // namespace QMWidgets

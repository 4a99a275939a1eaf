/*
 * Small helpers: zlib compression without the length prefix, an e-mail pattern and the
 * unsupported-platform text.
 */
#include "Utilities.h"

namespace MTools {

QByteArray compress(const QByteArray& data)
{
    const QByteArray compressed = qCompress(data, 9);
    // qCompress puts a 4-byte length first; a result no longer than that holds no stream.
    if (compressed.size() <= 4)
        return QByteArray();
    return compressed.mid(4);
}

QRegExp emailRegExp()
{
    return QRegExp(QStringLiteral(R"(([a-zA-Z0-9_\-\.]+)@([a-zA-Z0-9_.-])+\.([a-zA-Z]{2,4}|[0-9]{1,3}))"),
                   Qt::CaseSensitive, QRegExp::RegExp);
}

QString unsupportedPlatformText()
{
    return QStringLiteral("Not implemented for Windows");
}

} // namespace MTools

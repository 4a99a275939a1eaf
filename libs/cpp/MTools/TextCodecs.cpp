/*
 * Converts between QString and byte forms one 16-bit code unit or one byte at a time, so surrogate
 * pairs pass through as two separate units. The base64 pair wraps the UTF-16 big-endian
 * conversion, and Latin-1 carries the base64 text, which is all ASCII.
 */
#include "TextCodecs.h"

namespace MTools {

QByteArray toUtf16BigEndian(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

QString fromUtf16BigEndian(const QByteArray& bytes)
{
    QString text;
    // Rounds up, so an odd byte count still reserves room for the last half pair.
    text.reserve((bytes.size() + 1) / 2);
    for (int i = 0; i < bytes.size(); i += 2) {
        const ushort high = uchar(bytes.at(i));
        // A lone last byte b with no partner becomes the character b × 256.
        const ushort low = i + 1 < bytes.size() ? uchar(bytes.at(i + 1)) : 0;
        text.append(QChar(ushort(high << 8 | low)));
    }
    return text;
}

QString bytesToString(const unsigned char* bytes, int length)
{
    QString text;
    if (!bytes || length <= 0)
        return text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text.append(QChar(ushort(bytes[i])));
    return text;
}

QString toBase64Utf16(const QString& text)
{
    return QString::fromLatin1(toUtf16BigEndian(text).toBase64());
}

QString fromBase64Utf16(const QString& base64)
{
    return fromUtf16BigEndian(QByteArray::fromBase64(base64.toLatin1()));
}

QString toBase64String(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray fromBase64String(const QString& base64)
{
    return QByteArray::fromBase64(base64.toLatin1());
}

} // namespace MTools

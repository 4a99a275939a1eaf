#pragma once

#include <QByteArray>
#include <QString>

namespace MTools {

// UTF-16 big-endian bytes of the text: high byte, then low byte of every code unit.
QByteArray toUtf16BigEndian(const QString& text);
// One character per pair of bytes; an odd last byte becomes a high byte over a zero.
QString fromUtf16BigEndian(const QByteArray& bytes);
// One character (0..255) per byte; zero bytes are kept.
QString bytesToString(const unsigned char* bytes, int length);

QString toBase64Utf16(const QString& text);
QString fromBase64Utf16(const QString& base64);
QString toBase64String(const QByteArray& bytes);
QByteArray fromBase64String(const QString& base64);

} // namespace MTools

#pragma once

#include <QByteArray>
#include <QRegExp>
#include <QString>

namespace MTools {

// The bare zlib stream (header, deflate data, Adler-32) of data at the best
// compression, without the length qCompress puts in front; empty for empty data.
QByteArray compress(const QByteArray& data);

// A new pattern on every call; an e-mail address is an exactMatch of it.
QRegExp emailRegExp();

// Stands in for an operation this platform does not offer.
QString unsupportedPlatformText();

} // namespace MTools

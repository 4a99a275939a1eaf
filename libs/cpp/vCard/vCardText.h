#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text rules shared by the contact-card reader and writer.
namespace vCardText {

// UTF-8 up to the first NUL byte; a byte-order mark stays in the text.
QString decode(const QByteArray& data);

// Names are case-insensitive in this format and the writer upper-cases them,
// so the reader compares names and framing lines as the writer writes them.
bool sameUpper(const QString& text, const char* upper);
// Whether the line is a card's own line (BEGIN, END or VERSION) rather than
// a property; such lines never give a property.
bool isCardLine(const QString& name);
// The line without its leading groups ("item1.TEL:1" is TEL).
QString withoutGroups(QString line);

// Line breaks in a name or parameter would start a line of their own on
// reading; they are written as blanks.
QString oneLine(QString text);

// One value with backslash, ";", "," and line feeds escaped, and the values
// of a line joined with ";".
QString escape(const QString& value);
QString joinEscaped(const QStringList& values);

// The value text of a line split on the ";" that are not escaped, each piece
// unescaped; empty pieces are kept.
QStringList splitUnescaped(const QString& text);

} // namespace vCardText

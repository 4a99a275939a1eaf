#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text rules shared by the contact-card reader and writer.
namespace vCardText {

// UTF-8 up to the first NUL byte; a byte-order mark stays in the text, and
// a sequence cut off at the end reads as a replacement character.
QString decode(const QByteArray& data);

// Where the value of a line starts: its first ":" outside double quotes (a
// parameter may quote a colon), else its first ":"; -1 when there is none.
// Nothing after a NUL byte counts.
int valueStart(const QByteArray& line);
// The first ";" before end that is outside double quotes, or -1: it ends the
// name; the parameters are split the same way. Where the quotes do not pair
// up, every ";" counts.
int nameEnd(const QByteArray& line, int end);
// The text split on the ";" outside double quotes, empty pieces left out.
QStringList splitParameters(const QString& text);

// The bytes a quoted-printable text stands for; a "=" that starts no
// character code is kept, one at the end (a soft line break) is dropped.
QByteArray fromQuotedPrintable(const QByteArray& text);

// A decoded value as a plain line would read back: valid UTF-8 up to the
// first NUL, line breaks as line feeds, runs of other white space as one
// blank, none at the end.
QString plainValue(const QString& decoded);

// Names are case-insensitive in this format and the writer upper-cases them,
// so the reader compares names and framing lines as the writer writes them.
bool sameUpper(const QString& text, const char* upper);
// Whether the line is a card's own line (BEGIN, END or VERSION) rather than
// a property; such lines never give a property.
bool isCardLine(const QString& name);
// The length of the group ("item1.") at that byte of the line, 0 when none
// starts there; "item1.TEL:1" is TEL.
int groupLength(const QByteArray& line, int from);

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

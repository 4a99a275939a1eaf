/*
 * Holds the text rules shared by the contact-card reader and writer, so that each undoes what the
 * other does. The reader cuts a line with valueStart and nameEnd, turns the value into text with
 * decode, fromQuotedPrintable and plainValue, and splits it into values with splitUnescaped. The
 * writer keeps names on one line with oneLine and escapes values with escape and joinEscaped.
 * valueStart, nameEnd and splitParameters toggle a quoted state on each double quote, and nameEnd
 * and splitParameters stop honouring quotes when their count is odd.
 */
#include "vCardText.h"

#include <QLocale>
#include <QTextCodec>

#include <algorithm>

namespace vCardText {

QString decode(const QByteArray& data)
{
    const int end = data.indexOf('\0');
    // A byte-order mark inside a line is text, not a header to drop.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QString text = QTextCodec::codecForMib(106)->toUnicode(data.constData(), end < 0 ? data.size() : end, &state);
    // A sequence cut off at the end stays in the state instead of the text, so one replacement
    // character marks it: "A" then a lone 0xC3 byte reads as "A" and U+FFFD.
    if (state.remainingChars)
        text += QChar(QChar::ReplacementCharacter);
    return text;
}

int valueStart(const QByteArray& line)
{
    int firstColon = -1;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        if (c == '\0')
            break;
        // E.g. in X;P="a:b":v the quoted colon is passed over and index 9 is returned; with the
        // text cut after b, only the quoted colon exists and 6 is returned.
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ':') {
            if (!quoted)
                return i;
            if (firstColon < 0)
                firstColon = i;
        }
    }
    return firstColon;
}

int nameEnd(const QByteArray& line, int end)
{
    // Quotes that never close quote nothing: the head has no value outside
    // them (see valueStart), and its parts would read differently once written.
    if (std::count(line.constData(), line.constData() + end, '"') % 2)
        return line.left(end).indexOf(';');
    bool quoted = false;
    for (int i = 0; i < end; ++i) {
        const char c = line.at(i);
        if (c == '"')
            quoted = !quoted;
        else if (c == ';' && !quoted)
            return i;
    }
    return -1;
}

QStringList splitParameters(const QString& text)
{
    // With an odd quote count every ";" splits, as in nameEnd.
    if (text.count(QLatin1Char('"')) % 2)
        return text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QStringList items;
    bool quoted = false;
    int start = 0;
    // Running to i == size flushes the last piece. Quotes stay in the pieces: TYPE=HOME;;X="a;b"
    // gives TYPE=HOME and X="a;b".
    for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text.at(i) == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (i == text.size() || (text.at(i) == QLatin1Char(';') && !quoted)) {
            if (i > start)
                items << text.mid(start, i - start);
            start = i + 1;
        }
    }
    return items;
}

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// CR and LF are not blanks; plainValue turns them into line feeds instead.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\v') || c == QLatin1Char('\f');
}

} // namespace

QByteArray fromQuotedPrintable(const QByteArray& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // E.g. "a=41=" gives "aA": =41 becomes one byte and the final "=" is dropped; "=4" at the end
    // keeps both characters, as a code needs two more.
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c != '=') {
            bytes += c;
        } else if (i + 2 < text.size() && hexDigit(text.at(i + 1)) >= 0 && hexDigit(text.at(i + 2)) >= 0) {
            bytes += char(hexDigit(text.at(i + 1)) * 16 + hexDigit(text.at(i + 2)));
            i += 2;
        } else if (i + 1 < text.size()) {
            bytes += c;
        }
    }
    return bytes;
}

QString plainValue(const QString& decoded)
{
    // What the writer's UTF-8 reads back as: no lone surrogates, nothing after a NUL.
    const QString text = decode(decoded.toUtf8());
    QString value;
    value.reserve(text.size());
    bool blank = false;
    for (int i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        // CR LF and a lone CR each become one line feed.
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            c = QLatin1Char('\n');
        }
        // Blanks are written as one space only before the next other character, so trailing ones
        // vanish and leading ones become one space: " a \t b  " gives " a b".
        if (isBlank(c)) {
            blank = true;
            continue;
        }
        if (blank)
            value += QLatin1Char(' ');
        blank = false;
        value += c;
    }
    return value;
}

bool sameUpper(const QString& text, const char* upper)
{
    // Upper-cases with Unicode rules, then compares exactly, so upper matches only if it is upper
    // case itself.
    return text.toUpper() == QLatin1String(upper);
}

bool isCardLine(const QString& name)
{
    return sameUpper(name, "BEGIN") || sameUpper(name, "END") || sameUpper(name, "VERSION");
}

int groupLength(const QByteArray& line, int from)
{
    // Only "i", "I" and letters beyond ASCII upper-case to "I".
    const char first = from < line.size() ? line.at(from) : '\0';
    if (first != 'i' && first != 'I' && uchar(first) < 0x80)
        return 0;
    const int dot = line.indexOf('.', from);
    if (dot < 0)
        return 0;
    // Four characters take at most 16 bytes; the writer upper-cases names
    // with Unicode's rules, so those decide what reads as "ITEM".
    if (!sameUpper(decode(line.mid(from, qMin(16, dot - from))).left(4), "ITEM"))
        return 0;
    // E.g. "item1.TEL:1" from 0: the dot is at 5, "item" matches and "1" reads as an integer in
    // the C locale, so 6 is returned; "item.TEL" gives 0, as nothing follows "item".
    bool ok = false;
    QLocale::c().toInt(decode(line.mid(from, dot - from)).midRef(4), &ok);
    return ok ? dot - from + 1 : 0;
}

QString oneLine(QString text)
{
    // Each becomes its own blank, so CR LF turns into two.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString escape(const QString& value)
{
    QString out;
    out.reserve(value.size());
    // E.g. "a;b" followed by a line feed becomes "a\;b\n" with a real backslash before the n. CR
    // is left as it is.
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case ';':
            out += QLatin1String("\\;");
            break;
        case ',':
            out += QLatin1String("\\,");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString joinEscaped(const QStringList& values)
{
    QStringList escaped;
    escaped.reserve(values.size());
    for (const QString& value : values)
        escaped << escape(value);
    // An empty list and a single empty value both give empty text; splitUnescaped reads that back
    // as one empty value.
    return escaped.join(QLatin1Char(';'));
}

QStringList splitUnescaped(const QString& text)
{
    QStringList values;
    QString current;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(';')) {
            values << current;
            current.clear();
        } else if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            switch (next.unicode()) {
            case '\\':
            case ';':
            case ',':
                current += next;
                ++i;
                break;
            case 'n':
            case 'N':
                current += QLatin1Char('\n');
                ++i;
                break;
            default:
                // Not an escape: the backslash is part of the value.
                current += c;
            }
        } else {
            current += c;
        }
    }
    // The last piece is always added: "a;" gives "a" and an empty value.
    values << current;
    return values;
}

} // namespace vCardText

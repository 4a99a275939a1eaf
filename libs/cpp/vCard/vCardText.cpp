#include "vCardText.h"

#include <QLocale>
#include <QTextCodec>

namespace vCardText {

QString decode(const QByteArray& data)
{
    const int end = data.indexOf('\0');
    // A byte-order mark inside a line is text, not a header to drop.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForMib(106)->toUnicode(data.constData(), end < 0 ? data.size() : end, &state);
}

bool sameUpper(const QString& text, const char* upper)
{
    return text.toUpper() == QLatin1String(upper);
}

bool isCardLine(const QString& name)
{
    return sameUpper(name, "BEGIN") || sameUpper(name, "END") || sameUpper(name, "VERSION");
}

QString withoutGroups(QString line)
{
    while (sameUpper(line.left(4), "ITEM")) {
        const int dot = line.indexOf(QLatin1Char('.'));
        if (dot < 0)
            break;
        bool ok = false;
        QLocale::c().toInt(line.midRef(4, dot - 4), &ok);
        if (!ok)
            break;
        line.remove(0, dot + 1);
    }
    return line;
}

QString oneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString escape(const QString& value)
{
    QString out;
    out.reserve(value.size());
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
    values << current;
    return values;
}

} // namespace vCardText

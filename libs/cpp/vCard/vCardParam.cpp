#include "vCardParam.h"

#include "vCardText.h"

#include <QStringList>

vCardParam::vCardParam()
    : m_group(GroupNone)
{
}

vCardParam::vCardParam(const QString& value, int group)
    : m_group(group)
    , m_value(value)
{
}

int vCardParam::group() const
{
    return m_group;
}

QString vCardParam::value() const
{
    return m_value;
}

bool vCardParam::isValid() const
{
    return !m_value.isEmpty();
}

bool vCardParam::operator==(const vCardParam& other) const
{
    return m_group == other.m_group && m_value == other.m_value;
}

bool vCardParam::operator!=(const vCardParam& other) const
{
    return !(*this == other);
}

namespace {

const QString pair = QStringLiteral("%1=%2");

// The version-2.1 text of one parameter, before upper-casing.
QString plainText(const vCardParam& param)
{
    switch (param.group()) {
    case vCardParam::GroupEncoding:
        return pair.arg(QStringLiteral("ENCODING"), param.value());
    case vCardParam::GroupCharset:
        return pair.arg(QStringLiteral("CHARSET"), param.value());
    default:
        return param.value();
    }
}

// Compared as the writer writes: in upper case.
bool startsWithKeyword(const QString& text, const char* keyword)
{
    const int length = int(qstrlen(keyword));
    return text.left(length).toUpper() == QLatin1String(keyword);
}

// Version 2.1 writes a type bare; one that reads like a keyword keeps its own.
QString text21(const vCardParam& param)
{
    const QString value = param.value();
    if (param.group() == vCardParam::GroupType
        && (startsWithKeyword(value, "TYPE") || startsWithKeyword(value, "ENCODING")
            || startsWithKeyword(value, "CHARSET")))
        return pair.arg(QStringLiteral("TYPE"), value);
    return plainText(param);
}

// The value after a keyword of that length and its "=". Without an "=" the
// rest is all value: dropping a character there could drop a quote, and the
// line would read back split elsewhere once written with its "=".
QString afterKeyword(const QString& item, int length)
{
    QString value = item.mid(length);
    if (value.startsWith(QLatin1Char('=')))
        value.remove(0, 1);
    return value;
}

bool endsValue(const QString& text)
{
    return text.contains(QLatin1Char(';')) || text.contains(QLatin1Char(':'));
}

// A ";" or ":" in a value would end it, or end the parameters: such a value
// goes in quotes, after its name and "=" where it has them; reading drops
// them again. Neither version can write a quote inside a quoted value.
QString quoted(const QString& text)
{
    if (!endsValue(text))
        return text;
    QString plain = text;
    plain.remove(QLatin1Char('"'));
    const int equals = plain.indexOf(QLatin1Char('='));
    if (equals >= 0 && !endsValue(plain.left(equals)))
        return plain.left(equals + 1) + QLatin1Char('"') + plain.mid(equals + 1) + QLatin1Char('"');
    return QLatin1Char('"') + plain + QLatin1Char('"');
}

} // namespace

QByteArray vCardParam::toByteArray(int version) const
{
    QString text;
    if (version == Version21)
        text = text21(*this);
    else if (version == Version30)
        text = m_group == GroupType ? pair.arg(QStringLiteral("TYPE"), m_value) : plainText(*this);
    else
        return QByteArray();
    return vCardText::oneLine(quoted(text).toUpper()).toUtf8();
}

QByteArray vCardParam::toByteArray(const vCardParamList& params, int version)
{
    // A parameter that writes no text is left out: it would only leave an
    // empty item, which reading skips.
    QStringList parts;
    if (version == Version21) {
        for (const vCardParam& param : params) {
            const QString text = quoted(text21(param));
            if (!text.isEmpty())
                parts << text;
        }
    } else if (version == Version30) {
        QStringList encodings;
        QStringList charsets;
        QStringList types;
        for (const vCardParam& param : params) {
            const QString text = param.group() == GroupType ? param.value() : quoted(plainText(param));
            switch (param.group()) {
            case GroupEncoding:
                encodings << text;
                break;
            case GroupCharset:
                charsets << text;
                break;
            case GroupType:
                types << text;
                break;
            default:
                if (!text.isEmpty())
                    parts << text;
            }
        }
        parts << charsets << encodings;
        if (!types.isEmpty())
            parts.prepend(quoted(pair.arg(QStringLiteral("TYPE"), types.join(QLatin1Char(',')))));
    } else {
        return QByteArray();
    }
    return vCardText::oneLine(parts.join(QLatin1Char(';')).toUpper()).toUtf8();
}

vCardParamList vCardParam::fromByteArray(const QByteArray& data)
{
    vCardParamList params;
    const QString text = vCardText::decode(data).simplified();
    // A quoted value may hold a ";" (and a ":", see the property reader). The
    // quotes are no part of it, and a "," in them still parts types, as in
    // TYPE="voice,home". Quotes that do not pair up quote nothing (see
    // nameEnd): they stay, so the line is written back with the same quotes
    // and splits the same way again.
    const bool paired = text.count(QLatin1Char('"')) % 2 == 0;
    const QStringList items = vCardText::splitParameters(text);
    // Blanks around an item or a type are not part of its value; kept, they
    // would move between items when the line is written and read again.
    for (const QString& piece : items) {
        QString item = piece;
        if (paired)
            item.remove(QLatin1Char('"'));
        item = item.trimmed();
        if (startsWithKeyword(item, "TYPE")) {
            const QStringList types = afterKeyword(item, 4).split(QLatin1Char(','));
            for (const QString& type : types)
                params << vCardParam(type.trimmed(), GroupType);
        } else if (startsWithKeyword(item, "ENCODING")) {
            params << vCardParam(afterKeyword(item, 8).trimmed(), GroupEncoding);
        } else if (startsWithKeyword(item, "CHARSET")) {
            params << vCardParam(afterKeyword(item, 7).trimmed(), GroupCharset);
        } else if (!item.isEmpty()) {
            params << vCardParam(item, GroupNone);
        }
    }
    return params;
}

bool vCardParam::isQuotedPrintable(const vCardParamList& params)
{
    for (const vCardParam& param : params) {
        if (vCardText::sameUpper(param.value(), "QUOTED-PRINTABLE"))
            return true;
    }
    return false;
}

bool vCardParam::isBase64(const vCardParamList& params)
{
    for (const vCardParam& param : params) {
        if (vCardText::sameUpper(param.value(), "BASE64")
            || (param.group() == GroupEncoding && vCardText::sameUpper(param.value(), "B")))
            return true;
    }
    return false;
}

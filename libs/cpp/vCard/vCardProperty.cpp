/*
 * Builds, writes and reads contact-card lines as a name, a parameter list and a value list.
 * Writing upper-cases the name, appends the parameters written by vCardParam and escapes each
 * value through vCardText. Reading cuts the bytes into lines, finds the colon and the name's end
 * outside quotes, parses the parameters, decodes the value in valueText and only then unescapes it
 * into values. valueText drops the QUOTED-PRINTABLE and CHARSET parameters it applied, so a
 * property read and written again comes out as plain UTF-8 without them.
 */
#include "vCardProperty.h"

#include "vCardText.h"

#include <QTextCodec>

vCardProperty::vCardProperty() = default;

// The split is raw: an escaped "\;" still splits. An empty value gives one empty value, never an
// empty list.
vCardProperty::vCardProperty(const QString& name, const QString& value, const vCardParamList& params)
    : m_name(name)
    , m_values(value.split(QLatin1Char(';')))
    , m_params(params)
{
}

vCardProperty::vCardProperty(const QString& name, const QStringList& values, const vCardParamList& params)
    : m_name(name)
    , m_values(values)
    , m_params(params)
{
}

vCardProperty::vCardProperty(const QString& name, const QString& value, const QString& params)
    : vCardProperty(name, value, vCardParam::fromByteArray(params.toUtf8()))
{
}

vCardProperty::vCardProperty(const QString& name, const QStringList& values, const QString& params)
    : vCardProperty(name, values, vCardParam::fromByteArray(params.toUtf8()))
{
}

QString vCardProperty::name() const
{
    return m_name;
}

QStringList vCardProperty::values() const
{
    return m_values;
}

vCardParamList vCardProperty::params() const
{
    return m_params;
}

QString vCardProperty::value() const
{
    return m_values.join(QLatin1Char(';'));
}

// Splitting "" gives one empty piece, so only a property built from an empty list fails the value
// check.
bool vCardProperty::isValid() const
{
    if (m_name.isEmpty() || m_values.isEmpty())
        return false;
    for (const vCardParam& param : m_params) {
        if (!param.isValid())
            return false;
    }
    return true;
}

bool vCardProperty::operator==(const vCardProperty& other) const
{
    return m_name == other.m_name && m_values == other.m_values;
}

bool vCardProperty::operator!=(const vCardProperty& other) const
{
    return !(*this == other);
}

// Example: name "tel" with values "1;2" and "x" and no parameters gives TEL:1\;2;x.
QByteArray vCardProperty::toByteArray(int version) const
{
    if (version != vCardParam::Version21 && version != vCardParam::Version30)
        return QByteArray();
    QByteArray line = vCardText::oneLine(m_name.toUpper()).toUtf8();
    const QByteArray params = vCardParam::toByteArray(m_params, version);
    if (!params.isEmpty())
        line += ';' + params;
    line += ':';
    line += vCardText::joinEscaped(m_values).toUtf8();
    return line;
}

namespace {

// Whether the parameter names a character set. A value holding a quote
// (one that quoted nothing) names none: the codec look-up would overlook the
// quote, and dropping the parameter would change how the line's quotes pair up.
bool isCharset(const vCardParam& param)
{
    return param.group() == vCardParam::GroupCharset && !param.value().contains(QLatin1Char('"'));
}

// The codec a CHARSET parameter names, when it is one other than UTF-8.
QTextCodec* charsetCodec(const vCardParamList& params)
{
    // Only the first CHARSET parameter decides. An unknown name or UTF-8 (MIB 106) gives null, so
    // the value is read as UTF-8 and that parameter stays.
    for (const vCardParam& param : params) {
        if (param.group() != vCardParam::GroupCharset)
            continue;
        if (!isCharset(param))
            return nullptr;
        // Upper case, as the writer writes it, so that a name reads the same again.
        QTextCodec* codec = QTextCodec::codecForName(param.value().toUpper().toUtf8());
        return codec && codec->mibEnum() != 106 ? codec : nullptr;
    }
    return nullptr;
}

// The value text of a line. A quoted-printable value or one in another
// character set is decoded; the parameters that said so are dropped, since
// the value is now plain text, and the writer writes it as UTF-8.
QString valueText(const QByteArray& bytes, vCardParamList& params)
{
    const bool quotedPrintable = vCardParam::isQuotedPrintable(params);
    QTextCodec* codec = charsetCodec(params);
    // Without either marker the bytes are only decoded, not passed through plainValue, so their
    // white space stays as read.
    if (!quotedPrintable && !codec)
        return vCardText::decode(bytes);
    // Quoted-printable is undone first; the character set then applies to the resulting bytes.
    const QByteArray raw = quotedPrintable ? vCardText::fromQuotedPrintable(bytes) : bytes;
    const QString text = codec ? codec->toUnicode(raw) : vCardText::decode(raw);
    // Walking backwards keeps the remaining indices valid across removeAt. When quoted-printable
    // was applied, every parameter whose value is QUOTED-PRINTABLE goes, whatever its group; when
    // a codec was used, every CHARSET parameter without a quote goes, not only the first.
    for (int i = params.size() - 1; i >= 0; --i) {
        const vCardParam& param = params.at(i);
        if ((quotedPrintable && vCardText::sameUpper(param.value(), "QUOTED-PRINTABLE"))
            || (codec && isCharset(param)))
            params.removeAt(i);
    }
    // E.g. "a", CR LF, "b  c " becomes "a", LF, "b c".
    return vCardText::plainValue(text);
}

} // namespace

vCardPropertyList vCardProperty::fromByteArray(const QByteArray& data)
{
    vCardPropertyList properties;
    const int nul = data.indexOf('\0');
    const int size = nul < 0 ? data.size() : nul;
    // The <= also reads the text after the last line feed; an empty tail gives an empty line
    // without a colon, which is skipped. E.g. "A:1\nB:2" (size 7): the first line ends at 3, the
    // second runs from 4 to 7, then start 8 ends the loop. Each physical line is read on its own.
    for (int start = 0; start <= size;) {
        int end = data.indexOf('\n', start);
        if (end < 0 || end > size)
            end = size;
        int stop = end;
        // Every trailing CR goes, so LF and CR LF line ends both work.
        while (stop > start && data.at(stop - 1) == '\r')
            --stop;
        const QByteArray line = data.mid(start, stop - start);
        start = end + 1;
        const int colon = vCardText::valueStart(line);
        if (colon < 0)
            continue;
        // Only the value may be in another character set; the name and the
        // parameters are ASCII in every version.
        const int semicolon = vCardText::nameEnd(line, colon);
        // Without an unquoted ";" the name runs up to the colon; a group prefix such as "item1."
        // stays in the name.
        const QString name = vCardText::decode(line.left(semicolon < 0 ? colon : semicolon));
        if (vCardText::isCardLine(name))
            continue;
        vCardParamList params;
        if (semicolon >= 0)
            params = vCardParam::fromByteArray(line.mid(semicolon + 1, colon - semicolon - 1));
        // valueText may remove entries from params, so it runs before the property takes them.
        const QString value = valueText(line.mid(colon + 1), params);
        // Unescaping after decoding means escapes written in quoted-printable or another character
        // set still count.
        properties << vCardProperty(name, vCardText::splitUnescaped(value), params);
    }
    return properties;
}

vCardProperty vCardProperty::birthdayProperty(const QDate& birthday, const vCardParamList& params)
{
    return vCardProperty(QStringLiteral("BDAY"), QStringList(birthday.toString(QStringLiteral("yyyy-MM-dd"))), params);
}

vCardProperty vCardProperty::birthdayProperty(const QDateTime& birthday, const vCardParamList& params)
{
    // The Z promises UTC.
    const QString text = birthday.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss'Z'"));
    // E.g. 13:30 at UTC+2 on 2001-02-03 is written 2001-02-03T11:30:00Z.
    return vCardProperty(QStringLiteral("BDAY"), QStringList(text), params);
}

vCardProperty vCardProperty::organizationProperty(const QString& organization, const QStringList& units,
                                                  const vCardParamList& params)
{
    return vCardProperty(QStringLiteral("ORG"), QStringList(organization) + units, params);
}

vCardProperty vCardProperty::nameProperty(const QString& givenName, const QString& familyName,
                                          const QString& additionalNames, const QString& prefixes,
                                          const QString& suffixes, const vCardParamList& params)
{
    // Values go family name, given name, additional names, prefixes, suffixes, unlike the argument
    // order.
    return vCardProperty(QStringLiteral("N"), QStringList{familyName, givenName, additionalNames, prefixes, suffixes},
                         params);
}

vCardProperty vCardProperty::addressProperty(const QString& street, const QString& locality, const QString& region,
                                             const QString& postalCode, const QString& country,
                                             const QString& postOfficeBox, const QString& extendedAddress,
                                             const vCardParamList& params)
{
    // Values go post-office box, extended address, street, locality, region, postal code, country;
    // empty defaults keep all seven positions.
    return vCardProperty(QStringLiteral("ADR"),
                         QStringList{postOfficeBox, extendedAddress, street, locality, region, postalCode, country},
                         params);
}

vCardProperty vCardProperty::geoProperty(double latitude, double longitude, const vCardParamList& params)
{
    // QString::number keeps six significant digits by default, e.g. 48.858844 becomes 48.8588.
    return vCardProperty(QStringLiteral("GEO"), QStringList{QString::number(latitude), QString::number(longitude)},
                         params);
}

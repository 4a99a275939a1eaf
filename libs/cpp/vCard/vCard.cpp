#include "vCard.h"

#include "vCardText.h"

#include "MTools/FileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <memory>

namespace {

// Cards are text; a file larger than this is not a card file.
constexpr qint64 maxFileSize = 64 * 1024 * 1024;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLine(const QString& line, const char* upper)
{
    return vCardText::sameUpper(line, upper);
}

// The line as the card reader sees it: up to a NUL byte, simplified, and
// without the byte-order marks (one starts a file, and a line where files
// were joined) and groups in front, so that what the writer makes of it
// reads back the same. One pass: each mark, blank or group goes once.
QByteArray cardLine(const QByteArray& raw)
{
    const int nul = raw.indexOf('\0');
    const QByteArray line = (nul < 0 ? raw : raw.left(nul)).simplified();
    int start = 0;
    for (;;) {
        if (start < line.size() && line.at(start) == ' ') {
            ++start;
        } else if (line.size() - start >= 3 && qstrncmp(line.constData() + start, "\xEF\xBB\xBF", 3) == 0) {
            start += 3;
        } else {
            const int group = vCardText::groupLength(line, start);
            if (group == 0)
                break;
            start += group;
        }
    }
    return start ? line.mid(start) : line;
}

// Whether the line reads as the framing line; upper-casing never makes a
// text shorter, so a long line is none.
bool isFramingLine(const QByteArray& bytes, const char* upper)
{
    return bytes.size() <= 4 * int(qstrlen(upper)) && isLine(QString::fromUtf8(bytes), upper);
}

// One line of the card text with its continuations joined. A line that
// starts with a blank or a tab continues the line before it without that one
// blank, which folding added; Base64 data drops every blank there. A
// quoted-printable line that ends with "=" (a soft line break) goes on in the
// next line whatever it starts with, unless that ends or begins a card.
class LogicalLine
{
public:
    explicit LogicalLine(const QByteArray& bytes)
        : m_bytes(bytes)
    {
    }

    const QByteArray& bytes() const { return m_bytes; }

    // Whether the next line joins this one; appends it if so.
    bool join(const QByteArray& next)
    {
        if (endsInSoftBreak() && !isFraming(next)) {
            int end = m_bytes.size();
            while (isBlank(m_bytes.at(end - 1)))
                --end;
            m_bytes.truncate(end - 1);
            m_bytes += next;
            return true;
        }
        if (next.isEmpty() || !isBlank(next.at(0)))
            return false;
        int start = 1;
        if (next.size() > 1 && isBlank(next.at(1)) && scanHead() && vCardParam::isBase64(m_params)) {
            while (start < next.size() && isBlank(next.at(start)))
                ++start;
        }
        m_bytes.append(next.constData() + start, next.size() - start);
        return true;
    }

private:
    static bool isFraming(const QByteArray& line)
    {
        const QByteArray bytes = cardLine(line);
        return isFramingLine(bytes, "BEGIN:VCARD") || isFramingLine(bytes, "END:VCARD");
    }

    bool endsInSoftBreak()
    {
        int end = m_bytes.size();
        while (end > 0 && isBlank(m_bytes.at(end - 1)))
            --end;
        return end > 0 && m_bytes.at(end - 1) == '=' && scanHead() && vCardParam::isQuotedPrintable(m_params);
    }

    // Whether the line has its parameters yet: they end at the first colon
    // outside quotes, as the property reader finds it. The scan goes on where
    // it stopped, so joining many lines stays linear.
    bool scanHead()
    {
        while (m_colon < 0 && !m_headless && m_scanned < m_bytes.size()) {
            const char c = m_bytes.at(m_scanned);
            if (c == '\0') {
                m_headless = true; // the line ends at a NUL byte
            } else if (c == '"') {
                m_quoted = !m_quoted;
            } else if (c == ':' && !m_quoted) {
                m_colon = m_scanned;
                const int semicolon = vCardText::nameEnd(m_bytes, m_colon);
                if (semicolon >= 0)
                    m_params = vCardParam::fromByteArray(m_bytes.mid(semicolon + 1, m_colon - semicolon - 1));
            }
            ++m_scanned;
        }
        return m_colon >= 0;
    }

    QByteArray m_bytes;
    vCardParamList m_params;
    int m_scanned = 0;
    int m_colon = -1;
    bool m_quoted = false;
    bool m_headless = false;
};

// Takes the joined lines in order and gathers the cards. A card of many
// lines repeats names, values and parameters: the repeated ones share one
// copy, so that memory keeps near the size of the text.
class CardCollector
{
public:
    void add(const QByteArray& raw)
    {
        const QByteArray bytes = cardLine(raw);
        if (!m_open) {
            if (isFramingLine(bytes, "BEGIN:VCARD")) {
                m_card = vCard();
                m_last = vCardProperty();
                m_open = true;
            }
        } else if (isFramingLine(bytes, "END:VCARD")) {
            m_cards << m_card;
            m_card = vCard();
            m_open = false;
        } else {
            const vCardPropertyList properties = vCardProperty::fromByteArray(bytes);
            for (const vCardProperty& property : properties)
                m_card.addProperty(shared(property));
        }
    }

    vCardList cards() const { return m_cards; }

private:
    vCardProperty shared(const vCardProperty& property)
    {
        QString& name = m_names[property.name()];
        if (name.isNull())
            name = property.name();
        const QStringList values = property.values();
        const vCardParamList params = property.params();
        m_last = vCardProperty(name, values == m_last.values() ? m_last.values() : values,
                               params == m_last.params() ? m_last.params() : params);
        return m_last;
    }

    vCardList m_cards;
    vCard m_card;
    vCardProperty m_last;
    QHash<QString, QString> m_names;
    bool m_open = false;
};

} // namespace

vCard::vCard() = default;

vCard::vCard(const vCard& other) = default;

vCard::vCard(const vCardPropertyList& properties)
    : m_properties(properties)
{
}

vCard::~vCard() = default;

vCard& vCard::operator=(const vCard& other) = default;

void vCard::addProperty(const vCardProperty& property)
{
    m_properties << property;
}

void vCard::addProperties(const vCardPropertyList& properties)
{
    m_properties << properties;
}

vCardPropertyList vCard::properties() const
{
    return m_properties;
}

int vCard::count() const
{
    return m_properties.size();
}

const vCardProperty* vCard::find(const QString& name, const vCardParamList& params, bool strict) const
{
    for (const vCardProperty& property : m_properties) {
        if (property.name() != name)
            continue;
        const vCardParamList own = property.params();
        bool match = true;
        if (strict) {
            match = own == params;
        } else {
            for (const vCardParam& param : params)
                match = match && own.contains(param);
        }
        if (match)
            return &property;
    }
    return nullptr;
}

vCardProperty vCard::property(const QString& name, const vCardParamList& params, bool strict) const
{
    const vCardProperty* found = find(name, params, strict);
    return found ? *found : vCardProperty();
}

bool vCard::contains(const QString& name, const vCardParamList& params, bool strict) const
{
    return find(name, params, strict) != nullptr;
}

bool vCard::contains(const vCardProperty& property) const
{
    return m_properties.contains(property);
}

bool vCard::isValid() const
{
    if (m_properties.isEmpty())
        return false;
    for (const vCardProperty& property : m_properties) {
        if (!property.isValid())
            return false;
    }
    return true;
}

QByteArray vCard::toByteArray(int version) const
{
    QByteArray versionText;
    if (version == vCardParam::Version21)
        versionText = "2.1";
    else if (version == vCardParam::Version30)
        versionText = "3.0";
    else
        return QByteArray();

    QList<QByteArray> lines;
    lines << "BEGIN:VCARD";
    lines << vCardProperty(QStringLiteral("VERSION"), QString::fromLatin1(versionText)).toByteArray(vCardParam::Version21);
    for (const vCardProperty& property : m_properties)
        lines << vCardText::decode(property.toByteArray(version)).toUtf8();
    lines << "END:VCARD";
    QByteArray text;
    for (int i = 0; i < lines.size(); ++i) {
        if (i)
            text += '\n';
        text += lines.at(i);
    }
    return text;
}

bool vCard::saveToFile(const QString& fileName) const
{
    return MTools::FileWriter::write(fileName, toByteArray(vCardParam::Version21));
}

vCardList vCard::fromByteArray(const QByteArray& data)
{
    // Line by line, never the whole text split at once: the text can be large.
    CardCollector collector;
    std::unique_ptr<LogicalLine> current;
    for (int start = 0; start <= data.size();) {
        int end = data.indexOf('\n', start);
        if (end < 0)
            end = data.size();
        // Every carriage return before the line end goes, "\r\r\n" included.
        int stop = end;
        while (stop > start && data.at(stop - 1) == '\r')
            --stop;
        const QByteArray line = data.mid(start, stop - start);
        start = end + 1;
        if (current && current->join(line))
            continue;
        if (current)
            collector.add(current->bytes());
        current.reset(new LogicalLine(line));
    }
    if (current)
        collector.add(current->bytes());
    return collector.cards();
}

vCardList vCard::fromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return vCardList();
    if (file.size() > maxFileSize)
        return vCardList();
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return vCardList();
    return fromByteArray(data);
}

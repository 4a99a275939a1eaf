#include "vCard.h"

#include "vCardText.h"

#include "MTools/FileWriter.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Cards are text; a file larger than this is not a card file.
constexpr qint64 maxFileSize = 64 * 1024 * 1024;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A line that starts with a blank or a tab continues the line before it; the
// continuation is appended without its leading blanks.
QList<QByteArray> unfolded(const QList<QByteArray>& lines)
{
    QList<QByteArray> result;
    result.reserve(lines.size());
    for (const QByteArray& line : lines) {
        if (!line.isEmpty() && isBlank(line.at(0)) && !result.isEmpty()) {
            QByteArray& previous = result.last();
            if (previous.endsWith('\r'))
                previous.chop(1);
            int start = 0;
            while (start < line.size() && isBlank(line.at(start)))
                ++start;
            previous += line.mid(start);
        } else {
            result << line;
        }
    }
    return result;
}

bool isLine(const QString& line, const char* upper)
{
    return vCardText::sameUpper(line, upper);
}

// The line as the card reader sees it: simplified, without a byte-order mark
// (one starts a file, and a line where files were joined) and without groups,
// until none of these changes it any more, so that what the writer makes of
// it reads back the same.
QByteArray cardLine(const QByteArray& raw)
{
    QByteArray line = raw;
    for (;;) {
        QByteArray next = line.simplified();
        if (next.startsWith("\xEF\xBB\xBF"))
            next.remove(0, 3);
        next = vCardText::withoutGroups(vCardText::decode(next)).toUtf8();
        if (next == line)
            return line;
        line = next;
    }
}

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
    vCardList cards;
    vCard card;
    bool open = false;
    const QList<QByteArray> lines = unfolded(data.split('\n'));
    for (const QByteArray& raw : lines) {
        const QByteArray bytes = cardLine(raw);
        const QString line = QString::fromUtf8(bytes);
        if (!open) {
            if (isLine(line, "BEGIN:VCARD")) {
                card = vCard();
                open = true;
            }
        } else if (isLine(line, "END:VCARD")) {
            cards << card;
            open = false;
        } else {
            card.addProperties(vCardProperty::fromByteArray(bytes));
        }
    }
    return cards;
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

#include "SettingsFile.h"

#include "MTools/FileWriter.h"

#include <QAtomicInt>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QMWidgets {

namespace {

// Far more than any settings file this program writes (some tens of KiB with
// many favourites), and small enough to read whole.
const qint64 kMaxFileSize = 8 * 1024 * 1024;
// Lists in lists in lists: deeper than this no value of ours goes.
const int kMaxDepth = 32;
// Lines whose keys have an empty part are read again one by one: a hand-edited
// file has a few, and a file with more keeps the first this many.
const int kMaxOddLines = 4096;

// Walks the binary form of a value as the framework's data stream would read
// it, without building anything: every count must fit in the bytes that are
// left, so the reader never reserves more than the file holds. Types whose
// form is not known here are refused rather than guessed.
class ValueWalker
{
public:
    ValueWalker(const QByteArray& data, int version)
        : m_data(data)
        , m_version(version)
    {
    }

    bool variant(int depth)
    {
        quint32 type = 0;
        if (depth > kMaxDepth || !number(&type))
            return false;
        if (m_version < QDataStream::Qt_5_0) {
            // The older streams number some types otherwise; mapped as the framework maps them.
            if (type == 127)
                type = QMetaType::User;
            else if (type >= 128 && type != QMetaType::User)
                type -= 97;
            else if (type == 75)
                type = QMetaType::QSizePolicy;
            else if (type > 75 && type <= 86)
                type -= 1;
        }
        if (m_version >= QDataStream::Qt_4_2 && !skip(1))
            return false;
        switch (type) {
        case QMetaType::UnknownType:
            return true;
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return skip(1);
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::QChar:
            return skip(2);
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::QTime:
            return skip(4);
        case QMetaType::Float:
            // Older streams keep a float's own four bytes, newer ones a double.
            return skip(m_version >= QDataStream::Qt_4_6 ? 8 : 4);
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::QSize:
        case QMetaType::QPoint:
            return skip(8);
        case QMetaType::QColor:
            return skip(11);
        case QMetaType::QRect:
        case QMetaType::QSizeF:
        case QMetaType::QPointF:
        case QMetaType::QLine:
        case QMetaType::QUuid:
            return skip(16);
        case QMetaType::QRectF:
        case QMetaType::QLineF:
            return skip(32);
        case QMetaType::QDate:
            return skip(dateSize());
        case QMetaType::QDateTime:
            return dateTime();
        case QMetaType::QString:
        case QMetaType::QByteArray:
        case QMetaType::QUrl:
        case QMetaType::QLocale:
            return block();
        case QMetaType::QRegExp:
            return block() && skip(3);
        case QMetaType::QRegularExpression:
            return block() && skip(4);
        case QMetaType::QBitArray: {
            quint32 bits = 0;
            return number(&bits) && skip((qint64(bits) + 7) / 8);
        }
        case QMetaType::QStringList: {
            quint32 count = 0;
            if (!counted(&count, 4))
                return false;
            for (quint32 i = 0; i < count; ++i) {
                if (!block())
                    return false;
            }
            return true;
        }
        case QMetaType::QVariantList: {
            quint32 count = 0;
            if (!counted(&count, leastVariant()))
                return false;
            for (quint32 i = 0; i < count; ++i) {
                if (!variant(depth + 1))
                    return false;
            }
            return true;
        }
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash: {
            quint32 count = 0;
            if (!counted(&count, 4 + leastVariant()))
                return false;
            for (quint32 i = 0; i < count; ++i) {
                if (!block() || !variant(depth + 1))
                    return false;
            }
            return true;
        }
        default:
            return false;
        }
    }

private:
    qint64 left() const { return m_data.size() - m_pos; }

    bool skip(qint64 bytes)
    {
        if (bytes < 0 || bytes > left())
            return false;
        m_pos += int(bytes);
        return true;
    }

    bool number(quint32* value)
    {
        if (left() < 4)
            return false;
        *value = qFromBigEndian<quint32>(m_data.constData() + m_pos);
        m_pos += 4;
        return true;
    }

    // A count of items of at least least bytes each, which the bytes left must hold.
    bool counted(quint32* count, int least)
    {
        return number(count) && qint64(*count) * least <= left();
    }

    // A text or byte array: its length, all ones for a null one, then its bytes.
    bool block()
    {
        quint32 size = 0;
        return number(&size) && (size == 0xffffffffu || skip(size));
    }

    int dateSize() const { return m_version < QDataStream::Qt_5_0 ? 4 : 8; }
    int leastVariant() const { return m_version >= QDataStream::Qt_4_2 ? 5 : 4; }

    bool dateTime()
    {
        if (!skip(dateSize()) || !skip(4) || left() < 1)
            return false;
        const int spec = m_data.at(m_pos++);
        if (m_version >= QDataStream::Qt_5_2 && spec == Qt::OffsetFromUTC)
            return skip(4);
        // A time zone carries a structure of its own, which no value of ours holds.
        return !(m_version >= QDataStream::Qt_5_2 && spec == Qt::TimeZone);
    }

    const QByteArray& m_data;
    const int m_version;
    int m_pos = 0;
};

bool isIniSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

bool isLineEnd(char ch)
{
    return ch == '\n' || ch == '\r';
}

// One logical line of an INI text as the framework's reader takes it: quotes
// may span line ends, a backslash takes the next character (a line end too),
// and a ';' outside quotes ends the line.
struct IniLine
{
    int start = 0;
    int end = 0;
    int equals = -1;
};

bool nextIniLine(const QByteArray& text, int* pos, IniLine* line)
{
    const int size = text.size();
    int i = *pos;
    for (;;) {
        while (i < size && isIniSpace(text.at(i)))
            ++i;
        if (i < size && text.at(i) == ';') {
            while (i < size && !isLineEnd(text.at(i)))
                ++i;
            continue;
        }
        break;
    }
    line->start = i;
    line->equals = -1;
    bool quoted = false;
    while (i < size) {
        const char ch = text.at(i);
        if ((isLineEnd(ch) || ch == ';') && !quoted)
            break;
        ++i;
        if (ch == '=') {
            if (!quoted && line->equals < 0)
                line->equals = i - 1;
        } else if (ch == '"') {
            quoted = !quoted;
        } else if (ch == '\\' && i < size) {
            const char escaped = text.at(i++);
            if (i < size && isLineEnd(escaped) && isLineEnd(text.at(i)) && text.at(i) != escaped)
                ++i;
        }
    }
    line->end = i;
    *pos = i;
    return line->end > line->start;
}

int hexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// The items of an INI value as the framework's reader unescapes them: quotes,
// backslash escapes and commas between the items of a list. Blanks at the
// ends of an item may stay; only the items' beginnings matter here.
QStringList valueItems(const QByteArray& text)
{
    static const char simpleEscapes[][2] = { { 'a', '\a' }, { 'b', '\b' }, { 'f', '\f' },  { 'n', '\n' },
                                             { 'r', '\r' }, { 't', '\t' }, { 'v', '\v' },  { '"', '"' },
                                             { '?', '?' },  { '\'', '\'' }, { '\\', '\\' } };
    QStringList items;
    QString item;
    bool quoted = false;
    const int size = text.size();
    int i = 0;
    const auto skipBlanks = [&] {
        while (i < size && (text.at(i) == ' ' || text.at(i) == '\t'))
            ++i;
    };
    skipBlanks();
    while (i < size) {
        const char ch = text.at(i++);
        if (ch == '\\') {
            if (i >= size)
                break;
            const char escaped = text.at(i++);
            bool simple = false;
            for (const auto& pair : simpleEscapes) {
                if (escaped == pair[0]) {
                    item += QLatin1Char(pair[1]);
                    simple = true;
                    break;
                }
            }
            if (simple)
                continue;
            quint32 code = 0;
            if (escaped == 'x' && i < size && hexDigit(text.at(i)) >= 0) {
                while (i < size && hexDigit(text.at(i)) >= 0)
                    code = (code << 4) + quint32(hexDigit(text.at(i++)));
                item += QChar(ushort(code));
            } else if (escaped >= '0' && escaped <= '7') {
                code = quint32(escaped - '0');
                while (i < size && text.at(i) >= '0' && text.at(i) <= '7')
                    code = (code << 3) + quint32(text.at(i++) - '0');
                item += QChar(ushort(code));
            } else if (isLineEnd(escaped) && i < size && isLineEnd(text.at(i)) && text.at(i) != escaped) {
                ++i;
            }
        } else if (ch == '"') {
            quoted = !quoted;
            if (!quoted)
                skipBlanks();
        } else if (ch == ',' && !quoted) {
            items.append(item);
            item.clear();
            skipBlanks();
        } else {
            item += QLatin1Char(ch);
        }
    }
    items.append(item);
    return items;
}

bool isDamagedValue(const QByteArray& value)
{
    static const QLatin1String variant("@Variant(");
    static const QLatin1String dateTime("@DateTime(");
    const QStringList items = valueItems(value);
    for (const QString& item : items) {
        // The framework reads these two with a data stream, the first in the
        // oldest version it writes, the second in the one that knows time zones.
        if (item.startsWith(variant)) {
            if (!SettingsFile::isSoundValue(item.mid(variant.size()).toLatin1(), QDataStream::Qt_4_0))
                return true;
        } else if (item.startsWith(dateTime)) {
            if (!SettingsFile::isSoundValue(item.mid(dateTime.size()).toLatin1(), QDataStream::Qt_5_6))
                return true;
        }
    }
    return false;
}

// A key as the settings object makes it normal: no slash at either end, none doubled.
QString normalizedKey(const QString& key)
{
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// Whether a key or section text of the file may give a key with an empty part:
// an empty text, or one holding a slash, a backslash (a slash in the file) or
// an escape.
bool mayHoldEmptyPart(const QByteArray& text)
{
    const QByteArray trimmed = text.trimmed();
    return trimmed.isEmpty() || trimmed.contains('/') || trimmed.contains('\\') || trimmed.contains('%');
}

// Reads an INI text with the framework's own reader, from a copy in memory.
// The reader keeps what it read of a file by its name and reads it again only
// when its size or time changed: each copy gets a time of its own.
bool readCopy(const QByteArray& text, const std::function<void(const QSettings&)>& use)
{
    const int copy = ::memfd_create("settings", MFD_CLOEXEC);
    if (copy < 0)
        return false;
    static QAtomicInt readings;
    const timespec times[2] = { { 0, UTIME_OMIT }, { time_t(readings.fetchAndAddRelaxed(1) + 1), 0 } };
    qint64 written = 0;
    while (written < text.size()) {
        const ssize_t step = ::write(copy, text.constData() + written, size_t(text.size() - written));
        if (step <= 0)
            break;
        written += step;
    }
    bool copied = written == text.size() && ::futimens(copy, times) == 0;
    // Without /proc the reader would find no file and read nothing, as if the
    // file were empty.
    const QString name = QStringLiteral("/proc/self/fd/") + QString::number(copy);
    copied = copied && QFileInfo::exists(name);
    if (copied) {
        const QSettings reader(name, QSettings::IniFormat);
        copied = reader.status() != QSettings::AccessError;
        if (copied)
            use(reader);
    }
    ::close(copy);
    return copied;
}

// The lines of text whose keys have an empty part ("[]", "a//b", a trailing
// backslash): the settings object asks for no such key, so each line is read
// again on its own, and its value goes on under its key made normal unless
// map already holds that key.
void addOddKeys(const QByteArray& text, QSettings::SettingsMap* map)
{
    QSettings::SettingsMap odd;
    QByteArray section;
    bool oddSection = false;
    int pos = 0;
    int lines = 0;
    IniLine line;
    while (lines < kMaxOddLines && nextIniLine(text, &pos, &line)) {
        if (text.at(line.start) == '[') {
            section = text.mid(line.start, line.end - line.start);
            const int close = section.indexOf(']');
            oddSection = mayHoldEmptyPart(section.mid(1, close < 0 ? -1 : close - 1));
            continue;
        }
        if (line.equals < 0)
            continue;
        const QByteArray keyText = text.mid(line.start, line.equals - line.start);
        if (!oddSection && !mayHoldEmptyPart(keyText))
            continue;
        ++lines;
        QString key;
        readCopy(section + '\n' + keyText + "=\n", [&key](const QSettings& reader) {
            const QStringList keys = reader.allKeys();
            if (keys.size() == 1)
                key = normalizedKey(keys.first());
        });
        if (key.isEmpty() || map->contains(key))
            continue;
        readCopy('v' + text.mid(line.equals, line.end - line.equals) + '\n', [&](const QSettings& reader) {
            odd.insert(key, reader.value(QStringLiteral("v")));
        });
    }
    for (auto it = odd.cbegin(); it != odd.cend(); ++it)
        map->insert(it.key(), it.value());
}

// Whether an INI text the framework's writer made of that many keys is whole:
// that writer puts every key on a line of its own and ends every line.
bool isWhole(const QByteArray& text, int keys)
{
    if (!text.endsWith('\n'))
        return false;
    int lines = 0;
    int pos = 0;
    IniLine line;
    while (nextIniLine(text, &pos, &line)) {
        if (line.equals >= 0 && text.at(line.start) != '[')
            ++lines;
    }
    return lines == keys;
}

// Files whose last reading failed: written over, they would lose every value
// not read.
QMutex unreadFilesLock;
QSet<QString> unreadFiles;

QString scratchPattern(const QString& finalName)
{
    return QLatin1Char('.') + QFileInfo(finalName).fileName() + QStringLiteral("-XXXXXX");
}

bool readBounded(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.read(kMaxFileSize + 1);
    return file.error() == QFileDevice::NoError && bytes->size() <= kMaxFileSize;
}

// Made by a write that did not end: the file is missing, empty or cut inside a line.
bool isCut(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const qint64 size = file.size();
    if (size <= 0 || !file.seek(size - 1))
        return true;
    char last = 0;
    return !file.getChar(&last) || !isLineEnd(last);
}

} // namespace

QSettings::Format SettingsFile::format()
{
    static const QSettings::Format registered = QSettings::registerFormat(QStringLiteral("conf"), read, write);
    return registered;
}

qint64 SettingsFile::maxFileSize()
{
    return kMaxFileSize;
}

bool SettingsFile::isReadable(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return true;
    return S_ISREG(status.st_mode) && status.st_size <= kMaxFileSize;
}

bool SettingsFile::prepare(const QString& path, QString* reason)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    const bool present = ::stat(name.constData(), &status) == 0;
    if (present && !S_ISREG(status.st_mode)) {
        if (reason)
            *reason = QStringLiteral("not a regular file");
        return false;
    }
    if (present && status.st_size > kMaxFileSize) {
        if (reason)
            *reason = QStringLiteral("larger than %1 bytes").arg(kMaxFileSize);
        return false;
    }

    const QString target = MTools::FileWriter::replacedFile(path);
    const QString folder = QFileInfo(target).absolutePath();
    QString pattern = scratchPattern(target);
    pattern.replace(QStringLiteral("XXXXXX"), QStringLiteral("??????"));
    const QStringList scratches = QDir(folder).entryList({ pattern }, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& scratch : scratches)
        QDir(folder + QLatin1Char('/') + scratch).removeRecursively();

    // A copy of the old file made by an earlier version of this program while
    // it wrote, left behind when that write did not end.
    const QString kept = path + QStringLiteral(".kept");
    struct stat keptStatus;
    if (::lstat(QFile::encodeName(kept).constData(), &keptStatus) == 0) {
        if (!present || isCut(path)) {
            if (::rename(QFile::encodeName(kept).constData(), name.constData()) != 0)
                qWarning("Settings: the kept copy %s could not be put back", qPrintable(kept));
        } else {
            QFile::remove(kept);
        }
    }
    return true;
}

bool SettingsFile::isSoundValue(const QByteArray& data, int version)
{
    ValueWalker walker(data, version);
    return walker.variant(0);
}

QByteArray SettingsFile::withoutDamagedValues(const QByteArray& bytes)
{
    QByteArray kept;
    int pos = 0;
    int copied = 0;
    IniLine line;
    while (nextIniLine(bytes, &pos, &line)) {
        if (line.equals < 0 || bytes.at(line.start) == '[')
            continue;
        if (isDamagedValue(bytes.mid(line.equals + 1, line.end - line.equals - 1))) {
            kept += bytes.mid(copied, line.start - copied);
            copied = line.end;
        }
    }
    if (copied == 0)
        return bytes;
    kept += bytes.mid(copied);
    return kept;
}

bool SettingsFile::parse(const QByteArray& bytes, QSettings::SettingsMap* map)
{
    map->clear();
    if (bytes.size() > kMaxFileSize)
        return false;
    const QByteArray text = withoutDamagedValues(bytes);
    bool oddKeys = false;
    const bool copied = readCopy(text, [map, &oddKeys](const QSettings& reader) {
        const QStringList keys = reader.allKeys();
        for (const QString& key : keys) {
            // An empty key cannot be asked for or written again.
            if (key.isEmpty())
                continue;
            if (!key.startsWith(QLatin1Char('/')) && !key.endsWith(QLatin1Char('/')) && !key.contains(QLatin1String("//")))
                map->insert(key, reader.value(key));
            else
                oddKeys = true;
        }
    });
    if (copied && oddKeys)
        addOddKeys(text, map);
    return copied;
}

bool SettingsFile::read(QIODevice& device, QSettings::SettingsMap& map)
{
    const bool parsed = parse(device.read(kMaxFileSize + 1), &map);
    if (const auto* file = qobject_cast<QFileDevice*>(&device)) {
        const QMutexLocker locker(&unreadFilesLock);
        if (parsed)
            unreadFiles.remove(file->fileName());
        else
            unreadFiles.insert(file->fileName());
    }
    return parsed;
}

bool SettingsFile::write(QIODevice& device, const QSettings::SettingsMap& map)
{
    const auto* file = qobject_cast<QFileDevice*>(&device);
    if (!file)
        return false;
    {
        const QMutexLocker locker(&unreadFilesLock);
        if (unreadFiles.contains(file->fileName()))
            return false;
    }
    // The framework's writer makes the text, in a folder of its own beside the
    // file, where any failure costs nothing; the folder goes before the text is
    // written on, so that the two never take room together.
    const QString target = MTools::FileWriter::replacedFile(file->fileName());
    // A file grown past the bound since it was read was never read whole: it stays.
    if (QFileInfo(target).size() > kMaxFileSize)
        return false;
    QByteArray bytes;
    {
        const QTemporaryDir scratch(QFileInfo(target).absolutePath() + QLatin1Char('/') + scratchPattern(target));
        if (!scratch.isValid())
            return false;
        const QString scratchFile = scratch.filePath(QStringLiteral("settings.conf"));
        QSet<QString> keys;
        {
            QSettings writer(scratchFile, QSettings::IniFormat);
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                const QString key = normalizedKey(it.key());
                if (key.isEmpty())
                    continue;
                writer.setValue(key, it.value());
                keys.insert(key);
            }
            writer.sync();
            if (writer.status() != QSettings::NoError)
                return false;
        }
        // That writer may cut the end of its file on a full disk and say nothing.
        if (!keys.isEmpty() && (!readBounded(scratchFile, &bytes) || !isWhole(bytes, keys.size())))
            return false;
    }
    return MTools::FileWriter::writeTo(&device, [&bytes](QIODevice* out) { return out->write(bytes) == bytes.size(); });
}

bool SettingsFile::sync(QSettings* settings)
{
    // A settings object of its own on the same file shares the changes held
    // for it and writes them; its status, unlike that of settings, which keeps
    // its first error for ever, tells of this write alone.
    QSettings probe(settings->fileName(), settings->format());
    probe.sync();
    return probe.status() == QSettings::NoError;
}

QStringList SettingsFile::fallbackFiles(const QString& organisation, const QString& application)
{
    // As the framework names them: after the user's own folder, each folder of
    // the system's, the application's file in all of them before the organisation's.
    const QString extension = QStringLiteral(".conf");
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    const QString user = folders.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                           : folders.takeFirst();
    QStringList files = { user + QLatin1Char('/') + organisation + extension };
    for (const QString& folder : qAsConst(folders))
        files.append(folder + QLatin1Char('/') + organisation + QLatin1Char('/') + application + extension);
    for (const QString& folder : qAsConst(folders))
        files.append(folder + QLatin1Char('/') + organisation + extension);
    return files;
}

} // namespace QMWidgets

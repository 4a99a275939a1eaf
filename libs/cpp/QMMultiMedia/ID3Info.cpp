#include "ID3Info.h"

#include "MediaKind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

static void initMediaPictures()
{
    Q_INIT_RESOURCE(mediaPictures);
}

namespace QMMultiMedia {

namespace {

// What one cover may cost: a cover is shown small beside a player, and a
// folder may hold anything.
constexpr qint64 kMaxCoverBytes = qint64(32) * 1024 * 1024;
constexpr qint64 kMaxCoverPixels = qint64(4096) * 4096;
// Pictures tried before the search gives up on a folder.
constexpr int kMaxCoverAttempts = 16;

// The picture format the file's first bytes name, among those a cover may
// be; empty for any other. Decided here rather than by the reader, which
// would offer the bytes to every image plugin, and some decode to answer.
QByteArray pictureFormat(const QByteArray& head)
{
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (head.startsWith("\xFF\xD8\xFF"))
        return QByteArrayLiteral("jpeg");
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    if (head.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    if (head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4)))
        return QByteArrayLiteral("tiff");
    return QByteArray();
}

// The picture of the file at that path, read from the file itself (a name
// that starts with ":" is no resource here), or a null image when it is not
// one, or larger than a cover may be.
QImage coverPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxCoverBytes)
        return QImage();
    const QByteArray head = file.peek(10);
    const QByteArray format = pictureFormat(head);
    if (format.isEmpty())
        return QImage();
    // A GIF decodes onto its whole logical screen, whose size the reader does
    // not tell (it tells the first frame's).
    if (format == "gif") {
        const auto word = [&head](int at) { return qint64(uchar(head.at(at))) | qint64(uchar(head.at(at + 1))) << 8; };
        if (head.size() < 10 || word(6) * word(8) > kMaxCoverPixels)
            return QImage();
    }
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    // A header of a few bytes can promise gigabytes; its word is checked first.
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxCoverPixels)
        return QImage();
    return reader.read();
}

} // namespace

ID3Info::ID3Info(const QString& path)
    : m_path(path)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    const QString folderPath = folder.absolutePath();
    const QStringList entries = folder.entryList({QStringLiteral("*")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    int attempts = 0;
    for (const QString& entry : entries) {
        if (!isImageFile(entry))
            continue;
        if (++attempts > kMaxCoverAttempts)
            break;
        // Joined by hand: QDir::filePath takes a name with ":" in front for a resource path.
        const QImage picture = coverPicture(folderPath + QLatin1Char('/') + entry);
        if (!picture.isNull()) {
            m_cover = QPixmap::fromImage(picture);
            return;
        }
    }
    initMediaPictures();
    m_cover = QPixmap(defaultCoverPath());
}

ID3Info::ID3Info(const ID3Info& other) = default;

ID3Info::~ID3Info() = default;

ID3Info& ID3Info::operator=(const ID3Info& other) = default;

QString ID3Info::path() const
{
    return m_path;
}

QPixmap ID3Info::cover() const
{
    return m_cover;
}

QString ID3Info::defaultCoverPath()
{
    return QStringLiteral(":/pix/Pellora.png");
}

} // namespace QMMultiMedia

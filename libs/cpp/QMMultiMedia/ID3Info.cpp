#include "ID3Info.h"

#include "MediaKind.h"

#include <QDir>
#include <QFileInfo>

static void initMediaPictures()
{
    Q_INIT_RESOURCE(mediaPictures);
}

namespace QMMultiMedia {

ID3Info::ID3Info(const QString& path)
    : m_path(path)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    const QStringList entries = folder.entryList({QStringLiteral("*")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& entry : entries) {
        if (!isImageFile(entry))
            continue;
        const QPixmap picture(folder.filePath(entry));
        if (!picture.isNull()) {
            m_cover = picture;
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

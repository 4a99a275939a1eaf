/*
 * Maps a file name to a MediaKind by its suffix after lowercasing it, and the three is…File
 * helpers each test for one kind through that mapping; a name with none of the listed suffixes is
 * OtherKind.
 */
#include "MediaKind.h"

#include <QStringList>

namespace QMMultiMedia {

namespace {

bool endsWithAny(const QString& name, const QStringList& suffixes)
{
    for (const QString& suffix : suffixes) {
        if (name.endsWith(suffix))
            return true;
    }
    return false;
}

} // namespace

int mediaKind(const QString& fileName)
{
    static const QStringList video{".avi", ".mp4", ".mov", ".wmv", ".3gp", ".3g2", ".m4v",
                                   ".mpg", ".flv", ".swf", ".mkv", ".asf", ".vob"};
    static const QStringList audio{".wav", ".mp3", ".m4a", ".wma", ".ac3", ".aac", ".ogg", ".3ga", ".aiff"};
    static const QStringList picture{".jpg", ".png", ".bmp", ".tif", ".tiff", ".jpeg", ".gif"};
    // Lowercased once, so "Clip.MP4" matches ".mp4" and is VideoKind; the suffixes carry their
    // dot, so a bare "mp3" stays OtherKind.
    const QString name = fileName.toLower();
    if (endsWithAny(name, video))
        return VideoKind;
    if (endsWithAny(name, audio))
        return AudioKind;
    if (endsWithAny(name, picture))
        return PictureKind;
    return OtherKind;
}

bool isAudioFile(const QString& fileName)
{
    return mediaKind(fileName) == AudioKind;
}

bool isVideoFile(const QString& fileName)
{
    return mediaKind(fileName) == VideoKind;
}

bool isImageFile(const QString& fileName)
{
    return mediaKind(fileName) == PictureKind;
}

} // namespace QMMultiMedia

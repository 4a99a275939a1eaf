#pragma once

#include <QString>

namespace QMMultiMedia {

// What a file name's suffix says the file holds; the case does not matter.
enum MediaKind { AudioKind = 0, VideoKind = 1, PictureKind = 2, OtherKind = 4 };

int mediaKind(const QString& fileName);
bool isAudioFile(const QString& fileName);
bool isVideoFile(const QString& fileName);
bool isImageFile(const QString& fileName);

} // namespace QMMultiMedia

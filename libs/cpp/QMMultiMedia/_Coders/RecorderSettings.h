#pragma once

#include <QString>

namespace QMMultiMedia {

// How a recording is to be made.
struct RecorderSettings
{
    QString format;
    int sampleRate = 0; // Hz
    int channels = 0;
    int sampleSize = 0; // bits
    int bitRate = 0; // bit/s
    int quality = 0;
};

} // namespace QMMultiMedia

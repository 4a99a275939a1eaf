/*
 * Gives ImageProcessT<unsigned char> a class of its own; each constructor forwards to the base,
 * and the defaulted assignment uses the base's, which frees and deep-copies the planes.
 */
#pragma once

#include "ImageProcessT.h"

namespace MGraphX {

// The planar image with 8-bit channels.
class ImageProcess : public ImageProcessT<unsigned char>
{
public:
    ImageProcess(signed char bits, int width, int height, int fill);
    ImageProcess(const ImageProcess& other);
    explicit ImageProcess(const QImage& image);
    explicit ImageProcess(const char* fileName);
    ImageProcess& operator=(const ImageProcess& other) = default;
    ~ImageProcess() override;
};

} // namespace MGraphX

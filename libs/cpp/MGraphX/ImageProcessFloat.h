/*
 * Gives ImageProcessT<float> a class of its own; each constructor forwards to the base, and the
 * defaulted assignment uses the base's, which frees and deep-copies the planes.
 */
#pragma once

#include "ImageProcessT.h"

namespace MGraphX {

// The planar image with float channels.
class ImageProcessFloat : public ImageProcessT<float>
{
public:
    ImageProcessFloat(signed char bits, int width, int height, int fill);
    ImageProcessFloat(const ImageProcessFloat& other);
    explicit ImageProcessFloat(const QImage& image);
    explicit ImageProcessFloat(const char* fileName);
    ImageProcessFloat& operator=(const ImageProcessFloat& other) = default;
    ~ImageProcessFloat() override;
};

} // namespace MGraphX

/*
 * Gives ImageProcessT<double> a class of its own; each constructor forwards to the base, and the
 * defaulted assignment uses the base's, which frees and deep-copies the planes.
 */
#pragma once

#include "ImageProcessT.h"

namespace MGraphX {

// The planar image with double channels.
class ImageProcessDouble : public ImageProcessT<double>
{
public:
    ImageProcessDouble(signed char bits, int width, int height, int fill);
    ImageProcessDouble(const ImageProcessDouble& other);
    explicit ImageProcessDouble(const QImage& image);
    explicit ImageProcessDouble(const char* fileName);
    ImageProcessDouble& operator=(const ImageProcessDouble& other) = default;
    ~ImageProcessDouble() override;
};

} // namespace MGraphX

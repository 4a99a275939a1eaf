/*
 * Constructors of the double-channel image, each passing its arguments unchanged to
 * ImageProcessT<double>; the defaulted destructor leaves freeing the planes to the base class
 * destructor.
 */
#include "ImageProcessDouble.h"

namespace MGraphX {

ImageProcessDouble::ImageProcessDouble(signed char bits, int width, int height, int fill)
    : ImageProcessT<double>(bits, width, height, fill)
{
}

ImageProcessDouble::ImageProcessDouble(const ImageProcessDouble& other)
    : ImageProcessT<double>(other)
{
}

ImageProcessDouble::ImageProcessDouble(const QImage& image)
    : ImageProcessT<double>(image)
{
}

ImageProcessDouble::ImageProcessDouble(const char* fileName)
    : ImageProcessT<double>(fileName)
{
}

ImageProcessDouble::~ImageProcessDouble() = default;

} // namespace MGraphX

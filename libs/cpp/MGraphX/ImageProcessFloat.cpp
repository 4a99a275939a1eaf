/*
 * Constructors of the float-channel image, each passing its arguments unchanged to
 * ImageProcessT<float>; the defaulted destructor leaves freeing the planes to the base class.
 */
#include "ImageProcessFloat.h"

namespace MGraphX {

ImageProcessFloat::ImageProcessFloat(signed char bits, int width, int height, int fill)
    : ImageProcessT<float>(bits, width, height, fill)
{
}

ImageProcessFloat::ImageProcessFloat(const ImageProcessFloat& other)
    : ImageProcessT<float>(other)
{
}

ImageProcessFloat::ImageProcessFloat(const QImage& image)
    : ImageProcessT<float>(image)
{
}

ImageProcessFloat::ImageProcessFloat(const char* fileName)
    : ImageProcessT<float>(fileName)
{
}

ImageProcessFloat::~ImageProcessFloat() = default;

} // namespace MGraphX

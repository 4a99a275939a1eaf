/*
 * Constructors of the byte-channel image, each passing its arguments unchanged to
 * ImageProcessT<unsigned char>; the defaulted destructor leaves freeing the planes to the base.
 */
#include "ImageProcess.h"

namespace MGraphX {

ImageProcess::ImageProcess(signed char bits, int width, int height, int fill)
    : ImageProcessT<unsigned char>(bits, width, height, fill)
{
}

ImageProcess::ImageProcess(const ImageProcess& other)
    : ImageProcessT<unsigned char>(other)
{
}

ImageProcess::ImageProcess(const QImage& image)
    : ImageProcessT<unsigned char>(image)
{
}

ImageProcess::ImageProcess(const char* fileName)
    : ImageProcessT<unsigned char>(fileName)
{
}

ImageProcess::~ImageProcess() = default;

} // namespace MGraphX

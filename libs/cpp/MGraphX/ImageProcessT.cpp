/*
 * Compiles the members of ImageProcessT once for byte, float and double channels.
 */
#include "ImageProcessT.h"

namespace MGraphX {

template class ImageProcessT<unsigned char>;
template class ImageProcessT<float>;
template class ImageProcessT<double>;

} // namespace MGraphX

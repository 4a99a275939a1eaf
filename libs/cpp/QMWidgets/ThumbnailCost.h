#pragma once

#include <QSize>

class QIODevice;
class QImageReader;

namespace QMWidgets {

// What Qt 5.15's decoders hold reading a picture for a thumbnail, worked out
// before anything is decoded. From the file's own header for PNG (its kind
// decides whether Qt scales it while decoding), JPEG (whether libjpeg keeps
// every coefficient), GIF and ICO (decoded at sizes the reader does not
// report); from the reader's size and format for BMP, PBM, PGM, PPM, XBM and
// XPM, decoded whole at those, and for SVG, drawn at the size shown.
struct ThumbnailCost
{
    // The picture the decoder makes before any scaling; invalid when the
    // format is none of those above or its header cannot be read.
    QSize size;
    // The size to read it at: size itself when it fits the box.
    QSize shown;
    // The most memory decoding takes at once: the picture decoded (whole, or
    // at the size the decoder scales to while decoding), the copy QImage's
    // smooth scaling makes of it first in some formats, JPEG's coefficients
    // when the file holds more than one scan, GIF's backing store, the
    // decoders' rows and their own state. Measured against the peak resident
    // memory of each kind; text and metadata chunks are not counted.
    qint64 bytes = 0;
};

// The reader must read from file, its format decided from the content, and
// must not have read anything yet. A header read here is read before the
// reader reads, and the file put back at its start for it.
ThumbnailCost thumbnailCost(QIODevice& file, QImageReader& reader, int box);

} // namespace QMWidgets

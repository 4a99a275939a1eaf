#include "ThumbnailCost.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QPair>
#include <QVector>

#include <climits>
#include <cstring>

namespace QMWidgets {

namespace {

// Sides past this are far beyond any bound; capping them keeps the products
// below in range.
constexpr qint64 kSideCap = qint64(1) << 24;

// The decoders' own state beside the picture: tables, stream buffers, the
// handler. Measured at up to 0.4 MiB; 2.3 MiB for a PNG inside an ICO.
constexpr qint64 kDecoderState = qint64(4) << 20;

qint64 side(int length)
{
    return qBound<qint64>(0, length, kSideCap);
}

qint64 pixels(const QSize& size)
{
    return side(size.width()) * side(size.height());
}

qint64 ceilDiv(qint64 value, qint64 divisor)
{
    return (value + divisor - 1) / divisor;
}

// A few rows of the full width and a pointer a row: the decoders' line
// buffers (Qt's PNG reader holds 24 bytes a pixel of width when it scales as
// it decodes, libpng two rows of up to 8 bytes a pixel) and the row table of
// a PNG decoded whole.
qint64 rowBytes(const QSize& size)
{
    return side(size.width()) * 32 + side(size.height()) * 8;
}

// A picture held in a format, its rows padded to 32 bits as QImage does.
qint64 imageBytes(const QSize& size, QImage::Format format)
{
    const qint64 bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return ceilDiv(side(size.width()) * bits, 32) * 4 * side(size.height());
}

// QImage's smooth scaling works in a 32-bit opaque or premultiplied format, or
// their 64-bit kin; a picture in any other format is copied into one first.
qint64 scalingCopyBytes(const QSize& size, QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64_Premultiplied:
        return 0;
    case QImage::Format_RGBA64:
        return pixels(size) * 8;
    default:
        return pixels(size) * 4;
    }
}

// Decoded whole in a format and, when it does not fit the thumbnail, scaled
// smoothly afterwards.
qint64 wholeBytes(const QSize& size, QImage::Format format, bool scaled)
{
    return imageBytes(size, format) + (scaled ? scalingCopyBytes(size, format) : 0) + rowBytes(size);
}

QSize shownSize(const QSize& size, int box)
{
    if (size.width() <= box && size.height() <= box)
        return size;
    return size.scaled(box, box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

ThumbnailCost costOf(const QSize& size, int box)
{
    ThumbnailCost cost;
    cost.size = size;
    cost.shown = shownSize(size, box);
    return cost;
}

quint32 bigEndian32(const uchar* p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

int littleEndian16(const uchar* p)
{
    return p[0] | p[1] << 8;
}

quint32 littleEndian32(const uchar* p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

bool readAt(QIODevice& file, qint64 at, uchar* data, qint64 length)
{
    return file.seek(at) && file.read(reinterpret_cast<char*>(data), length) == length;
}

bool skip(QIODevice& file, qint64 length)
{
    return file.seek(file.pos() + length);
}

bool readByte(QIODevice& file, uchar* byte)
{
    return file.getChar(reinterpret_cast<char*>(byte));
}

// PNG: its IHDR chunk, which comes first.
struct PngHeader
{
    QSize size;
    int depth = 0;
    int colourType = 0;
    bool interlaced = false;
};

bool readPngHeader(QIODevice& file, qint64 at, PngHeader* header)
{
    static const uchar signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    uchar b[29];
    if (!readAt(file, at, b, sizeof b) || std::memcmp(b, signature, sizeof signature) != 0
        || bigEndian32(b + 8) != 13 || std::memcmp(b + 12, "IHDR", 4) != 0)
        return false;
    const quint32 width = bigEndian32(b + 16);
    const quint32 height = bigEndian32(b + 20);
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX)
        return false;
    header->size = QSize(int(width), int(height));
    header->depth = b[24];
    header->colourType = b[25];
    header->interlaced = b[28] != 0;
    return true;
}

// Qt's PNG reader scales while it decodes, row by row, only what it reads as
// 32-bit (A)RGB: 8-bit RGB, RGBA and grey with alpha, not interlaced. Every
// other kind (palette, grey, 16 bits a channel, interlaced) it decodes whole.
bool pngScalesWhileDecoding(const PngHeader& header)
{
    return header.depth == 8 && (header.colourType == 2 || header.colourType == 4 || header.colourType == 6)
        && !header.interlaced;
}

// The widest format Qt decodes a PNG of this kind to, whatever its
// transparency chunk says.
QImage::Format pngFormatAtMost(const PngHeader& header)
{
    if (header.depth == 16)
        return QImage::Format_RGBA64;
    if (header.colourType == 0 || header.colourType == 3)
        return header.depth == 1 ? QImage::Format_Mono : QImage::Format_Indexed8;
    return QImage::Format_ARGB32;
}

// JPEG: the frame and the first scan's header, read as libjpeg reads them up
// to that scan.
struct JpegHeader
{
    QSize size;
    QVector<QPair<int, int>> sampling; // each component's horizontal and vertical factors
    bool progressive = false;
    int firstScanComponents = 0;
};

bool readJpegHeader(QIODevice& file, JpegHeader* header)
{
    uchar byte = 0;
    if (!file.seek(0) || !readByte(file, &byte) || byte != 0xFF || !readByte(file, &byte) || byte != 0xD8)
        return false;
    for (;;) {
        // A marker is 0xFF, any more 0xFF, then its code; libjpeg passes over
        // other bytes between segments, and so does this.
        do {
            if (!readByte(file, &byte))
                return false;
        } while (byte != 0xFF);
        do {
            if (!readByte(file, &byte))
                return false;
        } while (byte == 0xFF);
        const uchar marker = byte;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // no segment follows
        if (marker == 0xD8 || marker == 0xD9)
            return false; // a second start, or the end before any scan
        uchar length[2];
        if (file.read(reinterpret_cast<char*>(length), 2) != 2)
            return false;
        const int body = (length[0] << 8 | length[1]) - 2;
        if (body < 0)
            return false;
        switch (marker) {
        case 0xC0: // baseline
        case 0xC1: // extended
        case 0xC2: // progressive
        case 0xC9: // extended, arithmetic coding
        case 0xCA: { // progressive, arithmetic coding
            const QByteArray frame = file.read(body);
            if (frame.size() != body || body < 6 || header->size.isValid())
                return false;
            const auto* b = reinterpret_cast<const uchar*>(frame.constData());
            const int height = b[1] << 8 | b[2];
            const int width = b[3] << 8 | b[4];
            const int count = b[5];
            if (width == 0 || height == 0 || count == 0 || body < 6 + 3 * count)
                return false;
            for (int i = 0; i < count; ++i) {
                const int horizontal = b[7 + 3 * i] >> 4;
                const int vertical = b[7 + 3 * i] & 15;
                if (horizontal < 1 || horizontal > 4 || vertical < 1 || vertical > 4)
                    return false;
                header->sampling.append(qMakePair(horizontal, vertical));
            }
            header->size = QSize(width, height);
            header->progressive = marker == 0xC2 || marker == 0xCA;
            break;
        }
        case 0xC3:
        case 0xC5:
        case 0xC6:
        case 0xC7:
        case 0xC8:
        case 0xCB:
        case 0xCD:
        case 0xCE:
        case 0xCF:
            return false; // lossless and hierarchical frames, which libjpeg does not decode
        case 0xDA: // the first scan
            if (!header->size.isValid() || body < 1 || !readByte(file, &byte))
                return false;
            header->firstScanComponents = byte;
            return true;
        default:
            if (!skip(file, body))
                return false;
        }
    }
}

// What libjpeg holds of a file with more than one scan (progressive, or one
// component a scan): every block's coefficients, 128 bytes a block, padded to
// the component's sampling factors.
qint64 jpegCoefficientBytes(const JpegHeader& header)
{
    int horizontalMax = 1;
    int verticalMax = 1;
    for (const auto& factors : header.sampling) {
        horizontalMax = qMax(horizontalMax, factors.first);
        verticalMax = qMax(verticalMax, factors.second);
    }
    qint64 bytes = 0;
    for (const auto& factors : header.sampling) {
        const qint64 across = ceilDiv(side(header.size.width()) * factors.first, horizontalMax * 8);
        const qint64 down = ceilDiv(side(header.size.height()) * factors.second, verticalMax * 8);
        bytes += ceilDiv(across, factors.first) * factors.first * ceilDiv(down, factors.second) * factors.second * 128;
    }
    return bytes;
}

ThumbnailCost jpegCost(const JpegHeader& header, int box)
{
    ThumbnailCost cost = costOf(header.size, box);
    const bool scaled = cost.shown != cost.size;
    // Qt has libjpeg decode at 1/8 of the size where the thumbnail is at most
    // that (at a larger fraction otherwise, counted here as the whole size),
    // grey as 8-bit grey, colour as 32-bit RGB, then scales smoothly.
    QSize decoded = cost.size;
    if (scaled
        && qMin(double(cost.size.width()) / cost.shown.width(), double(cost.size.height()) / cost.shown.height()) >= 8)
        decoded = QSize(int(ceilDiv(cost.size.width(), 8)), int(ceilDiv(cost.size.height(), 8)));
    const QImage::Format format = header.sampling.size() == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
    cost.bytes = imageBytes(decoded, format) + (scaled ? scalingCopyBytes(decoded, format) : 0) + rowBytes(cost.size);
    if (header.progressive || header.firstScanComponents < header.sampling.size())
        cost.bytes += jpegCoefficientBytes(header);
    return cost;
}

// GIF: the logical screen and the first frame, and the graphic control that
// comes before that frame.
struct GifHeader
{
    QSize canvas;
    bool transparent = false;
    bool restoresImage = false;
};

bool readGifHeader(QIODevice& file, GifHeader* header)
{
    uchar b[13];
    if (!readAt(file, 0, b, sizeof b) || (std::memcmp(b, "GIF87a", 6) != 0 && std::memcmp(b, "GIF89a", 6) != 0))
        return false;
    const int screenWidth = littleEndian16(b + 6);
    const int screenHeight = littleEndian16(b + 8);
    if ((b[10] & 0x80) && !skip(file, 3 * (2 << (b[10] & 7))))
        return false; // the global colour table
    for (;;) {
        uchar introducer = 0;
        if (!readByte(file, &introducer))
            return false;
        if (introducer == 0x2C) {
            uchar d[9];
            if (file.read(reinterpret_cast<char*>(d), sizeof d) != qint64(sizeof d))
                return false;
            const int left = littleEndian16(d);
            const int top = littleEndian16(d + 2);
            const int width = littleEndian16(d + 4);
            const int height = littleEndian16(d + 6);
            // Qt's decoder draws on the logical screen, or, where a side of
            // the screen is 0, on the first frame's extent.
            header->canvas
                = QSize(screenWidth > 0 ? screenWidth : left + width, screenHeight > 0 ? screenHeight : top + height);
            return !header->canvas.isEmpty();
        }
        uchar label = 0;
        if (introducer != 0x21 || !readByte(file, &label))
            return false; // the trailer or anything else before a frame
        // An extension's blocks, each its length first, up to an empty one.
        for (bool first = true;; first = false) {
            uchar length = 0;
            if (!readByte(file, &length))
                return false;
            if (length == 0)
                break;
            if (label == 0xF9 && first) {
                uchar packed = 0;
                if (!readByte(file, &packed) || !skip(file, length - 1))
                    return false;
                header->transparent = packed & 1;
                header->restoresImage = ((packed >> 2) & 7) == 3;
            } else if (!skip(file, length)) {
                return false;
            }
        }
    }
}

ThumbnailCost gifCost(const GifHeader& header, int box)
{
    ThumbnailCost cost = costOf(header.canvas, box);
    const bool scaled = cost.shown != cost.size;
    // The canvas in 32-bit (A)RGB, scaled afterwards; a first frame to be
    // restored keeps a copy of what it covers.
    cost.bytes = wholeBytes(cost.size, header.transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32, scaled)
        + (header.restoresImage ? imageBytes(cost.size, QImage::Format_RGB32) : 0);
    return cost;
}

// ICO and CUR: Qt reads the first picture of the directory. A PNG there is
// decoded whole from a copy of its bytes, at the size its own header gives;
// a bitmap at the size of its directory entry, or of its bitmap header where
// the entry says 0.
ThumbnailCost icoCost(QIODevice& file, int box)
{
    uchar d[22];
    if (!readAt(file, 0, d, sizeof d) || littleEndian16(d) != 0
        || (littleEndian16(d + 2) != 1 && littleEndian16(d + 2) != 2) || littleEndian16(d + 4) < 1)
        return {};
    const qint64 bytesInFile = littleEndian32(d + 14);
    const qint64 offset = littleEndian32(d + 18);
    PngHeader png;
    if (readPngHeader(file, offset, &png)) {
        ThumbnailCost cost = costOf(png.size, box);
        cost.bytes = qBound<qint64>(0, file.size() - offset, bytesInFile)
            + wholeBytes(cost.size, pngFormatAtMost(png), cost.shown != cost.size);
        return cost;
    }
    uchar b[16];
    if (!readAt(file, offset, b, sizeof b))
        return {};
    const qint64 width = d[6] ? d[6] : qint32(littleEndian32(b + 4));
    const qint64 height = d[7] ? d[7] : qint32(littleEndian32(b + 8)) / 2;
    if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX)
        return {};
    ThumbnailCost cost = costOf(QSize(int(width), int(height)), box);
    // Read in at most 32 bits a pixel with a 1-bit mask, made 32-bit ARGB by
    // the mask, then scaled from a premultiplied copy.
    cost.bytes = 3 * imageBytes(cost.size, QImage::Format_ARGB32) + imageBytes(cost.size, QImage::Format_Mono)
        + rowBytes(cost.size);
    return cost;
}

} // namespace

ThumbnailCost thumbnailCost(QIODevice& file, QImageReader& reader, int box)
{
    const QByteArray format = reader.format();
    ThumbnailCost cost;
    if (format == "png") {
        PngHeader header;
        const bool read = readPngHeader(file, 0, &header);
        file.seek(0);
        if (!read)
            return {};
        cost = costOf(header.size, box);
        const bool scaled = cost.shown != cost.size;
        if (scaled && pngScalesWhileDecoding(header))
            cost.bytes = imageBytes(cost.shown, QImage::Format_ARGB32) + rowBytes(cost.size);
        else // in the format the reader names from the whole header, transparency included
            cost.bytes = wholeBytes(cost.size, reader.imageFormat(), scaled);
    } else if (format == "jpeg" || format == "jpg") {
        JpegHeader header;
        const bool read = readJpegHeader(file, &header);
        file.seek(0);
        if (!read)
            return {};
        cost = jpegCost(header, box);
    } else if (format == "gif") {
        GifHeader header;
        const bool read = readGifHeader(file, &header);
        file.seek(0);
        if (!read)
            return {};
        cost = gifCost(header, box);
    } else if (format == "ico" || format == "cur") {
        cost = icoCost(file, box);
        file.seek(0);
    } else if (format == "svg" || format == "svgz") {
        // Drawn straight at the size shown.
        const QSize size = reader.size();
        if (!size.isValid())
            return {};
        cost = costOf(size, box);
        cost.bytes = imageBytes(cost.shown, QImage::Format_ARGB32_Premultiplied);
    } else if (format == "bmp" || format == "pbm" || format == "pgm" || format == "ppm" || format == "xbm"
               || format == "xpm") {
        // Decoded whole at the size and in the format their headers give.
        const QSize size = reader.size();
        if (!size.isValid())
            return {};
        cost = costOf(size, box);
        cost.bytes = wholeBytes(cost.size, reader.imageFormat(), cost.shown != cost.size);
    }
    if (cost.size.isValid())
        cost.bytes += kDecoderState;
    return cost;
}

} // namespace QMWidgets

/*
 * Holds an image as separate heap planes of T and serves as the concrete GraphX surface, so the
 * drawing primitives reach its pixels through getPixel, setPixel and bounds. m_cBits decides which
 * planes those two touch and how a colour is packed. Copies are deep: the copy constructor and
 * assignment copy the scalar fields first, then each plane and palette the source has, and release
 * frees them all. The byte-only threshold and intensity shifts clamp values to m_nLow..m_nHigh and
 * keep the Grey and CopyUnchanged flags current.
 */
#pragma once

#include "GraphX.h"

#include <QImage>

#include <algorithm>
#include <climits>
#include <new>
#include <cstdint>
#include <type_traits>

namespace MGraphX {

// An image held as separate channel planes of T, one value per pixel, row by
// row from the top: red, green and blue for 24 bits (alpha when loaded from a
// picture), a single plane of indices or grey levels for 8 bits, a single
// plane of 0 and 255 for 1 bit. 8-bit images made by the size constructor carry
// three 256-entry palettes. It is the concrete surface of GraphX: colours are
// 0xRRGGBB; reads outside give 0 and writes outside are ignored.
template <typename T>
class ImageProcessT : public GraphX
{
public:
    // CopyUnchanged is set on every copy and cleared by setPixel, threshold and the intensity
    // shifts; Grey is set by threshold on images that are not 1-bit, survives copying, and sends
    // shiftIntensity to the planes instead of the palettes.
    enum Flag : unsigned char {
        CopyUnchanged = 0x01, // a copy not yet changed
        Grey = 0x02,
    };

    ImageProcessT(signed char bits, int width, int height, int fill);
    ImageProcessT(const ImageProcessT& other);
    // A 24-bit image with an alpha plane; pictures that are not 32-bit are converted first.
    explicit ImageProcessT(const QImage& image);
    // As above, from the picture that the file (a UTF-8 name) holds; an empty image when it cannot be read.
    explicit ImageProcessT(const char* fileName);
    ImageProcessT& operator=(const ImageProcessT& other);
    ~ImageProcessT() override;

    void setPixel(int x, int y, int colour) override;
    int getPixel(int x, int y) override;
    QRect bounds() const override;

    virtual void callTwoArgHook();
    virtual void twoArgHook(int& a, int& b);
    virtual void fourArgHook(intptr_t a, intptr_t b, intptr_t c, intptr_t d);
    virtual void oneArgHookA(intptr_t a);
    virtual void oneArgHookB(intptr_t a);
    virtual void sixArgHook(intptr_t a, intptr_t b, intptr_t c, intptr_t d, intptr_t e, intptr_t f);

    // Allocates the four planes and fills them from 32-bit 0xAARRGGBB pixels
    // in memory order (at most count pixels, at most width x height).
    bool loadPixels(const unsigned char* pixels, int count);
    // Takes a copy of every plane the other image (of the same size) has.
    void copyPlanes(const ImageProcessT& other);
    void release();

    // 8-bit channel images only: values above t become the high value, the
    // rest the low value, after turning the image grey.
    template <typename U = T, std::enable_if_t<std::is_same<U, unsigned char>::value, int> = 0>
    ImageProcessT& threshold(const int& t);
    template <typename U = T, std::enable_if_t<std::is_same<U, unsigned char>::value, int> = 0>
    void shiftPaletteIntensity(const int& delta);
    template <typename U = T, std::enable_if_t<std::is_same<U, unsigned char>::value, int> = 0>
    void shiftIntensity(const int& delta);

    int width() const { return m_nWidth; }
    int height() const { return m_nHeight; }
    int bits() const { return m_cBits; }
    unsigned char flags() const { return m_cFlags; }
    const T* plane(int index) const;
    const unsigned char* palette(int index) const;

private:
    bool inside(int x, int y) const;
    void copyFields(const ImageProcessT& other);
    void fromImage(const QImage& image);
    int clamped(int64_t value) const;
    template <typename U = T>
    void shiftPlane(U* plane, int delta);

    // Planes of width x height values, null when the depth has none; this object owns them and
    // release frees them.
    T* m_pR = nullptr;
    T* m_pG = nullptr;
    T* m_pB = nullptr;
    T* m_pA = nullptr;
    unsigned char* m_pPalR = nullptr;
    unsigned char* m_pPalG = nullptr;
    unsigned char* m_pPalB = nullptr;
    unsigned char* m_pPalA = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nSize = 0;
    int m_nHookA = 0;
    int m_nHookB = 0;
    signed char m_cBits = 24;
    float m_fMax = 255.0f;
    float m_fMin = 0.0f;
    unsigned char m_cFlags = 0;
    // Bounds for clamped, and the two values threshold writes.
    int m_nHigh = 255;
    int m_nLow = 0;
};

namespace detail {

template <typename T>
T* allocatePlane(int count)
{
    // A negative count allocates an empty array instead of failing.
    return new T[size_t(std::max(count, 0))];
}

template <typename T>
T* copyOf(const T* source, int count)
{
    // A plane the original lacks stays null in the copy.
    if (!source)
        return nullptr;
    T* copy = allocatePlane<T>(count);
    std::copy(source, source + std::max(count, 0), copy);
    return copy;
}

// The stored value of a 1-bit pixel: 0 stays 0; for bytes the colour's
// negative modulo 256 (1 gives 255), otherwise 255 times the colour. Done in
// wider types, so that no colour overflows.
template <typename T>
T oneBitValue(int colour)
{
    // Wrapping 0 - colour in unsigned and keeping the low byte: colour 1 gives 255 and colour 2
    // gives 254, both of which getPixel reads back as 1.
    if (std::is_same<T, unsigned char>::value)
        return T(static_cast<unsigned char>(0u - unsigned(colour)));
    return T(double(colour) * 255.0);
}

// The low 8 bits of a channel value, truncated toward zero first.
template <typename T>
int channelByte(T value)
{
    // E.g. 300.7 becomes 300, kept as 44; -1 becomes 255.
    return int(static_cast<long long>(value)) & 0xFF;
}

} // namespace detail

// Negative width or height counts as 0; any bits other than 1 or 8 makes three colour planes and
// no alpha plane.
template <typename T>
ImageProcessT<T>::ImageProcessT(signed char bits, int width, int height, int fill)
    : m_nWidth(std::max(width, 0))
    , m_nHeight(std::max(height, 0))
    , m_cBits(bits)
{
    // The product in 64 bits: 50000 x 50000 would overflow int, so it throws before anything is
    // allocated.
    if (int64_t(m_nWidth) * m_nHeight > INT_MAX)
        throw std::bad_alloc();
    const int count = m_nWidth * m_nHeight;
    // m_nSize is the byte count the depth implies: 10 x 10 at 24 bits gives 300.
    m_nSize = int(unsigned(count) * unsigned(int(bits)) / 8u);
    if (bits == 1) {
        m_pR = detail::allocatePlane<T>(count);
        std::fill(m_pR, m_pR + count, detail::oneBitValue<T>(fill));
    } else if (bits == 8) {
        m_pR = detail::allocatePlane<T>(count);
        // Byte planes keep only the low byte of fill (0x1FF stores 255); float and double planes
        // store fill whole.
        const T value = std::is_same<T, unsigned char>::value ? T(fill & 0xFF) : T(fill);
        std::fill(m_pR, m_pR + count, value);
        m_pPalR = new unsigned char[256];
        m_pPalG = new unsigned char[256];
        m_pPalB = new unsigned char[256];
        // Identity palettes, so index i shows grey level i on every channel.
        for (int i = 0; i < 256; ++i)
            m_pPalR[i] = m_pPalG[i] = m_pPalB[i] = static_cast<unsigned char>(i);
    } else {
        m_pR = detail::allocatePlane<T>(count);
        m_pG = detail::allocatePlane<T>(count);
        m_pB = detail::allocatePlane<T>(count);
        // fill is read as 0xRRGGBB: 0x336699 gives planes of 0x33, 0x66 and 0x99.
        std::fill(m_pR, m_pR + count, T((fill >> 16) & 0xFF));
        std::fill(m_pG, m_pG + count, T((fill >> 8) & 0xFF));
        std::fill(m_pB, m_pB + count, T(fill & 0xFF));
    }
}

template <typename T>
ImageProcessT<T>::ImageProcessT(const ImageProcessT& other)
    : GraphX()
{
    // Fields first: copyPlanes sizes its copies from the width and height that copyFields has just
    // set.
    copyFields(other);
    copyPlanes(other);
}

template <typename T>
ImageProcessT<T>& ImageProcessT<T>::operator=(const ImageProcessT& other)
{
    if (&other != this) {
        // The old planes are freed here because copyPlanes allocates over the pointers without
        // freeing them.
        release();
        copyFields(other);
        copyPlanes(other);
    }
    return *this;
}

template <typename T>
void ImageProcessT<T>::copyFields(const ImageProcessT& other)
{
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_nSize = other.m_nSize;
    m_nHookA = other.m_nHookA;
    m_nHookB = other.m_nHookB;
    m_cBits = other.m_cBits;
    m_fMax = other.m_fMax;
    m_fMin = other.m_fMin;
    m_nHigh = other.m_nHigh;
    m_nLow = other.m_nLow;
    m_cFlags = static_cast<unsigned char>(CopyUnchanged | (other.m_cFlags & Grey));
}

template <typename T>
ImageProcessT<T>::ImageProcessT(const QImage& image)
{
    fromImage(image);
}

template <typename T>
ImageProcessT<T>::ImageProcessT(const char* fileName)
{
    fromImage(QImage(QString::fromUtf8(fileName)));
}

template <typename T>
void ImageProcessT<T>::fromImage(const QImage& source)
{
    // Reset first: a loaded picture becomes a 24-bit image with four planes and no flags.
    m_cBits = 24;
    m_nSize = 0;
    m_cFlags = 0;
    // The planes read 4-byte 0xAARRGGBB pixels in rows without padding.
    QImage image = source;
    const QImage::Format format = image.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32);
    // copy() lays the rows out afresh, which for 4-byte pixels leaves no padding between them.
    if (image.bytesPerLine() != image.width() * 4)
        image = image.copy();
    m_nWidth = image.width();
    m_nHeight = image.height();
    // A null or unreadable picture gives width and height 0 and four empty planes.
    loadPixels(image.constBits(), m_nWidth * m_nHeight);
}

template <typename T>
ImageProcessT<T>::~ImageProcessT()
{
    release();
}

template <typename T>
bool ImageProcessT<T>::inside(int x, int y) const
{
    // The unsigned casts turn a negative x or y into a large value, so one comparison per axis
    // rejects both sides: x = -1 fails like x = width.
    return unsigned(x) < unsigned(m_nWidth) && unsigned(y) < unsigned(m_nHeight);
}

template <typename T>
QRect ImageProcessT<T>::bounds() const
{
    // The GraphX primitives clip to this rectangle, whose right edge is width - 1; an empty image
    // gives an empty area, so nothing is drawn.
    return QRect(0, 0, m_nWidth, m_nHeight);
}

template <typename T>
int ImageProcessT<T>::getPixel(int x, int y)
{
    if (!inside(x, y) || !m_pR)
        return 0;
    const int i = y * m_nWidth + x;
    if (m_cBits == 24) {
        if (!m_pG || !m_pB)
            return 0;
        // channelByte brings each value into a byte, so a 24-bit pixel comes back packed as
        // 0xRRGGBB.
        return (detail::channelByte(m_pR[i]) << 16) | (detail::channelByte(m_pG[i]) << 8) | detail::channelByte(m_pB[i]);
    }
    if (m_cBits == 1)
        return m_pR[i] >= T(128) ? 1 : 0;
    return int(static_cast<long long>(m_pR[i]));
}

template <typename T>
void ImageProcessT<T>::setPixel(int x, int y, int colour)
{
    if (!inside(x, y) || !m_pR)
        return;
    const int i = y * m_nWidth + x;
    if (m_cBits == 8) {
        m_pR[i] = T(colour & 0xFF);
    } else if (m_cBits == 24) {
        if (!m_pG || !m_pB)
            return;
        m_pR[i] = T((colour >> 16) & 0xFF);
        m_pG[i] = T((colour >> 8) & 0xFF);
        m_pB[i] = T(colour & 0xFF);
    } else if (m_cBits == 1) {
        m_pR[i] = detail::oneBitValue<T>(colour);
    }
    // Reached once the checks above pass, whatever the depth.
    m_cFlags &= static_cast<unsigned char>(~CopyUnchanged);
}

template <typename T>
void ImageProcessT<T>::callTwoArgHook()
{
    // The hook values go by reference, so an override can update m_nHookA and m_nHookB; copies
    // carry them over.
    twoArgHook(m_nHookA, m_nHookB);
}

template <typename T>
void ImageProcessT<T>::twoArgHook(int&, int&)
{
}

template <typename T>
void ImageProcessT<T>::fourArgHook(intptr_t, intptr_t, intptr_t, intptr_t)
{
}

template <typename T>
void ImageProcessT<T>::oneArgHookA(intptr_t)
{
}

template <typename T>
void ImageProcessT<T>::oneArgHookB(intptr_t)
{
}

template <typename T>
void ImageProcessT<T>::sixArgHook(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t)
{
}

template <typename T>
bool ImageProcessT<T>::loadPixels(const unsigned char* pixels, int count)
{
    // Replaces the four planes but leaves the palettes; total sizes them, so m_nWidth and
    // m_nHeight must already be set.
    const int total = m_nWidth * m_nHeight;
    delete[] m_pR;
    delete[] m_pG;
    delete[] m_pB;
    delete[] m_pA;
    m_pR = m_pG = m_pB = m_pA = nullptr;
    m_pA = detail::allocatePlane<T>(total);
    m_pR = detail::allocatePlane<T>(total);
    m_pG = detail::allocatePlane<T>(total);
    m_pB = detail::allocatePlane<T>(total);
    // Null pixels loads none; count 6 on a 4 x 2 image loads the first 6 pixels and zeroes the
    // last 2.
    const int n = pixels ? std::min(total, count) : 0;
    for (int i = 0; i < n; ++i) {
        const unsigned char* p = pixels + 4 * size_t(i);
        m_pA[i] = T(p[3]);
        m_pR[i] = T(p[2]);
        m_pG[i] = T(p[1]);
        m_pB[i] = T(p[0]);
    }
    // Pixels the data does not cover read black.
    for (int i = std::max(n, 0); i < total; ++i)
        m_pA[i] = m_pR[i] = m_pG[i] = m_pB[i] = T(0);
    return true;
}

template <typename T>
void ImageProcessT<T>::copyPlanes(const ImageProcessT& other)
{
    // Allocates without freeing, so the pointers must be null or released first, as the copy
    // constructor and assignment ensure. When the other image holds fewer pixels than this one,
    // nothing is copied. Palettes are copied as 256 entries each.
    const int count = m_nWidth * m_nHeight;
    if (other.m_nWidth * other.m_nHeight < count)
        return;
    m_pR = detail::copyOf(other.m_pR, count);
    m_pG = detail::copyOf(other.m_pG, count);
    m_pB = detail::copyOf(other.m_pB, count);
    m_pA = detail::copyOf(other.m_pA, count);
    m_pPalR = detail::copyOf(other.m_pPalR, 256);
    m_pPalG = detail::copyOf(other.m_pPalG, 256);
    m_pPalB = detail::copyOf(other.m_pPalB, 256);
    m_pPalA = detail::copyOf(other.m_pPalA, 256);
}

template <typename T>
void ImageProcessT<T>::release()
{
    // Each pointer is nulled after deletion, so a second release, or the destructor after one,
    // deletes nothing twice.
    delete[] m_pR;
    delete[] m_pG;
    delete[] m_pB;
    delete[] m_pA;
    delete[] m_pPalR;
    delete[] m_pPalG;
    delete[] m_pPalB;
    delete[] m_pPalA;
    m_pR = m_pG = m_pB = m_pA = nullptr;
    m_pPalR = m_pPalG = m_pPalB = m_pPalA = nullptr;
}

template <typename T>
const T* ImageProcessT<T>::plane(int index) const
{
    // Index 0 to 3 is red, green, blue and alpha; any other index, or a plane this depth lacks,
    // gives null.
    const T* planes[4] = { m_pR, m_pG, m_pB, m_pA };
    return index >= 0 && index < 4 ? planes[index] : nullptr;
}

template <typename T>
const unsigned char* ImageProcessT<T>::palette(int index) const
{
    const unsigned char* palettes[4] = { m_pPalR, m_pPalG, m_pPalB, m_pPalA };
    return index >= 0 && index < 4 ? palettes[index] : nullptr;
}

template <typename T>
int ImageProcessT<T>::clamped(int64_t value) const
{
    // m_nLow and m_nHigh start at 0 and 255; the 64-bit argument lets a value plus delta be formed
    // without int overflow. 250 + 10 gives 255.
    if (value > m_nHigh)
        return m_nHigh;
    if (value < m_nLow)
        return m_nLow;
    return int(value);
}

template <typename T>
template <typename U, std::enable_if_t<std::is_same<U, unsigned char>::value, int>>
ImageProcessT<T>& ImageProcessT<T>::threshold(const int& t)
{
    const int count = m_nWidth * m_nHeight;
    // Greying happens once: a Grey image goes straight to the comparison.
    if (!(m_cFlags & Grey)) {
        if (m_cBits == 8) {
            // Without palettes the indices are taken as grey levels already.
            if (m_pPalR && m_pPalG && m_pPalB) {
                for (int i = 0; i < count; ++i) {
                    const unsigned char v = m_pR[i];
                    // Each index becomes the mean of its palette colour, and the palettes then
                    // become identity, so the plane holds grey levels directly.
                    m_pR[i] = static_cast<unsigned char>((m_pPalR[v] + m_pPalG[v] + m_pPalB[v]) / 3);
                }
                for (int i = 0; i < 256; ++i)
                    m_pPalR[i] = m_pPalG[i] = m_pPalB[i] = static_cast<unsigned char>(i);
            }
        } else if (m_cBits == 24 && m_pG && m_pB) {
            for (int i = 0; i < count; ++i) {
                const unsigned char grey = static_cast<unsigned char>((m_pR[i] + m_pG[i] + m_pB[i]) / 3);
                m_pR[i] = m_pG[i] = m_pB[i] = grey;
            }
        }
        // A 1-bit image is never marked Grey, so each threshold passes through here and leaves its
        // plane as it was.
        if (m_cBits != 1)
            m_cFlags = static_cast<unsigned char>((m_cFlags | Grey) & ~CopyUnchanged);
    }
    const unsigned char high = static_cast<unsigned char>(m_nHigh);
    const unsigned char low = static_cast<unsigned char>(m_nLow);
    if (m_pR) {
        const bool colourPlanes = m_cBits == 24 && m_pG && m_pB;
        for (int i = 0; i < count; ++i) {
            // Strictly above t: with t 127, 128 becomes m_nHigh and 127 becomes m_nLow.
            const unsigned char v = m_pR[i] > t ? high : low;
            m_pR[i] = v;
            if (colourPlanes)
                m_pG[i] = m_pB[i] = v;
        }
    }
    m_cFlags &= static_cast<unsigned char>(~CopyUnchanged);
    return *this;
}

template <typename T>
template <typename U, std::enable_if_t<std::is_same<U, unsigned char>::value, int>>
void ImageProcessT<T>::shiftPaletteIntensity(const int& delta)
{
    // Shifts each palette entry by delta, clamped, while the plane's indices stay: entry 10 with
    // delta -20 becomes 0.
    if (m_cBits == 24 || m_cBits == 1)
        return;
    // A picture without palettes has nothing to shift.
    if (!m_pPalR || !m_pPalG || !m_pPalB)
        return;
    for (unsigned char* palette : { m_pPalR, m_pPalG, m_pPalB }) {
        for (int i = 0; i < 256; ++i)
            palette[i] = static_cast<unsigned char>(clamped(int64_t(palette[i]) + delta));
    }
    m_cFlags &= static_cast<unsigned char>(~CopyUnchanged);
}

template <typename T>
template <typename U>
void ImageProcessT<T>::shiftPlane(U* plane, int delta)
{
    const int count = m_nWidth * m_nHeight;
    for (int i = 0; i < count; ++i)
        plane[i] = static_cast<U>(clamped(int64_t(plane[i]) + delta));
    m_cFlags &= static_cast<unsigned char>(~CopyUnchanged);
}

template <typename T>
template <typename U, std::enable_if_t<std::is_same<U, unsigned char>::value, int>>
void ImageProcessT<T>::shiftIntensity(const int& delta)
{
    // Grey images and those that are not 8-bit hold intensities in their planes, so the planes
    // move; a colour-indexed 8-bit image moves its palettes and keeps its indices.
    if ((m_cFlags & Grey) || m_cBits != 8) {
        if (m_pR)
            shiftPlane(m_pR, delta);
        if (m_pG) {
            shiftPlane(m_pG, delta);
            if (m_pB)
                shiftPlane(m_pB, delta);
        }
    } else {
        shiftPaletteIntensity(delta);
    }
}

// These instantiations are defined in ImageProcessT.cpp, so files that include this header do not
// instantiate the ordinary members again.
extern template class ImageProcessT<unsigned char>;
extern template class ImageProcessT<float>;
extern template class ImageProcessT<double>;

} // namespace MGraphX

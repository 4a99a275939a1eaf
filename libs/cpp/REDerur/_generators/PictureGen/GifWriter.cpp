/*
 * Encodes a list of images as one looping GIF89a byte stream that uses a single fixed 256-colour
 * global palette. encode writes the header and palette, then handles each frame in turn. indicesOf
 * turns its pixels into palette indices by applying the alpha threshold, blending over the ground
 * and calling nearestIndex. compress and BitWriter LZW-compress those indices, and encode splits
 * the result into length-prefixed sub-blocks. nearestIndex never returns 0, so index 0 is free to
 * mark transparent pixels.
 */
#include "GifWriter.h"

#include <QColor>
#include <QHash>

#include <cmath>

namespace GifWriter {

namespace {

// With 8-bit indices the clear code is 256 and end-of-data is 257, so the first free dictionary
// code is 258; codes stop at 4095, the largest 12-bit value.
constexpr int kMinCodeSize = 8;
constexpr int kClear = 1 << kMinCodeSize;
constexpr int kEnd = kClear + 1;
constexpr int kLastCode = 4095;
constexpr int kTransparent = 0;
// A 6x6x6 colour cube from index 1, then a ramp of greys, which the cube
// alone would tint.
constexpr int kLevels = 6;
// 1 + 216 = 217, which leaves 256 - 217 = 39 greys at indices 217 to 255.
constexpr int kFirstGrey = 1 + kLevels * kLevels * kLevels;
constexpr int kGreys = 256 - kFirstGrey;

// Little-endian 16-bit word: 300 gives the bytes 0x2c then 0x01, and bits above 16 are dropped.
void putWord(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

int cubeLevel(int value)
{
    // Maps 0..255 onto the nearest of levels 0..5: 200 gives round(3.92) = 4, and cubeValue(4) is
    // 204.
    return int(std::lround(value * (kLevels - 1) / 255.0));
}

int cubeValue(int level)
{
    return level * 255 / (kLevels - 1);
}

int greyLevel(int value)
{
    return int(std::lround(value * (kGreys - 1) / 255.0));
}

int greyValue(int level)
{
    return level * 255 / (kGreys - 1);
}

int square(int v)
{
    return v * v;
}

// Takes the nearest cube colour and the nearest grey and keeps whichever is closer by squared
// distance, with greys winning ties. For 128,128,128 the cube gives 153 per channel with error
// 1875. Grey level round(19.07) = 19 gives 127 with error 3, so the index is 217 + 19 = 236.
// Results always fall in 1..255.
int nearestIndex(int r, int g, int b)
{
    const int lr = cubeLevel(r), lg = cubeLevel(g), lb = cubeLevel(b);
    const int cubeError = square(cubeValue(lr) - r) + square(cubeValue(lg) - g) + square(cubeValue(lb) - b);
    const int grey = greyLevel((r + g + b) / 3);
    const int v = greyValue(grey);
    const int greyError = square(v - r) + square(v - g) + square(v - b);
    if (greyError <= cubeError)
        return kFirstGrey + grey;
    return 1 + (lr * kLevels + lg) * kLevels + lb;
}

QByteArray palette()
{
    // Index 0 stays black; pixels only ever get it as the transparent index.
    QByteArray table(256 * 3, '\0');
    for (int r = 0; r < kLevels; ++r) {
        for (int g = 0; g < kLevels; ++g) {
            for (int b = 0; b < kLevels; ++b) {
                const int i = 1 + (r * kLevels + g) * kLevels + b;
                table[i * 3] = char(cubeValue(r));
                table[i * 3 + 1] = char(cubeValue(g));
                table[i * 3 + 2] = char(cubeValue(b));
            }
        }
    }
    for (int k = 0; k < kGreys; ++k) {
        const int i = kFirstGrey + k;
        table[i * 3] = table[i * 3 + 1] = table[i * 3 + 2] = char(greyValue(k));
    }
    return table;
}

QByteArray indicesOf(const QImage& frame, const QColor& ground)
{
    const QImage image = frame.convertToFormat(QImage::Format_ARGB32);
    QByteArray indices;
    indices.reserve(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(line[x]);
            // Pixels under half opacity become transparent. The rest are made opaque by mixing the
            // straight colour with the ground: channel 255 at alpha 128 over ground 0 gives 128.
            if (a < 128) {
                indices.append(char(kTransparent));
                continue;
            }
            const auto over = [a](int c, int g) { return (c * a + g * (255 - a)) / 255; };
            indices.append(char(nearestIndex(over(qRed(line[x]), ground.red()), over(qGreen(line[x]), ground.green()),
                over(qBlue(line[x]), ground.blue()))));
        }
    }
    return indices;
}

// Codes go out least significant bit first.
class BitWriter
{
public:
    // Places code above the pending bits and flushes whole bytes, so at most 7 bits stay pending.
    // With codes of at most 12 bits, the 32-bit buffer never overflows.
    void put(int code, int size)
    {
        m_bits |= quint32(code) << m_count;
        m_count += size;
        while (m_count >= 8) {
            m_out.append(char(m_bits & 0xff));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    // Pads the last partial byte with zero bits.
    QByteArray finish()
    {
        if (m_count > 0)
            m_out.append(char(m_bits & 0xff));
        m_bits = 0;
        m_count = 0;
        return m_out;
    }

private:
    QByteArray m_out;
    quint32 m_bits = 0;
    int m_count = 0;
};

// The LZW-compressed data of one frame of 8-bit indices, without the leading
// minimum code size and without the sub-block framing.
QByteArray compress(const QByteArray& indices)
{
    // codes maps (prefix code << 8 | next byte) to the code of that string. current is the code of
    // the longest string matched so far, or -1 before the first byte.
    BitWriter bits;
    QHash<quint32, int> codes;
    int codeSize = kMinCodeSize + 1;
    int maxCode = kEnd;
    bits.put(kClear, codeSize);
    int current = -1;
    for (const char c : indices) {
        const int value = quint8(c);
        if (current < 0) {
            current = value;
            continue;
        }
        const quint32 key = (quint32(current) << 8) | quint32(value);
        const auto found = codes.constFind(key);
        if (found != codes.constEnd()) {
            current = found.value();
            continue;
        }
        // On a miss, emit the matched prefix and give prefix plus byte the next code. Input 5,5,5
        // emits clear, 5, then 258 (which stands for 5,5), then end, all 9 bits wide.
        bits.put(current, codeSize);
        codes.insert(key, ++maxCode);
        // Once a new code needs one more bit (code 512 while codes are 9 bits), the codes written
        // after it are wider.
        if (maxCode >= (1 << codeSize))
            ++codeSize;
        // A full table starts over.
        if (maxCode == kLastCode) {
            bits.put(kClear, codeSize);
            codes.clear();
            codeSize = kMinCodeSize + 1;
            maxCode = kEnd;
        }
        current = value;
    }
    // Empty input leaves current at -1, so only clear and end are written.
    if (current >= 0)
        bits.put(current, codeSize);
    bits.put(kEnd, codeSize);
    return bits.finish();
}

} // namespace

QByteArray encode(const QList<QImage>& frames, int delayCentiseconds, const QColor& ground)
{
    if (frames.isEmpty())
        return QByteArray();
    // Every frame is written at the first frame's size.
    const QSize size = frames.first().size();

    QByteArray out("GIF89a");
    putWord(out, size.width());
    putWord(out, size.height());
    out.append(char(0xf7)); // a global table of 256 colours
    out.append(char(kTransparent));
    out.append(char(0));
    out.append(palette());

    // Loop for ever.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
    putWord(out, 0);
    out.append(char(0));

    for (const QImage& frame : frames) {
        // Each frame is cleared before the next, and index 0 is transparent.
        out.append("\x21\xf9\x04\x09", 4);
        putWord(out, delayCentiseconds);
        out.append(char(kTransparent));
        out.append(char(0));

        out.append(char(0x2c));
        putWord(out, 0);
        putWord(out, 0);
        putWord(out, size.width());
        putWord(out, size.height());
        out.append(char(0));

        out.append(char(kMinCodeSize));
        // scaled stretches a frame of any other size to that size.
        const QByteArray data = compress(indicesOf(frame.scaled(size), ground));
        // Sub-blocks hold at most 255 bytes, each after its length byte: 600 bytes become 255, 255
        // and 90, and a zero byte ends the frame.
        for (int i = 0; i < data.size(); i += 255) {
            const QByteArray block = data.mid(i, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append(char(0));
    }
    out.append(char(0x3b));
    return out;
}

} // namespace GifWriter

#include "GifWriter.h"

#include <QColor>
#include <QHash>

#include <cmath>

namespace GifWriter {

namespace {

constexpr int kMinCodeSize = 8;
constexpr int kClear = 1 << kMinCodeSize;
constexpr int kEnd = kClear + 1;
constexpr int kLastCode = 4095;
constexpr int kTransparent = 0;
// Levels of the colour cube: red and blue 6, green 7; index 0 stays transparent.
constexpr int kRed = 6;
constexpr int kGreen = 7;
constexpr int kBlue = 6;

void putWord(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

int level(int value, int levels)
{
    return int(std::lround(value * (levels - 1) / 255.0));
}

int cubeIndex(int r, int g, int b)
{
    return 1 + (level(r, kRed) * kGreen + level(g, kGreen)) * kBlue + level(b, kBlue);
}

QByteArray palette()
{
    QByteArray table(256 * 3, '\0');
    for (int r = 0; r < kRed; ++r) {
        for (int g = 0; g < kGreen; ++g) {
            for (int b = 0; b < kBlue; ++b) {
                const int i = 1 + (r * kGreen + g) * kBlue + b;
                table[i * 3] = char(r * 255 / (kRed - 1));
                table[i * 3 + 1] = char(g * 255 / (kGreen - 1));
                table[i * 3 + 2] = char(b * 255 / (kBlue - 1));
            }
        }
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
            if (a < 128) {
                indices.append(char(kTransparent));
                continue;
            }
            const auto over = [a](int c, int g) { return (c * a + g * (255 - a)) / 255; };
            indices.append(char(cubeIndex(over(qRed(line[x]), ground.red()), over(qGreen(line[x]), ground.green()),
                over(qBlue(line[x]), ground.blue()))));
        }
    }
    return indices;
}

// Codes go out least significant bit first.
class BitWriter
{
public:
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
        bits.put(current, codeSize);
        codes.insert(key, ++maxCode);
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
        const QByteArray data = compress(indicesOf(frame.scaled(size), ground));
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

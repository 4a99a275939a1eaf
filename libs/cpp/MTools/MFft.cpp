/*
 * Runs an in-place radix-2 FFT on two float arrays using a bit-reversal table built once per
 * object. The constructor fills m_table for the chosen size, or sets m_nBits to -1, after which
 * transform does nothing. transform applies butterflies to the arrays in natural order, taking
 * each twiddle angle from the same table. It then permutes the bit-reversed result back into
 * natural order.
 */
#include "MFft.h"

#include <cmath>
#include <iostream>
#include <utility>

namespace MTools {

MFft::MFft(int bits)
    : m_table()
    , m_nBits(bits)
{
    if (bits < 0 || bits > 15) {
        std::cerr << "MFft::MFft(int) Bits are out of range" << std::endl;
        m_nBits = -1;
        return;
    }
    // Entry i holds i with its low bits reversed: for 3 bits, 6 (110) becomes 3 (011).
    for (int i = (1 << bits) - 1; i >= 0; --i) {
        int reversed = 0;
        for (int j = 0; j < bits; ++j)
            reversed |= ((i >> j) & 1) << (bits - 1 - j);
        m_table[i] = reversed;
    }
}

MFft::~MFft() = default;

void MFft::transform(float* re, float* im, bool flag)
{
    if (m_nBits < 0)
        return;
    const int n = 1 << m_nBits;
    int half = n / 2;
    for (int stage = 0; stage < m_nBits; ++stage) {
        for (int g = 0; g < n; g += 2 * half) {
            // The angle comes from the group's reversed index: for n = 8 the last stage (half 1)
            // gives groups 0, 2, 4, 6 angles of 0, 2, 1, 3 eighths of a turn.
            const float theta = static_cast<float>(m_table[g / half]) * 6.283185f / static_cast<float>(n);
            const double c = std::cos(static_cast<double>(theta));
            const double s = flag ? -std::sin(static_cast<double>(theta)) : std::sin(static_cast<double>(theta));
            for (int k = g; k < g + half; ++k) {
                const double vr = re[k + half];
                const double vi = im[k + half];
                const double tr = c * vr + s * vi;
                const double ti = c * vi - s * vr;
                re[k + half] = static_cast<float>(re[k] - tr);
                im[k + half] = static_cast<float>(im[k] - ti);
                re[k] = static_cast<float>(re[k] + tr);
                im[k] = static_cast<float>(im[k] + ti);
            }
        }
        half /= 2;
    }
    for (int i = 0; i < n; ++i) {
        // Swapping only when i is below its partner moves each pair once; a second swap would undo
        // the first.
        if (i < m_table[i]) {
            std::swap(re[i], re[m_table[i]]);
            std::swap(im[i], im[m_table[i]]);
        }
    }
    if (!flag) {
        const float scale = static_cast<float>(1.0 / n);
        for (int i = 0; i < n; ++i) {
            re[i] *= scale;
            im[i] *= scale;
        }
    }
}

} // namespace MTools

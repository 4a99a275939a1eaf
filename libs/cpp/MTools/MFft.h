#pragma once

namespace MTools {

// Radix-2 FFT of 2^bits complex values held as two float arrays, transformed
// in place. flag false: X[m] = (1/n) sum x[k] e^(-2 pi i km/n); flag true:
// X[m] = sum x[k] e^(+2 pi i km/n), unscaled. At most 15 bits: a larger (or a
// negative) count is reported on standard error and the object then leaves
// every array as it is.
class MFft
{
public:
    explicit MFft(int bits);
    virtual ~MFft();

    void transform(float* re, float* im, bool flag);

private:
    int m_table[32768];
    int m_nBits;
};

} // namespace MTools

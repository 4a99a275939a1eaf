#pragma once

#include <iosfwd>

namespace MTools {

// Fixed-length array of bits packed into bytes; bit i is bit (i mod 8) of
// byte i / 8. Writing out of range is reported on standard error and ignored;
// reading out of range gives -1.
class Bits
{
public:
    explicit Bits(const int& bitCount);
    Bits(const Bits& other);
    Bits& operator=(const Bits& other);
    virtual ~Bits();

    // Copies the byte count of bytes; the spare bits of the last byte stay clear.
    void setBytes(const char* bytes);

    int getBit(const unsigned& position) const;
    void setBit(const unsigned& position, const int& value);

    void setCode(const int& value);
    int getCode(const int& n) const;
    int toInt() const;

    void invert();
    int rotateDown(const unsigned& times);
    int shiftDown(const unsigned& times);
    int rotateUp(const unsigned& times);
    int shiftUp(const unsigned& times);
    Bits& dropLow(const unsigned& k);
    Bits& append(const Bits& other);
    void xorWith(const Bits& other);
    void orWith(const Bits& other);
    void andWith(const Bits& other);

    // Highest position first.
    void print(std::ostream& stream) const;
    // Lowest position first, to standard output, with an end of line.
    void printLine() const;

private:
    static int byteCountFor(unsigned bitCount);
    void clearSpareBits();
    // Moves every bit one place per repetition; the bit leaving the array
    // re-enters at the other end (rotate) or 0 does; returns the last one out.
    int move(unsigned times, bool up, bool rotate);

    unsigned char* m_pData;
    unsigned m_nBitCount;
    int m_nByteCount;
};

} // namespace MTools

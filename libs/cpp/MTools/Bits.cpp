/*
 * Keeps a fixed number of bits in a zero-filled byte array it owns, and copies it deeply on copy
 * and assignment. Shifts, rotations, slicing, joining and the logic operations work one position
 * at a time through getBit and setBit. dropLow and append build a new object of the new length and
 * assign it back. After whole-byte writes, clearSpareBits sets the unused high bits of the last
 * byte to 0, which toInt relies on.
 */
#include "Bits.h"

#include <cstring>
#include <iostream>

namespace MTools {

int Bits::byteCountFor(unsigned bitCount)
{
    // Rounds up to whole bytes: 12 bits give 1 + 1 = 2 bytes, 16 bits give 2.
    return static_cast<int>(bitCount / 8 + (bitCount % 8 ? 1 : 0));
}

Bits::Bits(const int& bitCount)
    : m_pData(nullptr)
    , m_nBitCount(bitCount < 0 ? 0u : static_cast<unsigned>(bitCount))
    , m_nByteCount(byteCountFor(m_nBitCount))
{
    m_pData = new unsigned char[m_nByteCount]();
}

Bits::Bits(const Bits& other)
    : m_pData(new unsigned char[other.m_nByteCount])
    , m_nBitCount(other.m_nBitCount)
    , m_nByteCount(other.m_nByteCount)
{
    if (m_nByteCount)
        std::memcpy(m_pData, other.m_pData, m_nByteCount);
}

Bits& Bits::operator=(const Bits& other)
{
    if (&other == this)
        return *this;
    // The new array is filled before the old one is freed, so a throwing allocation leaves this
    // object unchanged.
    unsigned char* copy = new unsigned char[other.m_nByteCount];
    if (other.m_nByteCount)
        std::memcpy(copy, other.m_pData, other.m_nByteCount);
    delete[] m_pData;
    m_pData = copy;
    m_nBitCount = other.m_nBitCount;
    m_nByteCount = other.m_nByteCount;
    return *this;
}

Bits::~Bits()
{
    delete[] m_pData;
}

void Bits::setBytes(const char* bytes)
{
    if (m_nByteCount)
        std::memcpy(m_pData, bytes, m_nByteCount);
    clearSpareBits();
}

int Bits::getBit(const unsigned& position) const
{
    if (position >= m_nBitCount)
        return -1;
    return (m_pData[position / 8] >> (position % 8)) & 1;
}

void Bits::setBit(const unsigned& position, const int& value)
{
    if (position >= m_nBitCount) {
        std::cerr << "Bits::setBit(int,int) Position is out of range" << std::endl;
        return;
    }
    const unsigned char mask = static_cast<unsigned char>(1u << (position % 8));
    if (value)
        m_pData[position / 8] |= mask;
    else
        m_pData[position / 8] &= static_cast<unsigned char>(~mask);
}

void Bits::setCode(const int& value)
{
    int rest = value;
    // Writes the value's 32 bits low first, so bit i of the value goes to position i.
    for (unsigned i = 0; i < 32; ++i) {
        setBit(i, rest & 1);
        rest >>= 1;
    }
}

int Bits::getCode(const int& n) const
{
    if (n > static_cast<long long>(m_nBitCount) || n <= 0 || n >= 40) {
        std::cerr << "Bits::getCode(int) Out Of Range" << std::endl;
        return 0;
    }
    // Bits above 31 do not fit the result and are left out.
    unsigned code = 0;
    // Position i is worth 2 to the i: bits 1, 0, 1 at positions 0 to 2 with n = 3 give 5.
    for (unsigned i = 0; i < static_cast<unsigned>(n) && i < 32; ++i)
        code |= static_cast<unsigned>(getBit(i)) << i;
    return static_cast<int>(code);
}

int Bits::toInt() const
{
    unsigned value = 0;
    // Byte 0 is the lowest: bytes 0x01 and 0x02 give 0x0201, which is 513; at most four bytes are
    // read.
    for (int i = 0; i < 4 && i < m_nByteCount; ++i)
        value |= static_cast<unsigned>(m_pData[i]) << (8 * i);
    return static_cast<int>(value);
}

void Bits::clearSpareBits()
{
    if (m_nBitCount % 8)
        m_pData[m_nByteCount - 1] &= static_cast<unsigned char>((1u << (m_nBitCount % 8)) - 1);
}

void Bits::invert()
{
    for (int i = 0; i < m_nByteCount; ++i)
        m_pData[i] = static_cast<unsigned char>(~m_pData[i]);
    clearSpareBits();
}

int Bits::move(unsigned times, bool up, bool rotate)
{
    int last = 0;
    if (m_nBitCount == 0)
        return last;
    // Example: 4 bits with positions 0 and 3 set, rotated up once, return 1 and end with positions
    // 0 and 1 set.
    const unsigned top = m_nBitCount - 1;
    for (unsigned r = 0; r < times; ++r) {
        last = getBit(up ? top : 0);
        if (up) {
            // Runs from the top down so each lower bit is copied before it is overwritten; the
            // downward loop runs the other way for the same reason.
            for (unsigned i = top; i >= 1; --i)
                setBit(i, getBit(i - 1));
        } else {
            for (unsigned j = 0; j < top; ++j)
                setBit(j, getBit(j + 1));
        }
        setBit(up ? 0 : top, rotate ? last : 0);
    }
    return last;
}

int Bits::rotateDown(const unsigned& times)
{
    return move(times, false, true);
}

int Bits::shiftDown(const unsigned& times)
{
    return move(times, false, false);
}

int Bits::rotateUp(const unsigned& times)
{
    return move(times, true, true);
}

int Bits::shiftUp(const unsigned& times)
{
    return move(times, true, false);
}

Bits& Bits::dropLow(const unsigned& k)
{
    // k is capped at the length, so dropping more bits than there are leaves an empty array.
    const unsigned dropped = k < m_nBitCount ? k : m_nBitCount;
    Bits rest(static_cast<int>(m_nBitCount - dropped));
    // Old bit i + dropped becomes bit i: 8 bits with k = 3 leave 5 bits, with the old bit 3 now at
    // 0.
    for (unsigned i = 0; i < rest.m_nBitCount; ++i)
        rest.setBit(i, getBit(i + dropped));
    return *this = rest;
}

Bits& Bits::append(const Bits& other)
{
    Bits joined(static_cast<int>(m_nBitCount + other.m_nBitCount));
    for (unsigned i = 0; i < m_nBitCount; ++i)
        joined.setBit(i, getBit(i));
    for (unsigned i = 0; i < other.m_nBitCount; ++i)
        joined.setBit(m_nBitCount + i, other.getBit(i));
    return *this = joined;
}

void Bits::xorWith(const Bits& other)
{
    // Only the common length is combined; bits past the other's length stay as they are.
    for (unsigned i = 0; i < m_nBitCount && i < other.m_nBitCount; ++i)
        setBit(i, getBit(i) ^ other.getBit(i));
}

void Bits::orWith(const Bits& other)
{
    for (unsigned i = 0; i < m_nBitCount && i < other.m_nBitCount; ++i)
        setBit(i, getBit(i) | other.getBit(i));
}

void Bits::andWith(const Bits& other)
{
    // Unlike xorWith and orWith, positions past the other's length count as 0 and are cleared.
    for (unsigned i = 0; i < m_nBitCount; ++i)
        setBit(i, i < other.m_nBitCount ? getBit(i) & other.getBit(i) : 0);
}

void Bits::print(std::ostream& stream) const
{
    for (unsigned i = m_nBitCount; i > 0; --i)
        stream << getBit(i - 1);
}

void Bits::printLine() const
{
    for (unsigned i = 0; i < m_nBitCount; ++i)
        std::cout << getBit(i);
    std::cout << std::endl;
}

} // namespace MTools

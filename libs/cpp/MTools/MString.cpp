/*
 * Implements MString, a byte string that owns a heap array and its length, with a process-wide
 * count of live objects. Every constructor delegates to the (bytes, size) one, which copies the
 * bytes and takes the current count as the index. assign and append build the new array before
 * freeing the old one. Content carries no NUL of its own: terminate, c_str and the path overloads
 * add one after the last byte without changing the length.
 */
#include "MString.h"

#include "FileWriter.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {
// Thrown as bare const char* values, so callers must catch const char*.
const char* const CanNotCreate = "can not create the file";
const char* const CanNotOpen = "can not open the file";

// Up to count bytes from offset; fewer when the file ends first, none when
// offset is negative, count not positive or the offset cannot be reached.
std::vector<char> readBytes(FILE* file, int offset, int count)
{
    // Read in chunks so that a count beyond the file's end allocates only what is there.
    std::vector<char> bytes;
    if (offset >= 0 && count > 0 && std::fseek(file, offset, SEEK_SET) == 0) {
        const size_t wanted = static_cast<size_t>(count);
        size_t got = 0;
        while (got < wanted) {
            // Grows by at most 64 KiB per pass: with count 1000000 and a 10-byte file, the buffer
            // reaches 65536 bytes once and ends at 10.
            const size_t chunk = std::min<size_t>(wanted - got, 1 << 16);
            bytes.resize(got + chunk);
            const size_t n = std::fread(bytes.data() + got, 1, chunk, file);
            got += n;
            if (n < chunk)
                break;
        }
        bytes.resize(got);
    }
    return bytes;
}
}

int MString::s_liveCount = 0;

// The index is the number of strings alive at construction. With two alive, a new one gets 2;
// after one is destroyed, the next one also gets 2.
MString::MString(const char* bytes, unsigned size)
    : m_nIndex(s_liveCount++)
    , m_pData(new char[size])
    , m_nLength(size)
{
    // memcpy is skipped for size 0, so a null bytes pointer with size 0 is never read.
    if (size)
        std::memcpy(m_pData, bytes, size);
}

MString::MString(const char* s)
    : MString(s, static_cast<unsigned>(std::strlen(s)))
{
}

MString::MString(const MString& s)
    : MString(s.m_pData, s.m_nLength)
{
}

MString::~MString()
{
    --s_liveCount;
    delete[] m_pData;
}

int& MString::instanceCount()
{
    return s_liveCount;
}

int MString::instances()
{
    return instanceCount();
}

void MString::assign(const char* bytes, unsigned size)
{
    // The new array is allocated before the old one is freed, so if new throws the string keeps
    // its content.
    char* copy = new char[size];
    if (size)
        std::memcpy(copy, bytes, size);
    delete[] m_pData;
    m_pData = copy;
    m_nLength = size;
}

MString& MString::operator+=(const MString& s)
{
    return append(s);
}

MString MString::operator+(const MString& s) const
{
    MString result(*this);
    result.append(s);
    return result;
}

void MString::checkIndex(int i) const
{
    if (i < 0 || static_cast<unsigned>(i) >= m_nLength)
        throw std::out_of_range("MString index " + std::to_string(i) + " out of range");
}

char& MString::operator[](const int& i)
{
    checkIndex(i);
    return m_pData[i];
}

char& MString::at(const int& i)
{
    checkIndex(i);
    return m_pData[i];
}

bool MString::equals(const MString& s) const
{
    return m_nLength == s.m_nLength && (m_nLength == 0 || std::memcmp(m_pData, s.m_pData, m_nLength) == 0);
}

bool MString::operator==(const MString& s) const
{
    return equals(s);
}

bool MString::operator!=(const MString& s) const
{
    return !equals(s);
}

int MString::compare(const MString& s) const
{
    const unsigned common = m_nLength < s.m_nLength ? m_nLength : s.m_nLength;
    for (unsigned i = 0; i < common; ++i) {
        // Bytes compare as signed char, so 0x80 and above sort before ASCII: a byte 0xE9 is -23
        // and comes before 'a'.
        const signed char a = static_cast<signed char>(m_pData[i]);
        const signed char b = static_cast<signed char>(s.m_pData[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    // On a common prefix the shorter string is smaller: "ab" < "abc".
    if (m_nLength == s.m_nLength)
        return 0;
    return m_nLength < s.m_nLength ? -1 : 1;
}

bool MString::operator>(const MString& s) const
{
    return compare(s) > 0;
}

bool MString::operator<(const MString& s) const
{
    return compare(s) < 0;
}

bool MString::operator>=(const MString& s) const
{
    return *this > s || *this == s;
}

bool MString::operator<=(const MString& s) const
{
    return *this < s || *this == s;
}

void MString::print(std::ostream& os) const
{
    for (unsigned i = 0; i < m_nLength; ++i)
        os.put(m_pData[i] == '\0' ? ' ' : m_pData[i]);
}

bool MString::isEmpty() const
{
    return m_nLength == 0;
}

MString MString::mid(const int& from, const int& to) const
{
    // Positions are clamped in long long, so a negative from or an over-long to never wraps as
    // unsigned. For "hello", mid(1, 3) is "el", mid(-2, 99) is "hello" and mid(4, 2) is empty.
    const long long length = m_nLength;
    const long long begin = from < 0 ? 0 : (from > length ? length : from);
    const long long end = to < begin ? begin : (to > length ? length : to);
    return MString(m_pData + begin, static_cast<unsigned>(end - begin));
}

MString& MString::operator=(const char* s)
{
    assign(s, static_cast<unsigned>(std::strlen(s)));
    return *this;
}

MString& MString::operator=(const MString& s)
{
    if (&s != this)
        assign(s.m_pData, s.m_nLength);
    return *this;
}

MString& MString::append(const MString& s)
{
    // s may be this string itself: copy both parts before freeing.
    const unsigned size = m_nLength + s.m_nLength;
    char* joined = new char[size];
    if (m_nLength)
        std::memcpy(joined, m_pData, m_nLength);
    if (s.m_nLength)
        std::memcpy(joined + m_nLength, s.m_pData, s.m_nLength);
    delete[] m_pData;
    m_pData = joined;
    m_nLength = size;
    return *this;
}

MString& MString::concat(const MString& s)
{
    return append(s);
}

MString& MString::reverse()
{
    // j is one past the element swapped with i: for length 5 the pairs are (0, 4) and (1, 3), and
    // the middle byte stays.
    for (unsigned i = 0, j = m_nLength; i + 1 < j; ++i, --j)
        std::swap(m_pData[i], m_pData[j - 1]);
    return *this;
}

MString& MString::terminate()
{
    // The NUL lies past the length, so length() and equality ignore it. Each call reallocates, and
    // the array stays terminated only until assign or append replaces it.
    char* copy = new char[m_nLength + 1];
    if (m_nLength)
        std::memcpy(copy, m_pData, m_nLength);
    copy[m_nLength] = '\0';
    delete[] m_pData;
    m_pData = copy;
    return *this;
}

MString& MString::toUpper()
{
    for (unsigned i = 0; i < m_nLength; ++i) {
        if (m_pData[i] >= 'a' && m_pData[i] <= 'z')
            m_pData[i] = static_cast<char>(m_pData[i] - 32);
    }
    return *this;
}

MString& MString::toLower()
{
    for (unsigned i = 0; i < m_nLength; ++i) {
        if (m_pData[i] >= 'A' && m_pData[i] <= 'Z')
            m_pData[i] = static_cast<char>(m_pData[i] + 32);
    }
    return *this;
}

char* MString::data()
{
    return m_pData;
}

const char* MString::constData() const
{
    return m_pData;
}

// Sizes above the int maximum are refused because the size is passed on as an int. fromRawData
// wraps the bytes without copying them, and any failure is thrown as CanNotCreate.
void MString::saveToFile(const char* path) const
{
    // Replaced only once the new content is whole: a failed write keeps the old file.
    if (m_nLength > unsigned(std::numeric_limits<int>::max())
        || !MTools::FileWriter::write(QFile::decodeName(path), QByteArray::fromRawData(m_pData, int(m_nLength))))
        throw CanNotCreate;
}

void MString::saveToFile(MString& path) const
{
    // The path's bytes carry no NUL of their own, so it is terminated first; this reallocates
    // path's array.
    path.terminate();
    saveToFile(path.data());
}

MString& MString::write(std::ostream& os)
{
    // Up to the first NUL, never beyond the content.
    const void* nul = m_nLength ? std::memchr(m_pData, '\0', m_nLength) : nullptr;
    const unsigned size = nul ? static_cast<unsigned>(static_cast<const char*>(nul) - m_pData) : m_nLength;
    os.write(m_pData, size);
    return *this;
}

void MString::loadFromFile(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        throw CanNotOpen;
    // If the size cannot be found, count is 0 and the result is an empty string rather than an
    // error. Sizes are capped at the int maximum because readBytes takes an int.
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    const int count = size < 0 ? 0 : (size > 0x7fffffffL ? 0x7fffffff : static_cast<int>(size));
    const std::vector<char> bytes = readBytes(file, 0, count);
    std::fclose(file);
    assign(bytes.data(), static_cast<unsigned>(bytes.size()));
}

void MString::loadFromFile(MString& path)
{
    path.terminate();
    loadFromFile(path.data());
}

void MString::loadFromFile(const char* path, const int& offset, const int& count)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        throw CanNotOpen;
    // Bytes past the end just shorten the result: offset 8 and count 10 on a 12-byte file give 4
    // bytes.
    const std::vector<char> bytes = readBytes(file, offset, count);
    std::fclose(file);
    assign(bytes.data(), static_cast<unsigned>(bytes.size()));
}

const char* MString::c_str()
{
    terminate();
    return m_pData;
}

int MString::find(const MString& s, const unsigned& from) const
{
    // An empty pattern is never found.
    if (s.m_nLength == 0 || s.m_nLength > m_nLength)
        return -1;
    // The pattern is known to be no longer than the content, so the bound cannot wrap, and a from
    // past it returns -1. Example: find("bc", 2) in "abcabc" gives 4.
    for (unsigned p = from; p <= m_nLength - s.m_nLength; ++p) {
        if (std::memcmp(m_pData + p, s.m_pData, s.m_nLength) == 0)
            return static_cast<int>(p);
    }
    return -1;
}

unsigned MString::length() const
{
    return m_nLength;
}

MString MString::classId() const
{
    return MString("41c69b52-961b-4eee-b5aa-36a830fc3d81");
}

MString MString::identity() const
{
    // A fixed class text followed by this object's index in decimal.
    MString result = classId();
    result.append(MString(std::to_string(m_nIndex).c_str()));
    return result;
}

MString MString::className() const
{
    return MString("MString");
}

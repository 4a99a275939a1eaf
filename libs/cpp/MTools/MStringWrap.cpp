/*
 * Builds MString content from numbers, single characters, zero-filled buffers and sized byte
 * arrays, and prints a string as one line.
 */
#include "MStringWrap.h"

#include <iomanip>
#include <iostream>
#include <locale>
#include <sstream>
#include <string>

namespace MTools {

namespace {

// "%f" of the value, always with a decimal point.
std::string fixedText(double x)
{
    // The classic locale keeps '.' as the decimal point with no digit grouping; six digits follow
    // it.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(6) << x;
    return out.str();
}

} // namespace

MStringWrap::MStringWrap(const char* s)
    : MString(s)
{
}

// A negative size gives an empty string.
MStringWrap::MStringWrap(const char* bytes, int size)
    : MString(bytes, size < 0 ? 0u : static_cast<unsigned>(size))
{
}

MStringWrap::MStringWrap(std::size_t size)
    : MString(std::string(size, '\0').data(), static_cast<unsigned>(size))
{
}

MStringWrap::MStringWrap(const char& c)
    : MString(&c, 1)
{
}

MStringWrap::MStringWrap(const int& n)
    : MString(std::to_string(n).c_str())
{
}

MStringWrap::MStringWrap(const long long& n)
    : MString(std::to_string(n).c_str())
{
}

MStringWrap::MStringWrap(const unsigned& n)
    : MString(std::to_string(n).c_str())
{
}

MStringWrap::MStringWrap(const float& x)
    : MString(fixedText(x).c_str())
{
}

MStringWrap::MStringWrap(const double& x)
    : MString(fixedText(x).c_str())
{
}

// Narrowed to float first, so 16777217.0L prints as 16777216.000000.
MStringWrap::MStringWrap(const long double& x)
    : MString(fixedText(static_cast<float>(x)).c_str())
{
}

void MStringWrap::printLine()
{
    // c_str adds a NUL, so the output stops at the first NUL byte in the content.
    std::cout << c_str() << std::endl;
}

} // namespace MTools

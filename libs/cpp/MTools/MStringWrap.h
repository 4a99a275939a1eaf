#pragma once

#include "MTools/MString.h"

#include <cstddef>

namespace MTools {

// MString with constructors from numbers and characters. Numbers are written
// in the C locale whatever the process locale is.
class MStringWrap : public MString
{
public:
    MStringWrap(const char* s);
    MStringWrap(const char* bytes, int size);
    // size bytes, all zero
    explicit MStringWrap(std::size_t size);
    MStringWrap(const char& c);
    MStringWrap(const int& n);
    MStringWrap(const long long& n);
    MStringWrap(const unsigned& n);
    MStringWrap(const float& x);
    MStringWrap(const double& x);
    MStringWrap(const long double& x);

    // c_str() and an end of line to standard output.
    virtual void printLine();
};

} // namespace MTools

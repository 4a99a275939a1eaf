// The byte string on any bytes and any indices, and its number writing on any
// bit pattern (NaN, infinities, the largest values): no read or write outside
// the content, and results that agree with each other.
#include "FuzzInput.h"

#include "MTools/MStringWrap.h"

#include <cstring>
#include <stdexcept>
#include <string>

using ArpelioFuzz::FuzzInput;
using MTools::MStringWrap;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const int from = input.take<int>();
    const int to = input.take<int>();
    const unsigned searchFrom = input.take<unsigned>();
    const float f = input.take<float>();
    const double d = input.take<double>();
    const long double ld = input.take<long double>();
    const long long n = input.take<long long>();
    const QByteArray pattern = input.takeBytes();
    const QByteArray bytes = input.rest();

    MStringWrap text(bytes.constData(), bytes.size());
    FUZZ_CHECK(text.length() == unsigned(bytes.size()));
    FUZZ_CHECK(bytes.isEmpty() || std::memcmp(text.constData(), bytes.constData(), size_t(bytes.size())) == 0);

    const MString part = text.mid(from, to);
    FUZZ_CHECK(part.length() <= text.length());

    const MStringWrap needle(pattern.constData(), pattern.size());
    const int found = text.find(needle, searchFrom);
    const int expected = pattern.isEmpty() || searchFrom > unsigned(bytes.size())
        ? -1 : bytes.indexOf(pattern, int(searchFrom));
    FUZZ_CHECK(found == expected);

    try {
        text.at(from) = 'x';
        FUZZ_CHECK(from >= 0 && unsigned(from) < text.length());
    } catch (const std::out_of_range&) {
        FUZZ_CHECK(from < 0 || unsigned(from) >= text.length());
    }

    MString joined = text + needle;
    FUZZ_CHECK(joined.length() == text.length() + needle.length());
    joined.reverse().toUpper().toLower();
    FUZZ_CHECK(std::strlen(joined.terminate().c_str()) <= joined.length());
    FUZZ_CHECK((text < needle) + (text > needle) + (text == needle) == 1);

    // Numbers are written whatever their value.
    FUZZ_CHECK(!MStringWrap(f).isEmpty());
    FUZZ_CHECK(!MStringWrap(d).isEmpty());
    FUZZ_CHECK(!MStringWrap(ld).isEmpty());
    FUZZ_CHECK(std::string(MStringWrap(n).c_str()) == std::to_string(n));
    return 0;
}

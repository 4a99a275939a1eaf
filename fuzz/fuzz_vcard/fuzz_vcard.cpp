// Feeds any bytes to the contact-card reader and checks the writer's round
// trip on what it read.

#include "VCardRoundTrip.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const QString fault = vCardRoundTripFault(input);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "round trip: %s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}

// The UTF-16 and Base64 codecs on any bytes: they must not read past their
// input, and every encoding must decode back to what it was made from.
#include "FuzzInput.h"

#include "MTools/TextCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    const QString text = MTools::fromUtf16BigEndian(bytes);
    FUZZ_CHECK(text.size() == (bytes.size() + 1) / 2);
    QByteArray even = bytes;
    if (even.size() % 2)
        even.append('\0');
    FUZZ_CHECK(MTools::toUtf16BigEndian(text) == even);

    FUZZ_CHECK(MTools::bytesToString(data, int(size)).size() == int(size));
    FUZZ_CHECK(MTools::fromBase64String(MTools::toBase64String(bytes)) == bytes);
    FUZZ_CHECK(MTools::fromBase64Utf16(MTools::toBase64Utf16(text)) == text);

    // Outside text taken as Base64: any result, but no crash.
    const QString asText = QString::fromUtf8(bytes);
    MTools::fromBase64Utf16(asText);
    MTools::fromBase64String(asText);
    return 0;
}

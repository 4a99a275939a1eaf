// A picture file as anybody may leave it in a folder the icon view shows. The
// cost is worked out from its header alone, within bounds, and never asks for
// a thumbnail larger than the box.
#include "FuzzInput.h"

#include "QMWidgets/ThumbnailCost.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

namespace {
constexpr int kBox = 80;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QMWidgets::ThumbnailCost cost = QMWidgets::thumbnailCost(file, reader, kBox);
    if (!cost.size.isValid())
        return 0;
    FUZZ_CHECK(cost.bytes > 0);
    const bool fits = cost.size.width() <= kBox && cost.size.height() <= kBox;
    FUZZ_CHECK(fits ? cost.shown == cost.size
                    : cost.shown.width() >= 1 && cost.shown.height() >= 1 && cost.shown.width() <= kBox
                          && cost.shown.height() <= kBox);
    return 0;
}

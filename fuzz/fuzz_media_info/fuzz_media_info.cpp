// Media file names to their kinds, and a folder holding one file of any name
// and bytes to the cover of a song beside it: the cover is the default
// picture or one within a cover's size, found in bounded time and memory
// (libFuzzer's time and memory limits see to those).
#include "FuzzInput.h"

#include "QMMultiMedia/ID3Info.h"
#include "QMMultiMedia/MediaKind.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

using ArpelioFuzz::FuzzInput;

namespace {

QGuiApplication* s_app = nullptr;
QTemporaryDir* s_folder = nullptr;

const char* const kSuffixes[] = {".png", ".jpg", ".jpeg", ".gif", ".bmp", ".tif", ".tiff", ".PNG", ".GIF", ".txt"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    s_app = new QGuiApplication(*argc, *argv);
    s_folder = new QTemporaryDir;
    return s_folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace QMMultiMedia;
    FuzzInput input(data, size);
    const QString name = input.takeText();
    const int kind = mediaKind(name);
    FUZZ_CHECK(kind == AudioKind || kind == VideoKind || kind == PictureKind || kind == OtherKind);
    FUZZ_CHECK(isAudioFile(name) == (kind == AudioKind));
    FUZZ_CHECK(isVideoFile(name) == (kind == VideoKind));
    FUZZ_CHECK(isImageFile(name) == (kind == PictureKind));

    // The file's name: the text without what a file name cannot hold (it may
    // start with ":"), and a picture suffix; its bytes: the rest.
    QString base = name.left(40);
    base.remove(QLatin1Char('/'));
    base.remove(QChar(0));
    const QString fileName = base + QLatin1String(kSuffixes[input.take<uint8_t>() % 10]);
    const QDir folder(s_folder->path());
    for (const QString& old : folder.entryList(QDir::Files | QDir::Hidden))
        QFile::remove(folder.absolutePath() + QLatin1Char('/') + old);
    QFile file(folder.absolutePath() + QLatin1Char('/') + fileName);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(input.rest());
        file.close();
    }

    const ID3Info info(folder.absolutePath() + QStringLiteral("/song.mp3"));
    const QPixmap cover = info.cover();
    FUZZ_CHECK(!cover.isNull());
    FUZZ_CHECK(qint64(cover.width()) * cover.height() <= qint64(4096) * 4096);
    return 0;
}

// Pictures the chord view tests look up: plain fields of colour, so that a
// pixel tells which picture was drawn and where.

#include "PictureSet.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace {

bool writeField(const QString& path, const QSize& size, const QColor& colour, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, format, 95);
}

QStringList generateChordViewTestPictures(const QString& outputDir)
{
    const QDir dir(outputDir);
    QStringList files;
    // A square photograph of the banjo chord X 2 2 2 2.
    if (writeField(dir.filePath(QStringLiteral("banjo_X2222.jpg")), QSize(256, 256), QColor(200, 40, 40), "JPG"))
        files << QStringLiteral("banjo_X2222.jpg");
    // Piano pictures of C, E and G for the diagram ("a_") and the tablature ("b_").
    if (writeField(dir.filePath(QStringLiteral("a_0XXX0XX0XXXX.png")), QSize(100, 50), QColor(40, 40, 200), "PNG"))
        files << QStringLiteral("a_0XXX0XX0XXXX.png");
    if (writeField(dir.filePath(QStringLiteral("b_0XXX0XX0XXXX.png")), QSize(100, 50), QColor(40, 160, 40), "PNG"))
        files << QStringLiteral("b_0XXX0XX0XXXX.png");
    return files;
}

} // namespace

PICTURE_SET(chordviewtest, generateChordViewTestPictures);

// The balalaika chord photographs: a close view of the narrow neck from the
// player's side, nut at the left, the two E strings at the bottom and the A
// string on top, with the fingertips pressing the chord. One picture per
// distinct fingering of the balalaika table, named "balalaika_" + the values + ".jpg".

#include "FretboardPhoto.h"
#include "PictureSet.h"

#include "REDerur/_tables/BalalaikaChordTable.h"

#include <QPainter>

namespace {

constexpr int kStrings = 3;

QImage drawChordPhoto(const int* values)
{
    // Beech stained a warm red-brown; gut-coloured E strings beside a steel A.
    static const FretboardPhoto neck({kStrings, 92.0, 86.0, 168.0, 178.0, QColor(128, 74, 40),
                                      {1.9, 1.9, 1.3},
                                      {QColor(214, 200, 168), QColor(214, 200, 168), QColor(160, 160, 160)},
                                      -1,
                                      1.5});
    QImage image(FretboardPhoto::size, FretboardPhoto::size, QImage::Format_RGB32);
    neck.paintNeck(image);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        neck.paintStrings(p, QVector<double>(kStrings, 0.0));
    }
    neck.paintFingers(image, neck.placeFingers(values, 0));
    neck.finish(image, values);
    return image;
}

QStringList generateBalalaikaChordPhotos(const QString& outputDir)
{
    static_assert(REDerur::BalalaikaChordTable::valuesPerChord == kStrings, "three balalaika strings");
    return FretboardPhoto::saveTablePhotos<REDerur::BalalaikaChordTable>(outputDir, QStringLiteral("balalaika"),
                                                                         drawChordPhoto);
}

} // namespace

PICTURE_SET(balalaikaChordPhotos, generateBalalaikaChordPhotos);

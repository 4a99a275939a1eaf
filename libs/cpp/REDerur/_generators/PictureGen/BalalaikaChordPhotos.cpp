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
    // A close view: the narrow neck fills the frame from edge to edge, frets 0
    // to 6 in it, the fingertips as wide as the neck asks for.
    static const FretboardPhoto neck({kStrings, 30.0, 20.0, 206.0, 222.0, QColor(128, 74, 40),
                                      {3.6, 3.6, 2.6},
                                      {QColor(214, 200, 168), QColor(214, 200, 168), QColor(160, 160, 160)},
                                      -1,
                                      1.5,
                                      700.0,
                                      34.0});
    QImage image(FretboardPhoto::size, FretboardPhoto::size, QImage::Format_RGB32);
    neck.paintNeck(image);
    {
        QPainter p;
        FretboardPhoto::beginUnits(p, image);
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

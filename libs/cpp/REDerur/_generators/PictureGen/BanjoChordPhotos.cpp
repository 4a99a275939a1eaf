// The banjo chord photographs: a close view of the neck from the player's side,
// nut at the left, the short fifth string at the bottom, with the fingertips
// pressing the chord. One picture per distinct fingering of the banjo table,
// named "banjo_" + the values ("X" for a string not played) + ".jpg".

#include "FretboardPhoto.h"
#include "PictureSet.h"

#include "REDerur/_tables/BanjoChordTable.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr int kStrings = 5;
constexpr int kShortStringFret = 5;

const FretboardPhoto& banjoNeck()
{
    static const FretboardPhoto neck({kStrings, 74.0, 64.0, 184.0, 196.0, QColor(96, 56, 34), // rosewood
                                      {1.4, 2.3, 1.7, 1.7, 1.4},
                                      QVector<QColor>(kStrings, QColor(150, 150, 150)),
                                      1, // the wound fourth string
                                      2.5,
                                      600.0, // frets 0 to 7 in the frame, room for the muting thumb
                                      19.0});
    return neck;
}

// The short string's tuning peg, set into the side of the neck at its fret.
void paintShortStringPeg(QPainter& p)
{
    const FretboardPhoto& neck = banjoNeck();
    const double x = neck.fretX(kShortStringFret) - 9;
    const double y = neck.stringY(0, x);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QPointF(x + 2, y + 3), 7, 7);
    QRadialGradient ivory(QPointF(x - 2, y - 2), 8);
    ivory.setColorAt(0.0, QColor(255, 250, 236));
    ivory.setColorAt(0.7, QColor(222, 206, 170));
    ivory.setColorAt(1.0, QColor(150, 132, 100));
    p.setBrush(ivory);
    p.drawEllipse(QPointF(x, y), 6, 6);
    p.setBrush(QColor(120, 120, 118));
    p.drawEllipse(QPointF(x, y), 1.6, 1.6);
}

// A thumb from below that rests on the short string and keeps it silent,
// its tip well inside the frame.
FretboardPhoto::Finger mutingThumb()
{
    const FretboardPhoto& neck = banjoNeck();
    const double x = neck.fretX(kShortStringFret + 1.5);
    return {QPointF(x, neck.stringY(0, x) - 2), QPointF(x + 12, FretboardPhoto::extent + 40), 24.0};
}

QImage drawChordPhoto(const int* values)
{
    const FretboardPhoto& neck = banjoNeck();
    QImage image(FretboardPhoto::size, FretboardPhoto::size, QImage::Format_RGB32);
    neck.paintNeck(image);
    {
        QPainter p;
        FretboardPhoto::beginUnits(p, image);
        paintShortStringPeg(p);
        QVector<double> startX(kStrings, 0.0);
        startX[0] = neck.fretX(kShortStringFret) - 9; // the short string starts at its peg
        neck.paintStrings(p, startX);
    }
    // The short string is never fretted: only open or muted.
    QVector<FretboardPhoto::Finger> fingers = neck.placeFingers(values, 1);
    if (values[0] < 0)
        fingers.append(mutingThumb());
    neck.paintFingers(image, fingers);
    neck.finish(image, values);
    return image;
}

QStringList generateBanjoChordPhotos(const QString& outputDir)
{
    static_assert(REDerur::BanjoChordTable::valuesPerChord == kStrings, "five banjo strings");
    return FretboardPhoto::saveTablePhotos<REDerur::BanjoChordTable>(outputDir, QStringLiteral("banjo"), drawChordPhoto);
}

} // namespace

PICTURE_SET(banjoChordPhotos, generateBanjoChordPhotos);

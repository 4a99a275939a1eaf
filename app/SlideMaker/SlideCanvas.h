#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

// What a slide shows of the program: a picture of its windows and, in the
// picture's pixels, where the pointers rest, which widgets are ringed and
// where sound comes out.
struct SlidePicture
{
    QImage picture;
    QVector<QPointF> pointers;
    QVector<QRectF> rings;
    QVector<QPointF> sounds;
};

// Lays one introduction slide out: the slide's number and title on a band at
// the top, the program's picture on the dark ground of the application with
// its pointers and rings, and the caption under it.
class SlideCanvas
{
public:
    static constexpr int width = 800;
    static constexpr int height = 600;

    static QImage draw(int number, const QString& title, const SlidePicture& shown, const QString& caption);
};

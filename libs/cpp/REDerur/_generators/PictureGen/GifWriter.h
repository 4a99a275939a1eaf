#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// An animated GIF of frames of one size, looping for ever: the framework reads
// GIF but cannot write it. Colours are mapped onto a fixed palette, a colour
// cube and a ramp of greys; pixels less than half opaque become transparent,
// the rest are blended over the given ground so that soft edges stay soft on
// a dark window.
namespace GifWriter {

QByteArray encode(const QList<QImage>& frames, int delayCentiseconds, const QColor& ground);

} // namespace GifWriter

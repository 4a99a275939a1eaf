#pragma once

#include <QImage>

// The grain, noise and softness that make the drawn photographs look taken
// rather than drawn.
namespace Texture {

// A repeatable pseudo-random value in 0..1 per grid point and seed.
double unitNoise(int x, int y, quint32 seed);

// Smooth value noise on a grid of the given cell size.
double valueNoise(double x, double y, double cell, quint32 seed);

// A box blur of an ARGB picture, three passes, which looks like a soft shadow.
QImage blurred(const QImage& source, int radius);

} // namespace Texture

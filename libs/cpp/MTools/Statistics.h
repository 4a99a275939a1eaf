#pragma once

#include <QVector>

// Summaries of float vectors. The vector is never changed; the order-based
// functions work on a sorted copy. Inputs too small for a result give NaN (or
// an empty vector).
namespace MTools {

struct BoxPlot
{
    float mean;
    float median;
    float lowerQuartile;
    float upperQuartile;
    float lowerWhisker; // smallest value not below the lower fence
    float upperWhisker; // largest value not above the upper fence
    QVector<float> outliers; // beyond the whiskers, ascending
};

float sum(const QVector<float>& v);
float sumOfSquares(const QVector<float>& v);
float minimum(const QVector<float>& v);
float maximum(const QVector<float>& v);
float mean(const QVector<float>& v);
// Sample variance (divisor n - 1).
float variance(const QVector<float>& v);
float standardDeviation(const QVector<float>& v);
float standardError(const QVector<float>& v);
// 0 for an empty vector.
float median(const QVector<float>& v);
// Needs at least three values.
BoxPlot boxPlot(const QVector<float>& v);
// Ranks from 1 in the order of the sorted values; equal values share their mean rank.
QVector<float> ranks(const QVector<float>& v);

} // namespace MTools

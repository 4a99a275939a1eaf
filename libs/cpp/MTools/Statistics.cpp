/*
 * Sums, extremes, mean, sample variance and its spreads, median, box-plot figures and ranks of a
 * float vector. Sums run in long double through total. The order-based results share one path:
 * sorted makes an ascending copy with NaN last, medianOfSorted picks from it, and boxPlot finds
 * its quartiles, fences and whiskers on that same copy. Inputs with too few values return before
 * any element is read.
 */
#include "Statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace MTools {

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();

// Accumulates in long double, so adding many floats rounds less than a float total would.
long double total(const QVector<float>& v)
{
    long double t = 0;
    for (float x : v)
        t += x;
    return t;
}

// Ascending, NaN last, so that sorting never sees an inconsistent order.
QVector<float> sorted(const QVector<float>& v)
{
    QVector<float> s = v;
    std::sort(s.begin(), s.end(), [](float a, float b) { return a < b || (!std::isnan(a) && std::isnan(b)); });
    return s;
}

// The average of two values; in double, so that two values near the float
// limit do not overflow on the way.
float midpoint(float a, float b)
{
    return static_cast<float>((double(a) + double(b)) / 2);
}

float medianOfSorted(const QVector<float>& s)
{
    const int n = s.size();
    if (n <= 0)
        return 0;
    if (n == 1)
        return s[0];
    // e is the 1-based middle position: n = 5 gives e = 3 and s[2]; n = 4 gives e = 2 and the
    // midpoint of s[2] and s[1].
    const int e = (n + 1) / 2;
    return n % 2 ? s[e - 1] : midpoint(s[e], s[e - 1]);
}

} // namespace

float sum(const QVector<float>& v)
{
    return static_cast<float>(total(v));
}

float sumOfSquares(const QVector<float>& v)
{
    long double total = 0;
    // Squared in long double, so a large x does not overflow before it is added; only the final
    // cast can become infinite.
    for (float x : v)
        total += static_cast<long double>(x) * x;
    return static_cast<float>(total);
}

float minimum(const QVector<float>& v)
{
    if (v.isEmpty())
        return NaN;
    float m = v[0];
    for (float x : v) {
        if (x < m)
            m = x;
    }
    return m;
}

float maximum(const QVector<float>& v)
{
    if (v.isEmpty())
        return NaN;
    float m = v[0];
    for (float x : v) {
        if (x > m)
            m = x;
    }
    return m;
}

float mean(const QVector<float>& v)
{
    if (v.isEmpty())
        return NaN;
    return static_cast<float>(total(v) / v.size());
}

float variance(const QVector<float>& v)
{
    const int n = v.size();
    if (n <= 1)
        return NaN;
    // Deviations from the mean: never negative, unlike sum x^2 - (sum x)^2 / n.
    const long double m = total(v) / n;
    long double squares = 0;
    for (float x : v)
        squares += (x - m) * (x - m);
    return static_cast<float>(squares / (n - 1));
}

float standardDeviation(const QVector<float>& v)
{
    return std::sqrt(variance(v));
}

float standardError(const QVector<float>& v)
{
    // With fewer than two values variance is NaN, and so is this result.
    return standardDeviation(v) / std::sqrt(static_cast<float>(v.size()));
}

float median(const QVector<float>& v)
{
    return medianOfSorted(sorted(v));
}

BoxPlot boxPlot(const QVector<float>& v)
{
    const int n = v.size();
    if (n < 3)
        return BoxPlot{NaN, NaN, NaN, NaN, NaN, NaN, {}};
    const QVector<float> s = sorted(v);
    // k indexes the median's lower middle element; q is k/2 for an even k (the +0.1 pushes ceil
    // past a whole k/2) and (k-1)/2 for an odd k. n = 7: k = 3, q = 1, quartiles s[2] and s[5]. n
    // = 9: k = 4, q = 2, quartiles midpoint(s[3], s[2]) and midpoint(s[6], s[7]).
    const int k = (n + 1) / 2 - 1;
    const int q = static_cast<int>(std::ceil(k / 2.0 + 0.1)) - 1;

    BoxPlot box;
    box.lowerQuartile = s[q + 1];
    box.upperQuartile = s[n - q - 1];
    if (2 * q == k) {
        box.lowerQuartile = midpoint(s[q + 1], s[q]);
        box.upperQuartile = midpoint(s[n - q - 1], s[n - q]);
    }
    // In double: at the float limit twice a quartile would overflow.
    const double lowerFence = 2.0 * box.lowerQuartile - box.upperQuartile;
    const double upperFence = 2.0 * box.upperQuartile - box.lowerQuartile;

    // Each fence lies one interquartile range beyond its quartile (2 LQ - UQ = LQ - (UQ - LQ)).
    // Each whisker starts at its extreme value and is moved to the first value inside the fence,
    // scanning inward from that end.
    box.lowerWhisker = s[0];
    for (float x : s) {
        if (x >= lowerFence) {
            box.lowerWhisker = x;
            break;
        }
    }
    box.upperWhisker = s[n - 1];
    for (int i = n - 1; i >= 0; --i) {
        if (s[i] <= upperFence) {
            box.upperWhisker = s[i];
            break;
        }
    }
    // s is ascending, so the outliers come out ascending too.
    for (float x : s) {
        if (x < box.lowerWhisker || x > box.upperWhisker)
            box.outliers.append(x);
    }
    box.median = medianOfSorted(s);
    box.mean = mean(s);
    return box;
}

QVector<float> ranks(const QVector<float>& v)
{
    const QVector<float> s = sorted(v);
    const int n = s.size();
    QVector<float> result;
    result.reserve(n);
    // Walks runs of equal values in the sorted copy: sorted {1, 2, 2, 5} gives 1, 2.5, 2.5, 4, the
    // pair at indexes 1 and 2 sharing (1 + 2) / 2 + 1.
    for (int i = 0; i < n;) {
        int j = i;
        while (j + 1 < n && s[j + 1] == s[i])
            ++j;
        // Ranks i + 1 .. j + 1 share their mean.
        const float shared = (i + j) / 2.0f + 1;
        for (int r = i; r <= j; ++r)
            result.append(shared);
        i = j + 1;
    }
    return result;
}

} // namespace MTools

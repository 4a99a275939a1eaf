/*
 * Computes float math from series and Newton steps, with all state static and shared: one
 * precision, two degree tables, an instance count and a built flag. The global sharedMath is the
 * first instance, so it sets the precision and fills the tables at start-up; later constructors
 * only count. series stops once a term changes the float sum by no more than precision. sin, cos,
 * exp, ln and atan all go through series, and so do the tables and FFT twiddles, so setPrecision
 * affects every one of them.
 */
#include "Math.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace MTools {

float Math::precision = 1e-10f;
float Math::sinTable[360];
float Math::cosTable[360];
int Math::instanceCount = 0;
bool Math::tablesBuilt = false;

Math sharedMath(1e-10f);

namespace {

const float Pi = 3.1415927f;
const float HalfPi = 1.5707964f;
const double TwoPi = 6.283185307179586476925;
const int MaxSteps = 100000;
const float NaN = std::numeric_limits<float>::quiet_NaN();

// Adds term(k) for k = 1, 2, ... to start. The partial sum is held as float
// between terms; term computes its value from the previous one.
template <typename Term>
float series(float start, Term term)
{
    float sum = start;
    for (int k = 1; k <= MaxSteps; ++k) {
        const double t = term(k);
        const float next = static_cast<float>(sum + t);
        // An overflowing or NaN term ends the sum at once with the non-finite value.
        if (!std::isfinite(t) || !std::isfinite(next))
            return next;
        // With the default 1e-10, this holds only once a term no longer changes the float sum.
        const bool settled = std::fabs(next - sum) <= Math::precision;
        sum = next;
        if (settled)
            break;
    }
    return sum;
}

int wrapDegree(int d)
{
    // % keeps the sign of d: -30 stays -30 and is moved to 330; 725 gives 5.
    const int r = d % 360;
    return r < 0 ? r + 360 : r;
}

} // namespace

Math::Math(const float& precision)
{
    // Only the first instance sets the precision; later arguments are ignored.
    if (instanceCount == 0) {
        Math::precision = precision;
        ensureTables();
    }
    ++instanceCount;
}

Math::~Math() = default;

void Math::ensureTables()
{
    if (tablesBuilt)
        return;
    for (int d = 359; d >= 0; --d) {
        const float a = degToRad(d);
        sinTable[d] = sin(a);
        cosTable[d] = cos(a);
    }
    tablesBuilt = true;
}

void Math::setPrecision(const float& p)
{
    precision = p;
}

float& Math::cosDeg(const int& d)
{
    ensureTables();
    // Returns a reference into the shared table, so a write through it changes later results for
    // every caller.
    return cosTable[wrapDegree(d)];
}

float& Math::sinDeg(const int& d)
{
    ensureTables();
    return sinTable[wrapDegree(d)];
}

float Math::tanDeg(const int& d)
{
    ensureTables();
    const int w = wrapDegree(d);
    return sinTable[w] / cosTable[w];
}

float Math::degToRad(const int& d)
{
    return static_cast<float>(d) * Pi / 180.0f;
}

float Math::atan(const float& x)
{
    if (std::isnan(x))
        return NaN;
    if (std::isinf(x))
        return x > 0 ? HalfPi : -HalfPi;
    // Halve the angle until the series converges quickly: atan v = 2 atan(v / (1 + sqrt(1 + v^2))).
    double v = x;
    double scale = 1;
    // Example: x = 1 gives v = 1 / (1 + sqrt 2) = 0.41421 and scale 2; the series sums to 0.39270
    // and the result is 0.78540.
    while (std::fabs(v) > 0.5) {
        v = v / (1.0 + std::sqrt(1.0 + v * v));
        scale *= 2;
    }
    double power = v;
    const double v2 = v * v;
    // S = 0; terms (-1)^k v^(2k+1) / (2k+1) for k = 0, 1, ...
    const float sum = series(0.0f, [&](int step) {
        // step starts at 1, so k starts at 0 and the first term is v itself.
        const int k = step - 1;
        if (k > 0)
            power *= -v2;
        return power / (2 * k + 1);
    });
    return static_cast<float>(scale * sum);
}

float Math::acos(const float& x)
{
    const float r = precision >= 1 ? 1.0f : sqrt(1.0f - x * x);
    // Outside [-1, 1], the root and therefore the result are NaN.
    return HalfPi - atan(x / r);
}

float Math::atanPlusHalfPi(const float& x)
{
    // Range (0, Pi): negative infinity gives 0.
    return atan(x) + HalfPi;
}

float Math::ln(const float& x)
{
    if (std::isnan(x) || x < 0)
        return NaN;
    if (x == 0)
        return -std::numeric_limits<float>::infinity();
    if (std::isinf(x))
        return x;
    // ln x = 2^j ln(x^(1/2^j)): take square roots until the series converges quickly.
    double v = x;
    double scale = 1;
    // Example: x = 10 takes three roots, reaching 1.3335 with scale 8, and 8 ln 1.3335 = 2.3026.
    while (std::fabs(v - 1.0) > 0.5) {
        v = std::sqrt(v);
        scale *= 2;
    }
    const double t = v - 1.0;
    double power = 1;
    // S = 0; terms (-1)^(k+1) t^k / k for k = 1, 2, ...
    const float sum = series(0.0f, [&](int k) {
        power *= t;
        return (k % 2 ? power : -power) / k;
    });
    return static_cast<float>(scale * sum);
}

float Math::exp(const float& x)
{
    if (std::isnan(x))
        return NaN;
    // The alternating series of a negative argument loses everything to cancellation.
    if (x < 0)
        return 1.0f / exp(-x);
    // Each term is x^k / k!, built from the previous one; a large x overflows to infinity, which
    // series returns.
    double term = 1;
    return series(1.0f, [&](int k) {
        term *= static_cast<double>(x) / k;
        return term;
    });
}

float Math::sin(const float& x)
{
    if (!std::isfinite(x))
        return NaN;
    // remainder brings x into [-Pi, Pi]: sin(10) is summed at 10 - 4 Pi = -2.5664.
    const double r = std::remainder(static_cast<double>(x), TwoPi);
    const double r2 = r * r;
    double term = r;
    return series(static_cast<float>(r), [&](int k) {
        term *= -r2 / ((2.0 * k) * (2.0 * k + 1));
        return term;
    });
}

float Math::cos(const float& x)
{
    if (!std::isfinite(x))
        return NaN;
    const double r = std::remainder(static_cast<double>(x), TwoPi);
    const double r2 = r * r;
    double term = 1;
    return series(1.0f, [&](int k) {
        term *= -r2 / ((2.0 * k - 1) * (2.0 * k));
        return term;
    });
}

float Math::sec(const float& x)
{
    return 1.0f / cos(x);
}

float Math::pow(const float& x, const float& y)
{
    if (std::isnan(x) || std::isnan(y))
        return NaN;
    // A whole exponent multiplies exactly; the binomial series of (1 + t)^y
    // cancels away its result for t < 0 or large y, so other exponents go
    // through exp(y ln x).
    if (std::floor(y) == y && std::fabs(y) < 2147483648.0f) {
        // fabs(y) below 2^31 keeps the int cast in range; y = -2 with x = 2 gives 1 / 4.
        const float p = power(x, static_cast<int>(std::fabs(y)));
        return y < 0 ? 1.0f / p : p;
    }
    // A non-whole power of zero or a negative base gives NaN; otherwise pow(2, 0.5) = exp(0.5 ln
    // 2) = 1.41421.
    if (x <= 0)
        return NaN;
    return exp(static_cast<float>(static_cast<double>(y) * ln(x)));
}

float Math::sqrt(const float& x)
{
    // With a precision of 1 or more every argument gives 1; acos makes the same choice itself.
    if (precision >= 1)
        return 1.0f;
    if (std::isnan(x) || x < 0)
        return NaN;
    if (std::isinf(x))
        return x;
    double r = 1;
    for (int step = 0; step < MaxSteps; ++step) {
        // Newton's step for r^2 = x, starting at 1: for x = 4 it gives 2.5, 2.05, 2.0006 and then
        // 2.
        const double next = (r + x / r) / 2;
        // After the first step the iteration only falls; a step that does not is rounding.
        if (std::fabs(next - r) <= precision || (step > 0 && next >= r))
            return static_cast<float>(next);
        r = next;
    }
    return static_cast<float>(r);
}

float Math::power(const float& x, const int& n)
{
    double result = 1;
    double base = x;
    // Square-and-multiply over the bits of n, where n <= 0 gives 1. For 3^5 (binary 101): result
    // 3, base 9, base 81, then result 243.
    for (long long e = n; e > 0; e >>= 1) {
        if (e & 1)
            result *= base;
        base *= base;
    }
    return static_cast<float>(result);
}

float Math::abs(const float& x)
{
    return std::fabs(x);
}

float Math::max(const float& a, const float& b)
{
    // Ties and NaN comparisons return b, here and in min.
    return a > b ? a : b;
}

float Math::min(const float& a, const float& b)
{
    return b > a ? a : b;
}

int Math::factorial(const int& n)
{
    if (n < 0)
        return 0;
    std::uint32_t product = 1;
    // From 34 on the product holds 2^32 and wraps to 0 for good.
    for (int i = 2; i <= n && product != 0; ++i)
        product *= static_cast<std::uint32_t>(i);
    // The result is n! modulo 2^32 read as int: 13! gives 1932053504.
    return static_cast<int>(product);
}

float Math::factorial(const float& x)
{
    if (std::isnan(x) || x < 0 || std::floor(x) != x)
        return NaN;
    float product = 1;
    // Stops once the product is infinite, so 35 and above give infinity; 34! still fits in a
    // float.
    for (float i = 2; i <= x && std::isfinite(product); i += 1)
        product *= i;
    return product;
}

float Math::intPart(const float& x)
{
    return std::trunc(x);
}

float Math::integrate(const float& a, const float& b, Integrand f)
{
    if (!(b > a))
        return 0;
    // Left Riemann sum over 50 strips; b <= a or a NaN bound gives 0. For f(x) = x on [0, 1] it
    // gives 0.49.
    const float h = (b - a) / 50;
    long double sum = 0;
    for (int k = 0; k < 50; ++k)
        sum += f(a + static_cast<float>(k) * h) * h;
    return static_cast<float>(sum);
}

void Math::fft(const int& n, float* re, float* im)
{
    transform(n, re, im, false);
}

void Math::inverseFft(const int& n, float* re, float* im)
{
    transform(n, re, im, true);
}

void Math::transform(int n, float* re, float* im, bool inverse)
{
    // If n is not a power of two or either array is null, the arrays stay as they are.
    if (n < 1 || (n & (n - 1)) != 0 || !re || !im)
        return;
    int bits = 0;
    while ((1 << bits) < n)
        ++bits;

    // The input goes into bit-reversed order first so the butterflies produce natural order: for n
    // = 8, 1 swaps with 4 and 3 with 6.
    for (int i = 0; i < n; ++i) {
        int j = 0;
        for (int b = 0; b < bits; ++b)
            j |= ((i >> b) & 1) << (bits - 1 - b);
        if (i < j) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
    }

    for (int s = 1; s <= bits; ++s) {
        const int span = 1 << s;
        const int half = span / 2;
        // Each j turns w by Pi / half. The forward direction computes sum x[k] e^(+2 pi i km/n)
        // unscaled; the inverse turns the other way and divides by n.
        const double c = cos(Pi / half);
        const double sn = sin(Pi / half);
        double wr = 1;
        double wi = 0;
        for (int j = 0; j < half; ++j) {
            for (int k = j; k < n; k += span) {
                const double vr = re[k + half];
                const double vi = im[k + half];
                const double tr = wr * vr - wi * vi;
                const double ti = wi * vr + wr * vi;
                re[k + half] = static_cast<float>(re[k] - tr);
                im[k + half] = static_cast<float>(im[k] - ti);
                re[k] = static_cast<float>(re[k] + tr);
                im[k] = static_cast<float>(im[k] + ti);
            }
            const double r = inverse ? c * wr + sn * wi : c * wr - sn * wi;
            wi = inverse ? c * wi - sn * wr : c * wi + sn * wr;
            wr = r;
        }
    }

    if (inverse) {
        for (int i = 0; i < n; ++i) {
            re[i] /= n;
            im[i] /= n;
        }
    }
}

} // namespace MTools

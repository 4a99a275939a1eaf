#pragma once

namespace MTools {

// Elementary functions by power series and Newton iteration to a shared
// tolerance, whole-degree sine and cosine tables, factorials, powers, a numeric
// integral and radix-2 Fourier transforms. Everything is static; the first
// object built (the global sharedMath) stores the tolerance and fills the
// tables, and the degree accessors fill them on first use if that has not
// happened yet.
class Math
{
public:
    explicit Math(const float& precision);
    virtual ~Math();

    static float precision;
    static float sinTable[360];
    static float cosTable[360];
    static int instanceCount;

    static void setPrecision(const float& p);

    // Degrees are taken modulo 360, negative ones too.
    static float& cosDeg(const int& d);
    static float& sinDeg(const int& d);
    static float tanDeg(const int& d);
    static float degToRad(const int& d);

    // Series and iterations. Each stops when a step changes the result by no
    // more than the tolerance, when a value turns non-finite, or after a fixed
    // number of steps; arguments outside a function's domain give NaN.
    static float atan(const float& x);
    static float acos(const float& x);
    static float atanPlusHalfPi(const float& x);
    static float ln(const float& x);
    static float exp(const float& x);
    static float sin(const float& x);
    static float cos(const float& x);
    static float sec(const float& x);
    // x^y: exact multiplication for a whole y, else exp(y ln x) (NaN for x <= 0).
    static float pow(const float& x, const float& y);
    static float sqrt(const float& x);

    // x^n; n <= 0 gives 1.
    static float power(const float& x, const int& n);
    static float abs(const float& x);
    static float max(const float& a, const float& b);
    static float min(const float& a, const float& b);
    // 32-bit wrapping product (exact up to 12!); a negative n gives 0.
    static int factorial(const int& n);
    // NaN unless x is a non-negative whole number; infinite from 35 on.
    static float factorial(const float& x);
    static float intPart(const float& x);

    using Integrand = long double (*)(float);
    // Left Riemann sum over 50 equal steps from a to b; 0 when b <= a.
    static float integrate(const float& a, const float& b, Integrand f);

    // In place over n complex values, n a power of two (other n leave the
    // arrays as they are). fft: X[m] = sum x[k] e^(+2 pi i km/n);
    // inverseFft: (1/n) sum x[k] e^(-2 pi i km/n).
    static void fft(const int& n, float* re, float* im);
    static void inverseFft(const int& n, float* re, float* im);

private:
    static void ensureTables();
    static void transform(int n, float* re, float* im, bool inverse);

    static bool tablesBuilt;
};

// Built during static initialisation with the tolerance 1e-10 so that the tables exist.
extern Math sharedMath;

} // namespace MTools

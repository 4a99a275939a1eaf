/*
 * Qt Test cases for the MTools::Math static tables and numeric routines: lazily built
 * degree-indexed sine and cosine tables, the shared instance count and precision, series-based
 * transcendental functions at ordinary and extreme inputs, integration, and the in-place FFT. A
 * static EarlyReader object reads the tables during static initialisation to show that they exist
 * before any Math object has been built. Function rows go through a name-based dispatcher and a
 * relative-tolerance comparison that treats NaN and infinities exactly; every row runs first in a
 * child process with an alarm so a routine that never finishes fails instead of hanging. FFT
 * results are checked against a double-precision direct sum, and cleanup restores the precision
 * after each test because toleranceOfOne changes it.
 */
#include "TestMain.h"
#include "ChildProcess.h"

#include "MTools/Math.h"

#include <cmath>
#include <csignal>
#include <limits>
#include <random>
#include <vector>

using MTools::Math;

namespace {

// Built during static initialisation, before the library's own global object
// (objects of the program are initialised before those of the libraries it links).
struct EarlyReader
{
    // Reads the count before any Math object exists; the table reads here must still return
    // correct values.
    EarlyReader()
        : countSeen(Math::instanceCount)
        , sin30(Math::sinDeg(30))
        , cos60(Math::cosDeg(420))
    {
    }
    int countSeen;
    float sin30;
    float cos60;
} early;

const double Pi = 3.14159265358979323846;
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// Maps a function name from the data table to a Math call; power and factorialInt truncate their
// float argument to int.
double evaluate(const QString& f, float x, float y)
{
    if (f == QLatin1String("sin"))
        return Math::sin(x);
    if (f == QLatin1String("cos"))
        return Math::cos(x);
    if (f == QLatin1String("sec"))
        return Math::sec(x);
    if (f == QLatin1String("exp"))
        return Math::exp(x);
    if (f == QLatin1String("ln"))
        return Math::ln(x);
    if (f == QLatin1String("atan"))
        return Math::atan(x);
    if (f == QLatin1String("acos"))
        return Math::acos(x);
    if (f == QLatin1String("atanPlusHalfPi"))
        return Math::atanPlusHalfPi(x);
    if (f == QLatin1String("pow"))
        return Math::pow(x, y);
    if (f == QLatin1String("sqrt"))
        return Math::sqrt(x);
    if (f == QLatin1String("power"))
        return Math::power(x, static_cast<int>(y));
    if (f == QLatin1String("factorial"))
        return Math::factorial(x);
    if (f == QLatin1String("factorialInt"))
        return Math::factorial(static_cast<int>(x));
    // qFatal aborts the process; the return only satisfies the compiler.
    qFatal("unknown function");
    return 0;
}

// Both NaN, equal (infinities and zero too), or within tolerance relative to expected.
bool close(double got, double expected, double tolerance)
{
    // NaN matches only NaN, and an infinity only the same infinity; otherwise the error is
    // relative, so a tolerance of 0 demands exact equality and an expected 0 demands an exact 0.
    if (std::isnan(expected) || std::isnan(got))
        return std::isnan(expected) && std::isnan(got);
    if (std::isinf(expected) || std::isinf(got))
        return got == expected;
    return std::fabs(got - expected) <= tolerance * std::fabs(expected);
}

std::vector<float> evaluatedPoints;

// Records each sample point so the integrate test can check where the integrand was evaluated.
long double square(float x)
{
    evaluatedPoints.push_back(x);
    return static_cast<long double>(x) * x;
}

// The direct sum X[m] = scale * sum x[k] e^(sign 2 pi i km / n), in double.
void directDft(const std::vector<float>& re, const std::vector<float>& im, int sign, double scale,
               std::vector<double>& outRe, std::vector<double>& outIm)
{
    const size_t n = re.size();
    outRe.assign(n, 0);
    outIm.assign(n, 0);
    for (size_t m = 0; m < n; ++m) {
        for (size_t k = 0; k < n; ++k) {
            // Reducing k*m modulo n before scaling keeps the angle below 2 pi, so large n does not
            // lose precision in cos and sin.
            const double a = sign * 2 * Pi * static_cast<double>((k * m) % n) / static_cast<double>(n);
            outRe[m] += re[k] * std::cos(a) - im[k] * std::sin(a);
            outIm[m] += re[k] * std::sin(a) + im[k] * std::cos(a);
        }
        outRe[m] *= scale;
        outIm[m] *= scale;
    }
}

} // namespace

class TestMath : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void tablesBuiltOnFirstUse();
    void sharedObject();
    void tableAccuracy();
    void degreeAccess_data();
    void degreeAccess();
    void functions_data();
    void functions();
    void sqrtOfZero();
    void toleranceOfOne();
    void smallFunctions();
    void integrate();
    void fftExamples_data();
    void fftExamples();
    void fftAgainstDirectSum_data();
    void fftAgainstDirectSum();
    void fftRefusesOtherSizes_data();
    void fftRefusesOtherSizes();
};

void TestMath::cleanup()
{
    // Runs after every test slot and undoes any change of precision, such as the one
    // toleranceOfOne makes.
    Math::setPrecision(1e-10f);
}

void TestMath::tablesBuiltOnFirstUse()
{
    // The count is 0 although the table reads succeeded, so the tables do not wait for a
    // constructor.
    QCOMPARE(early.countSeen, 0);
    QVERIFY(std::fabs(early.sin30 - 0.5f) < 1e-6f);
    QVERIFY(std::fabs(early.cos60 - 0.5f) < 1e-6f);
}

void TestMath::sharedObject()
{
    // The global object ran after the early reader and kept its tolerance.
    QCOMPARE(Math::instanceCount, 1);
    QCOMPARE(Math::precision, 1e-10f);

    const float saved = Math::cosTable[10];
    // cosDeg returns a writable reference into the table; the saved value is put back at the end.
    Math::cosDeg(10) = 42.0f;
    {
        // A second object with another tolerance changes neither precision nor the tables: the
        // poked 42 survives its construction.
        Math second(1e-3f);
        QCOMPARE(Math::instanceCount, 2);
        QCOMPARE(Math::precision, 1e-10f);
        QCOMPARE(Math::cosTable[10], 42.0f);
    }
    // The count stays at 2 after the second object is destroyed.
    QCOMPARE(Math::instanceCount, 2);
    Math::cosDeg(10) = saved;
}

void TestMath::tableAccuracy()
{
    double worst = 0;
    int worstDegree = -1;
    for (int d = 0; d < 360; ++d) {
        const double a = d * Pi / 180;
        // Each entry is compared against double sin and cos, and the worst degree is reported if
        // it misses 1e-5.
        const double deviation = std::max(std::fabs(Math::sinTable[d] - std::sin(a)), std::fabs(Math::cosTable[d] - std::cos(a)));
        if (deviation > worst) {
            worst = deviation;
            worstDegree = d;
        }
    }
    QVERIFY2(worst < 1e-5, qPrintable(QStringLiteral("%1 off at %2 degrees").arg(worst).arg(worstDegree)));
    // cos 90 is near zero but not exactly zero, so tanDeg(90) is finite and very large.
    QVERIFY(std::fabs(Math::cosTable[90]) < 1e-6f);
    QVERIFY(std::isfinite(Math::tanDeg(90)));
    QVERIFY(std::fabs(Math::tanDeg(90)) > 1e5f);
}

void TestMath::degreeAccess_data()
{
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("entry");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("359") << 359 << 359;
    // Degrees wrap modulo 360 into 0 to 359, negatives included: -90 gives 270 and -725 gives 355.
    QTest::newRow("360") << 360 << 0;
    QTest::newRow("725") << 725 << 5;
    QTest::newRow("-90") << -90 << 270;
    QTest::newRow("-360") << -360 << 0;
    QTest::newRow("-725") << -725 << 355;
    // INT_MIN is -2147483648 and 360 times 5965232 is 2147483520, leaving -128, which wraps to
    // 232; INT_MAX leaves 127.
    QTest::newRow("int min") << std::numeric_limits<int>::min() << 232;
    QTest::newRow("int max") << std::numeric_limits<int>::max() << 127;
}

void TestMath::degreeAccess()
{
    QFETCH(int, degree);
    QFETCH(int, entry);
    // Comparing addresses checks that the wrapped degree selects the table entry itself, not an
    // equal value.
    QCOMPARE(&Math::cosDeg(degree), &Math::cosTable[entry]);
    QCOMPARE(&Math::sinDeg(degree), &Math::sinTable[entry]);
    // tanDeg is expected to equal the quotient of the same two table entries exactly.
    QCOMPARE(Math::tanDeg(degree), Math::sinTable[entry] / Math::cosTable[entry]);
}

void TestMath::functions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // Default relative tolerance; rows with 0 demand exact or special-value results.
    const double t = 1e-6;
    auto row = [](const char* name, const char* f, float x, float y, double expected, double tolerance) {
        QTest::newRow(name) << QString::fromLatin1(f) << x << y << expected << tolerance;
    };
    row("cos 2 converges", "cos", 2, 0, std::cos(2.0), t);
    row("cos -2", "cos", -2, 0, std::cos(-2.0), t);
    row("cos 0.5", "cos", 0.5f, 0, 0.8775825619, t);
    row("cos pi", "cos", 3.1415927f, 0, -1, t);
    row("sin 20 reduced", "sin", 20, 0, std::sin(20.0), t);
    row("sin -1000", "sin", -1000, 0, std::sin(-1000.0), t);
    // Large arguments check that range reduction keeps the result accurate.
    row("sin 1e6", "sin", 1e6f, 0, std::sin(1e6), t);
    row("sin 0", "sin", 0, 0, 0, 0);
    row("sin inf", "sin", INFINITY, 0, NaN, 0);
    row("cos nan", "cos", NAN, 0, NaN, 0);
    row("sec 1", "sec", 1, 0, 1 / std::cos(1.0), t);
    row("exp 1", "exp", 1, 0, 2.718281828, t);
    row("exp 0", "exp", 0, 0, 1, 0);
    row("exp 50", "exp", 50, 0, std::exp(50.0), t);
    row("exp -20", "exp", -20, 0, std::exp(-20.0), t);
    row("exp -50", "exp", -50, 0, std::exp(-50.0), t);
    row("exp 88", "exp", 88, 0, std::exp(88.0), t);
    // e^88 still fits in a float but e^89 exceeds the largest float, so the result must be
    // infinity.
    row("exp 89 overflows", "exp", 89, 0, Inf, 0);
    row("exp 1e30", "exp", 1e30f, 0, Inf, 0);
    row("exp -1e30", "exp", -1e30f, 0, 0, 0);
    row("ln 2", "ln", 2, 0, std::log(2.0), t);
    row("ln 0.5", "ln", 0.5f, 0, std::log(0.5), t);
    row("ln 1.5", "ln", 1.5f, 0, std::log(1.5), t);
    row("ln 1", "ln", 1, 0, 0, 0);
    row("ln 1e-30", "ln", 1e-30f, 0, std::log(static_cast<double>(1e-30f)), t);
    row("ln 1e30", "ln", 1e30f, 0, std::log(static_cast<double>(1e30f)), t);
    // ln of 0 is minus infinity and ln of a negative number is NaN.
    row("ln 0", "ln", 0, 0, -Inf, 0);
    row("ln -1", "ln", -1, 0, NaN, 0);
    row("atan 0.5", "atan", 0.5f, 0, std::atan(0.5), t);
    row("atan 0.999", "atan", 0.999f, 0, std::atan(static_cast<double>(0.999f)), t);
    row("atan 1", "atan", 1, 0, Pi / 4, t);
    row("atan -3", "atan", -3, 0, std::atan(-3.0), t);
    // Very large and infinite arguments must approach plus or minus pi/2.
    row("atan 1e30", "atan", 1e30f, 0, Pi / 2, t);
    row("atan -inf", "atan", -INFINITY, 0, -Pi / 2, t);
    row("atanPlusHalfPi 0", "atanPlusHalfPi", 0, 0, 1.5707964, t);
    row("acos 0.5", "acos", 0.5f, 0, 1.0471976, t);
    row("acos 0.9", "acos", 0.9f, 0, std::acos(static_cast<double>(0.9f)), 1e-5);
    row("acos -1", "acos", -1, 0, Pi, t);
    row("acos 2", "acos", 2, 0, NaN, 0);
    row("pow 2 3", "pow", 2, 3, 8, 0);
    row("pow 1 7.5", "pow", 1, 7.5f, 1, 0);
    row("pow 1.5 2.5", "pow", 1.5f, 2.5f, std::pow(1.5, 2.5), t);
    row("pow 0.6 100", "pow", 0.6f, 100, std::pow(static_cast<double>(0.6f), 100.0), t);
    row("pow 0.6 100.5", "pow", 0.6f, 100.5f, std::pow(static_cast<double>(0.6f), 100.5), 1e-5);
    row("pow 1.9 -20", "pow", 1.9f, -20, std::pow(static_cast<double>(1.9f), -20.0), t);
    row("pow 0.05 0.5", "pow", 0.05f, 0.5f, std::sqrt(static_cast<double>(0.05f)), t);
    row("pow 10 0.5", "pow", 10, 0.5f, std::sqrt(10.0), t);
    // A negative base with an integral exponent works, but a fractional exponent of a negative
    // base, or 0 to the 0.5, gives NaN.
    row("pow -2 3", "pow", -2, 3, -8, 0);
    row("pow 0 0.5", "pow", 0, 0.5f, NaN, 0);
    row("pow -1 0.5", "pow", -1, 0.5f, NaN, 0);
    row("sqrt 4", "sqrt", 4, 0, 2, 0);
    row("sqrt 2", "sqrt", 2, 0, std::sqrt(2.0), t);
    row("sqrt 1e38", "sqrt", 1e38f, 0, std::sqrt(static_cast<double>(1e38f)), t);
    row("sqrt -4", "sqrt", -4, 0, NaN, 0);
    row("sqrt inf", "sqrt", INFINITY, 0, Inf, 0);
    row("power 2 3", "power", 2, 3, 8, 0);
    row("power 2 -2", "power", 2, -2, 1, 0);
    row("power 2 0", "power", 2, 0, 1, 0);
    row("power -3 3", "power", -3, 3, -27, 0);
    // 10^39 exceeds the float range, so the result is infinity.
    row("power 10 39", "power", 10, 39, Inf, 0);
    // An exponent of 1e8 checks that the integer power does not take one multiplication per unit;
    // 2e9 must overflow to infinity.
    row("power near one, many times", "power", 1.0000001f, 1e8f, std::pow(static_cast<double>(1.0000001f), 1e8), 1e-6);
    row("power near one, overflowing", "power", 1.0000001f, 2e9f, Inf, 0);
    // 16777215 is exactly representable as a float and odd, so the sign of -1 must survive.
    row("power -1 odd", "power", -1, 16777215, -1, 0);
    row("factorial 0", "factorial", 0, 0, 1, 0);
    row("factorial 5", "factorial", 5, 0, 120, 0);
    // 34! still fits in a float; 35! overflows, and a non-integral or negative argument gives NaN.
    row("factorial 34", "factorial", 34, 0, std::tgamma(35.0), t);
    row("factorial 35 overflows", "factorial", 35, 0, Inf, 0);
    row("factorial 1e30", "factorial", 1e30f, 0, Inf, 0);
    row("factorial 2.5", "factorial", 2.5f, 0, NaN, 0);
    row("factorial -1", "factorial", -1, 0, NaN, 0);
    row("factorial int 0", "factorialInt", 0, 0, 1, 0);
    row("factorial int 12", "factorialInt", 12, 0, 479001600, 0);
    // 13! is 6227020800, which minus 2^32 leaves 1932053504 after int wraparound.
    row("factorial int 13 wraps", "factorialInt", 13, 0, 1932053504, 0);
    // 34! contains 32 factors of two, so its low 32 bits, and those of any larger factorial such
    // as 2e9, are all zero.
    row("factorial int 34 wraps to 0", "factorialInt", 34, 0, 0, 0);
    row("factorial int 2e9", "factorialInt", 2e9f, 0, 0, 0);
    row("factorial int -1", "factorialInt", -1, 0, 0, 0);
}

void TestMath::functions()
{
    QFETCH(QString, function);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(double, expected);
    QFETCH(double, tolerance);

    // Every evaluation must end: first in a child that an alarm stops after ten seconds.
    const ChildOutcome outcome = runInChild([&] { evaluate(function, x, y); }, 10);
    QVERIFY2(outcome.exited, outcome.signal == SIGALRM ? "did not end within ten seconds" : outcome.errorOutput.constData());

    // Evaluated again in this process for the value, since the child returns no result.
    const double got = evaluate(function, x, y);
    QVERIFY2(close(got, expected, tolerance),
             qPrintable(QStringLiteral("got %1, expected %2").arg(got, 0, 'g', 10).arg(expected, 0, 'g', 10)));
}

void TestMath::sqrtOfZero()
{
    const float r = Math::sqrt(0);
    // The square root of zero comes out as a tiny positive number, not an exact zero.
    QVERIFY(r > 0);
    QVERIFY(r < 1e-10f);
}

void TestMath::toleranceOfOne()
{
    const float sin30 = Math::sinDeg(30);
    // With precision 1, each iteration stops after one step: sqrt of any argument gives 1 and
    // exp(1) gives 1 + 1.
    Math::setPrecision(1.0f);
    QCOMPARE(Math::sqrt(4), 1.0f);
    QCOMPARE(Math::sqrt(-4), 1.0f);
    QCOMPARE(Math::sqrt(0), 1.0f);
    // The series stop after their first term: atan(0.5) is 0.5.
    QCOMPARE(Math::acos(0.5f), 1.5707964f - 0.5f);
    QCOMPARE(Math::exp(1), 2.0f);
    // The tables were built before the precision changed, so degree lookups are unaffected.
    QCOMPARE(Math::sinDeg(30), sin30);
}

void TestMath::smallFunctions()
{
    QCOMPARE(Math::max(1, 2), 2.0f);
    QCOMPARE(Math::min(1, 2), 1.0f);
    QCOMPARE(Math::max(2, 1), 2.0f);
    QCOMPARE(Math::min(2, 1), 1.0f);
    // Equal arguments give the second one.
    QVERIFY(std::signbit(Math::max(0.0f, -0.0f)));
    QVERIFY(std::signbit(Math::min(0.0f, -0.0f)));
    // intPart truncates toward zero: -2.7 gives -2.
    QCOMPARE(Math::intPart(-2.7f), -2.0f);
    QCOMPARE(Math::intPart(2.7f), 2.0f);
    QCOMPARE(Math::abs(-3.5f), 3.5f);
    QCOMPARE(Math::degToRad(180), 3.1415927f);
    QCOMPARE(Math::degToRad(-90), -1.5707964f);
    // Far beyond float's resolution of angles, but still a sine and a cosine.
    QVERIFY(std::fabs(Math::sin(1e30f)) <= 1);
    QVERIFY(std::fabs(Math::cos(-1e30f)) <= 1);
}

void TestMath::integrate()
{
    evaluatedPoints.clear();
    // An empty or reversed interval returns 0 without evaluating the integrand.
    QCOMPARE(Math::integrate(1, 0, square), 0.0f);
    QCOMPARE(Math::integrate(2, 2, square), 0.0f);
    QVERIFY(evaluatedPoints.empty());

    const float area = Math::integrate(0, 1, square);
    // 50 left-edge samples at 0.02 k for k from 0 to 49, so the right end is never evaluated.
    QCOMPARE(evaluatedPoints.size(), size_t(50));
    for (size_t k = 0; k < evaluatedPoints.size(); ++k)
        QVERIFY(std::fabs(evaluatedPoints[k] - 0.02f * k) < 1e-6f);
    // The left sum is 0.02^3 times the sum of k^2 for k up to 49, that is 8e-6 times 40425, giving
    // 0.3234 rather than the exact 1/3.
    QVERIFY2(std::fabs(area - 0.3234f) < 1e-4f, qPrintable(QString::number(area)));

    evaluatedPoints.clear();
    QVERIFY(std::fabs(Math::integrate(-1, 1, square) - 0.6672f) < 1e-4f);
    QCOMPARE(evaluatedPoints.size(), size_t(50));
}

void TestMath::fftExamples_data()
{
    QTest::addColumn<bool>("inverse");
    QTest::addColumn<QVector<float>>("input");
    QTest::addColumn<QVector<float>>("re");
    QTest::addColumn<QVector<float>>("im");
    const float h = 0.70710678f;
    // The forward transform is unscaled with a positive exponent: element 1 is 1 + 2i - 3 - 4i,
    // that is -2 - 2i.
    QTest::newRow("forward 1 2 3 4") << false << QVector<float>{1, 2, 3, 4}
                                     << QVector<float>{10, -2, -2, -2} << QVector<float>{0, -2, 0, 2};
    // The inverse divides by n: 10 / 4 gives 2.5.
    QTest::newRow("inverse 1 2 3 4") << true << QVector<float>{1, 2, 3, 4}
                                     << QVector<float>{2.5f, -0.5f, -0.5f, -0.5f} << QVector<float>{0, 0.5f, 0, -0.5f};
    QTest::newRow("forward impulse at 1") << false << QVector<float>{0, 1, 0, 0, 0, 0, 0, 0}
                                          << QVector<float>{1, h, 0, -h, -1, -h, 0, h}
                                          << QVector<float>{0, h, 1, h, 0, -h, -1, -h};
    // A single value is unchanged by either direction.
    QTest::newRow("single value") << false << QVector<float>{3} << QVector<float>{3} << QVector<float>{0};
    QTest::newRow("single value inverse") << true << QVector<float>{3} << QVector<float>{3} << QVector<float>{0};
}

void TestMath::fftExamples()
{
    QFETCH(bool, inverse);
    QFETCH(QVector<float>, input);
    QFETCH(QVector<float>, re);
    QFETCH(QVector<float>, im);
    QVector<float> r = input;
    QVector<float> i(input.size(), 0.0f);
    if (inverse)
        Math::inverseFft(r.size(), r.data(), i.data());
    else
        Math::fft(r.size(), r.data(), i.data());
    for (int k = 0; k < r.size(); ++k) {
        QVERIFY2(std::fabs(r[k] - re[k]) < 1e-5f && std::fabs(i[k] - im[k]) < 1e-5f,
                 qPrintable(QStringLiteral("element %1: (%2, %3)").arg(k).arg(r[k]).arg(i[k])));
    }
}

void TestMath::fftAgainstDirectSum_data()
{
    QTest::addColumn<int>("n");
    for (int n : {2, 4, 16, 128, 1024})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TestMath::fftAgainstDirectSum()
{
    QFETCH(int, n);
    // Seeding with n keeps each row's input fixed from run to run.
    std::mt19937 random(n);
    std::uniform_real_distribution<float> value(-1, 1);
    std::vector<float> re(n), im(n);
    for (int k = 0; k < n; ++k) {
        re[k] = value(random);
        im[k] = value(random);
    }

    std::vector<double> expectRe, expectIm;
    for (bool inverse : {false, true}) {
        std::vector<float> r = re, i = im;
        if (inverse) {
            Math::inverseFft(n, r.data(), i.data());
            // The inverse is the direct sum with a negative exponent, scaled by 1/n.
            directDft(re, im, -1, 1.0 / n, expectRe, expectIm);
        } else {
            Math::fft(n, r.data(), i.data());
            directDft(re, im, +1, 1.0, expectRe, expectIm);
        }
        // Errors grow with the size of the sums: compare against sqrt(n) for unscaled output.
        const double scale = inverse ? 1.0 / std::sqrt(n) : std::sqrt(n);
        for (int m = 0; m < n; ++m) {
            const double error = std::max(std::fabs(r[m] - expectRe[m]), std::fabs(i[m] - expectIm[m]));
            // Allowed error grows with sqrt(n) and log2(2n): for n = 1024 the forward bound is
            // 1e-5 times 32 times 11.
            QVERIFY2(error < 1e-5 * scale * std::log2(2 * n),
                     qPrintable(QStringLiteral("%1 transform, element %2 off by %3").arg(inverse ? "inverse" : "forward").arg(m).arg(error)));
        }
    }

    std::vector<float> r = re, i = im;
    Math::fft(n, r.data(), i.data());
    // A forward then inverse transform must give back the input within 1e-5.
    Math::inverseFft(n, r.data(), i.data());
    for (int k = 0; k < n; ++k)
        QVERIFY(std::fabs(r[k] - re[k]) < 1e-5f && std::fabs(i[k] - im[k]) < 1e-5f);
}

void TestMath::fftRefusesOtherSizes_data()
{
    QTest::addColumn<int>("n");
    // Sizes that are not powers of two, zero or negative must leave both arrays untouched.
    QTest::newRow("6") << 6;
    QTest::newRow("0") << 0;
    QTest::newRow("-4") << -4;
    QTest::newRow("12") << 12;
}

void TestMath::fftRefusesOtherSizes()
{
    QFETCH(int, n);
    // Twelve elements, so the row n = 12 stays within the arrays.
    std::vector<float> re{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::vector<float> im(re.size(), 0.5f);
    const std::vector<float> savedRe = re, savedIm = im;
    Math::fft(n, re.data(), im.data());
    Math::inverseFft(n, re.data(), im.data());
    QCOMPARE(re, savedRe);
    QCOMPARE(im, savedIm);
}

ARPELIO_TEST_MAIN(TestMath)
#include "tst_Math.moc"

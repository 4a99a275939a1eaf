/*
 * Tests MFft's in-place transform of separate real and imaginary float arrays of 2^bits values
 * against worked examples, a direct double-precision sum and MTools::Math's fft and inverseFft.
 * The flag picks the direction. With true, the sum is unscaled and uses a positive exponent. With
 * false, the exponent is negative and the result is divided by n, so applying true then false
 * gives the input back. Every transform builds a fresh MFft for its bit count. Counts outside the
 * accepted range must print one error line and leave the arrays untouched.
 */
#include "TestMain.h"
#include "StreamCapture.h"

#include "MTools/MFft.h"
#include "MTools/Math.h"

#include <cmath>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

using MTools::MFft;

namespace {

const double Pi = 3.14159265358979323846;

// Real and imaginary parts live in separate vectors because transform takes one pointer for each.
struct Complex
{
    std::vector<float> re;
    std::vector<float> im;
};

// Transforms a copy, so the caller's input stays as the reference; bits must match the vector
// length, 2^bits.
Complex transformed(int bits, const Complex& input, bool flag)
{
    Complex out = input;
    auto fft = std::make_unique<MFft>(bits);
    fft->transform(out.re.data(), out.im.data(), flag);
    return out;
}

// Seeded, so every run of a data row sees the same values in [-1, 1).
Complex randomInput(int n, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(-1, 1);
    Complex c{std::vector<float>(n), std::vector<float>(n)};
    for (int k = 0; k < n; ++k) {
        c.re[k] = value(random);
        c.im[k] = value(random);
    }
    return c;
}

// Largest absolute gap over both parts, taken in double; b must be at least as long as a.
double largestDifference(const Complex& a, const Complex& b)
{
    double worst = 0;
    for (size_t k = 0; k < a.re.size(); ++k)
        worst = std::max({worst, std::fabs(double(a.re[k]) - b.re[k]), std::fabs(double(a.im[k]) - b.im[k])});
    return worst;
}

} // namespace

class TestMFft : public QObject
{
    Q_OBJECT

private slots:
    void examples_data();
    void examples();
    void againstDirectSum_data();
    void againstDirectSum();
    void refusesTooManyBits_data();
    void refusesTooManyBits();
};

void TestMFft::examples_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QVector<float>>("input");
    QTest::addColumn<QVector<float>>("re");
    QTest::addColumn<QVector<float>>("im");

    const QVector<float> ramp{1, 2, 3, 4, 5, 6, 7, 8};
    // Scaled, element 0 is the mean: (1+…+8) = 36, divided by 8 gives 4.5, while the unscaled row
    // keeps 36.
    QTest::newRow("ramp, scaled") << 3 << false << ramp
        << QVector<float>{4.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f}
        << QVector<float>{0, 1.2071f, 0.5f, 0.2071f, 0, -0.2071f, -0.5f, -1.2071f};
    QTest::newRow("ramp, unscaled") << 3 << true << ramp
        << QVector<float>{36, -4, -4, -4, -4, -4, -4, -4}
        << QVector<float>{0, -9.6569f, -4, -1.6569f, 0, 1.6569f, 4, 9.6569f};
    // An impulse spreads evenly: every output is 1/n scaled (1/8 = 0.125) and 1 unscaled.
    QTest::newRow("impulse, scaled") << 3 << false << QVector<float>{1, 0, 0, 0, 0, 0, 0, 0}
        << QVector<float>(8, 0.125f) << QVector<float>(8, 0.0f);
    QTest::newRow("impulse, unscaled") << 4 << true << (QVector<float>{1} + QVector<float>(15, 0.0f))
        << QVector<float>(16, 1.0f) << QVector<float>(16, 0.0f);
    // Zero bits means a single value, which both directions leave as it is.
    QTest::newRow("one value, scaled") << 0 << false << QVector<float>{5} << QVector<float>{5} << QVector<float>{0};
    QTest::newRow("one value, unscaled") << 0 << true << QVector<float>{5} << QVector<float>{5} << QVector<float>{0};
    // Two values give their sum and difference: 1+3 = 4 and 1-3 = -2.
    QTest::newRow("two values") << 1 << true << QVector<float>{1, 3} << QVector<float>{4, -2} << QVector<float>{0, 0};
}

void TestMFft::examples()
{
    QFETCH(int, bits);
    QFETCH(bool, flag);
    QFETCH(QVector<float>, input);
    QFETCH(QVector<float>, re);
    QFETCH(QVector<float>, im);
    // Examples have real input only; imaginary parts start at zero.
    const Complex in{std::vector<float>(input.begin(), input.end()), std::vector<float>(input.size(), 0.0f)};
    const Complex out = transformed(bits, in, flag);
    for (int k = 0; k < input.size(); ++k) {
        QVERIFY2(std::fabs(out.re[k] - re[k]) < 1e-4f && std::fabs(out.im[k] - im[k]) < 1e-4f,
                 qPrintable(QStringLiteral("element %1: (%2, %3)").arg(k).arg(out.re[k]).arg(out.im[k])));
    }
}

void TestMFft::againstDirectSum_data()
{
    QTest::addColumn<int>("bits");
    for (int bits : {1, 2, 5, 9, 12})
        QTest::newRow(qPrintable(QStringLiteral("%1 bits").arg(bits))) << bits;
}

void TestMFft::againstDirectSum()
{
    QFETCH(int, bits);
    const int n = 1 << bits;
    const Complex input = randomInput(n, static_cast<unsigned>(bits));

    for (bool flag : {false, true}) {
        const Complex out = transformed(bits, input, flag);
        const int sign = flag ? 1 : -1;
        const double scale = flag ? 1.0 : 1.0 / n;
        // Rounding grows with the sums: allow for sqrt(n) unscaled, 1/sqrt(n) scaled.
        const double allowed = 1e-5 * std::log2(2.0 * n) * (flag ? std::sqrt(n) : 1 / std::sqrt(n));
        for (int m = 0; m < n; ++m) {
            double sr = 0, si = 0;
            for (int k = 0; k < n; ++k) {
                // Reducing k·m modulo n before scaling keeps the angle within one turn, so cos and
                // sin stay accurate for large n.
                const double a = sign * 2 * Pi * static_cast<double>((static_cast<long long>(k) * m) % n) / n;
                sr += input.re[k] * std::cos(a) - input.im[k] * std::sin(a);
                si += input.re[k] * std::sin(a) + input.im[k] * std::cos(a);
            }
            const double error = std::max(std::fabs(out.re[m] - sr * scale), std::fabs(out.im[m] - si * scale));
            QVERIFY2(error < allowed, qPrintable(QStringLiteral("flag %1, element %2 off by %3").arg(flag).arg(m).arg(error)));
        }

        // The series-based transforms of the math library agree.
        Complex viaMath = input;
        if (flag)
            MTools::Math::fft(n, viaMath.re.data(), viaMath.im.data());
        else
            MTools::Math::inverseFft(n, viaMath.re.data(), viaMath.im.data());
        QVERIFY(largestDifference(viaMath, out) < 2 * allowed);
    }

    // The unscaled transform followed by the scaled one must return the input.
    const Complex back = transformed(bits, transformed(bits, input, true), false);
    QVERIFY2(largestDifference(back, input) < 1e-5, qPrintable(QString::number(largestDifference(back, input))));
}

void TestMFft::refusesTooManyBits_data()
{
    QTest::addColumn<int>("bits");
    QTest::newRow("16") << 16;
    QTest::newRow("31") << 31;
    QTest::newRow("-1") << -1;
}

void TestMFft::refusesTooManyBits()
{
    QFETCH(int, bits);
    std::vector<float> re{1, 2, 3, 4}, im{0, 0, 0, 0};
    StreamCapture err(std::cerr);
    auto fft = std::make_unique<MFft>(bits);
    fft->transform(re.data(), im.data(), false);
    fft->transform(re.data(), im.data(), true);
    // Exactly one line, from the constructor; neither transform adds output for the refused size.
    QCOMPARE(err.text(), std::string("MFft::MFft(int) Bits are out of range\n"));
    QCOMPARE(re, (std::vector<float>{1, 2, 3, 4}));
    QCOMPARE(im, (std::vector<float>{0, 0, 0, 0}));

    // Fifteen bits is the largest size: its transform works.
    Complex big = randomInput(1 << 15, 15);
    const Complex original = big;
    auto largest = std::make_unique<MFft>(15);
    largest->transform(big.re.data(), big.im.data(), true);
    largest->transform(big.re.data(), big.im.data(), false);
    QVERIFY(largestDifference(big, original) < 1e-5);
}

ARPELIO_TEST_MAIN(TestMFft)
#include "tst_MFft.moc"

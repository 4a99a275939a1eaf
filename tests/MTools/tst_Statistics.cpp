/*
 * Checks the free statistics functions on float vectors against hand-worked values. apply maps a
 * function name from the data table to its call, so the one scalars test covers sums, extremes,
 * mean, spread and median. same compares within a tolerance and counts two NaNs as equal, since
 * NaN never equals itself. scalars also checks that the call leaves its input unchanged; boxPlot
 * compares six summary numbers and the outlier list, and ranks compares tie-averaged ranks
 * exactly.
 */
#include "TestMain.h"

#include "MTools/Statistics.h"

#include <cmath>
#include <limits>

namespace {

// Expected result where a function has too few values to give a number.
const float NaN = std::numeric_limits<float>::quiet_NaN();

bool same(float got, float expected, float tolerance)
{
    // NaN matches only NaN; with a tolerance of 0, as used for the input check in scalars, other
    // values must be exactly equal.
    if (std::isnan(expected) || std::isnan(got))
        return std::isnan(expected) && std::isnan(got);
    return std::fabs(got - expected) <= tolerance;
}

float apply(const QString& f, const QVector<float>& v)
{
    if (f == QLatin1String("sum"))
        return MTools::sum(v);
    if (f == QLatin1String("sumOfSquares"))
        return MTools::sumOfSquares(v);
    if (f == QLatin1String("minimum"))
        return MTools::minimum(v);
    if (f == QLatin1String("maximum"))
        return MTools::maximum(v);
    if (f == QLatin1String("mean"))
        return MTools::mean(v);
    if (f == QLatin1String("variance"))
        return MTools::variance(v);
    if (f == QLatin1String("standardDeviation"))
        return MTools::standardDeviation(v);
    if (f == QLatin1String("standardError"))
        return MTools::standardError(v);
    if (f == QLatin1String("median"))
        return MTools::median(v);
    // A misspelled name in the data table aborts the run; the return after it is never reached.
    qFatal("unknown function");
    return 0;
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void scalars_data();
    void scalars();
    void boxPlot_data();
    void boxPlot();
    void ranks_data();
    void ranks();
};

void TestStatistics::scalars_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<float>("expected");

    const QVector<float> oneToFour{1, 2, 3, 4};
    QTest::newRow("sum of nothing") << "sum" << QVector<float>() << 0.0f;
    QTest::newRow("sum") << "sum" << QVector<float>{1.5f, 2.5f, -1} << 3.0f;
    QTest::newRow("sum of squares of nothing") << "sumOfSquares" << QVector<float>() << 0.0f;
    QTest::newRow("sum of squares") << "sumOfSquares" << QVector<float>{1, -2, 3} << 14.0f;
    QTest::newRow("minimum") << "minimum" << QVector<float>{3, -1, 2, -1} << -1.0f;
    QTest::newRow("maximum") << "maximum" << QVector<float>{3, -1, 7, 2} << 7.0f;
    QTest::newRow("minimum of nothing") << "minimum" << QVector<float>() << NaN;
    QTest::newRow("maximum of nothing") << "maximum" << QVector<float>() << NaN;
    QTest::newRow("mean") << "mean" << oneToFour << 2.5f;
    QTest::newRow("mean of nothing") << "mean" << QVector<float>() << NaN;
    // Mean 2.5, squared deviations 2.25 + 0.25 + 0.25 + 2.25 = 5, divided by n − 1 = 3; one value
    // gives NaN because n − 1 is 0.
    QTest::newRow("variance") << "variance" << oneToFour << 1.6666667f;
    QTest::newRow("variance of one value") << "variance" << QVector<float>{5} << NaN;
    QTest::newRow("variance of nothing") << "variance" << QVector<float>() << NaN;
    QTest::newRow("variance of equal values") << "variance" << QVector<float>{0.1f, 0.1f, 0.1f} << 0.0f;
    // Deviations −1, 0 and 1 give 2 over n − 1 = 2, that is 1, while each squared value is near
    // 1e14, where adjacent floats lie millions apart.
    QTest::newRow("variance far from zero") << "variance" << QVector<float>{1e7f + 1, 1e7f + 2, 1e7f + 3} << 1.0f;
    // The square root of 5/3; the standard error below is that divided by the square root of 4,
    // which is 2.
    QTest::newRow("standard deviation") << "standardDeviation" << oneToFour << 1.2909944f;
    QTest::newRow("standard deviation of equal values") << "standardDeviation" << QVector<float>{0.3f, 0.3f, 0.3f, 0.3f} << 0.0f;
    QTest::newRow("standard error") << "standardError" << oneToFour << 0.6454972f;
    QTest::newRow("standard error of one value") << "standardError" << QVector<float>{2} << NaN;
    QTest::newRow("median odd") << "median" << QVector<float>{3, 1, 2} << 2.0f;
    QTest::newRow("median even") << "median" << QVector<float>{4, 1, 3, 2} << 2.5f;
    QTest::newRow("median of one") << "median" << QVector<float>{7} << 7.0f;
    QTest::newRow("median of two") << "median" << QVector<float>{7, 1} << 4.0f;
    // Unlike the mean and the extremes, an empty median is expected to be 0, not NaN.
    QTest::newRow("median of nothing") << "median" << QVector<float>() << 0.0f;
    // The expected 2 is not the 1.5 that 1 and 2 alone would give, so the NaN still counts toward
    // the middle position.
    QTest::newRow("median past a NaN") << "median" << QVector<float>{NaN, 2, 1} << 2.0f;
    // Averaging the two middle values must not overflow.
    const float most = std::numeric_limits<float>::max();
    QTest::newRow("median at the float limit") << "median" << QVector<float>{most, most, most, most} << most;
    QTest::newRow("median at the negative limit") << "median" << QVector<float>{-most, -most} << -most;
    // most plus most / 2 is 1.5 times the float limit, which no float holds, yet the expected
    // average is 0.75 of the limit.
    QTest::newRow("median near the limit") << "median" << QVector<float>{most, most / 2} << most * 0.75f;
}

void TestStatistics::scalars()
{
    QFETCH(QString, function);
    QFETCH(QVector<float>, values);
    QFETCH(float, expected);
    // A copy taken before the call, for checking afterwards that the function did not reorder or
    // change its input.
    const QVector<float> before = values;
    const float got = apply(function, values);
    QVERIFY2(same(got, expected, 1e-5f), qPrintable(QStringLiteral("got %1").arg(got)));
    QCOMPARE(values.size(), before.size());
    for (int i = 0; i < values.size(); ++i)
        QVERIFY(same(values[i], before[i], 0));
}

void TestStatistics::boxPlot_data()
{
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<QVector<float>>("summary"); // mean, median, quartiles, whiskers
    QTest::addColumn<QVector<float>>("outliers");

    QTest::newRow("1 to 8") << QVector<float>{1, 2, 3, 4, 5, 6, 7, 8}
                            << QVector<float>{4.5f, 4.5f, 3, 7, 1, 8} << QVector<float>();
    QTest::newRow("1 to 8 shuffled") << QVector<float>{8, 3, 5, 1, 7, 2, 6, 4}
                                     << QVector<float>{4.5f, 4.5f, 3, 7, 1, 8} << QVector<float>();
    // The rows agree with fences 1.5 times the quartile spread beyond each quartile: here 52 + 1.5
    // × 49.5 = 126.25, so 100 stays inside and is the upper whisker.
    QTest::newRow("far value inside the fence") << QVector<float>{1, 2, 3, 4, 100}
                                                << QVector<float>{22, 3, 2.5f, 52, 1, 100} << QVector<float>();
    // Fences at 3.5 − 6 and 7.5 + 6 = 13.5 leave 50 outside, so the whisker stops at 8; the mean
    // still counts 50, 86 / 9.
    QTest::newRow("upper outlier") << QVector<float>{1, 2, 3, 4, 5, 6, 7, 8, 50}
                                   << QVector<float>{86.0f / 9, 5, 3.5f, 7.5f, 1, 8} << QVector<float>{50};
    QTest::newRow("outliers both sides") << QVector<float>{-50, 1, 2, 3, 4, 5, 6, 7, 8, 60, 70}
                                         << QVector<float>{116.0f / 11, 5, 3, 8, 1, 8} << QVector<float>{-50, 60, 70};
    QTest::newRow("three values") << QVector<float>{3, 1, 2} << QVector<float>{2, 2, 2, 3, 1, 3} << QVector<float>();
    const float most = std::numeric_limits<float>::max();
    QTest::newRow("quartiles at the float limit") << QVector<float>{most, most, most, most, most, most, most, most}
                                                  << QVector<float>{most, most, most, most, most, most} << QVector<float>();
    // Seven times the float limit cannot be held in a float, yet the mean is expected to be 0.875
    // of the limit; with equal quartiles the fences close on the limit and 1 falls outside.
    QTest::newRow("fence twice the float limit") << QVector<float>{1, most, most, most, most, most, most, most}
                                                 << QVector<float>{most * 0.875f, most, most, most, most, most}
                                                 << QVector<float>{1};
    // Fewer than three values give NaN for every summary number, the mean included.
    QTest::newRow("two values") << QVector<float>{1, 2} << QVector<float>{NaN, NaN, NaN, NaN, NaN, NaN} << QVector<float>();
    QTest::newRow("nothing") << QVector<float>() << QVector<float>{NaN, NaN, NaN, NaN, NaN, NaN} << QVector<float>();
}

void TestStatistics::boxPlot()
{
    QFETCH(QVector<float>, values);
    QFETCH(QVector<float>, summary);
    QFETCH(QVector<float>, outliers);
    const MTools::BoxPlot box = MTools::boxPlot(values);
    const float got[] = {box.mean, box.median, box.lowerQuartile, box.upperQuartile, box.lowerWhisker, box.upperWhisker};
    const char* names[] = {"mean", "median", "lower quartile", "upper quartile", "lower whisker", "upper whisker"};
    for (int i = 0; i < 6; ++i)
        QVERIFY2(same(got[i], summary[i], 1e-5f), qPrintable(QStringLiteral("%1 is %2").arg(names[i]).arg(got[i])));
    // Outliers are expected in ascending order, whatever order the input had, as the shuffled row
    // shows.
    QCOMPARE(box.outliers, outliers);
}

void TestStatistics::ranks_data()
{
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<QVector<float>>("expected");
    QTest::newRow("distinct") << QVector<float>{3, 1, 2} << QVector<float>{1, 2, 3};
    // Tied values share the mean of the positions they cover: the two 5s take places 1 and 2, so
    // each gets 1.5; ranks come back in input order.
    QTest::newRow("tie at the start") << QVector<float>{5, 5, 7} << QVector<float>{1.5f, 1.5f, 3};
    QTest::newRow("tie at the end") << QVector<float>{9, 2, 9} << QVector<float>{1, 2.5f, 2.5f};
    QTest::newRow("neighbouring ties stay apart") << QVector<float>{1, 1, 2, 2} << QVector<float>{1.5f, 1.5f, 3.5f, 3.5f};
    // The three 2s cover places 3, 4 and 5, so each gets 4.
    QTest::newRow("tie of three") << QVector<float>{2, 1, 2, 1, 2} << QVector<float>{1.5f, 1.5f, 4, 4, 4};
    QTest::newRow("tie in the middle") << QVector<float>{0, 4, 4, 9} << QVector<float>{1, 2.5f, 2.5f, 4};
    QTest::newRow("all equal") << QVector<float>{9, 9, 9} << QVector<float>{2, 2, 2};
    QTest::newRow("one value") << QVector<float>{4} << QVector<float>{1};
    QTest::newRow("nothing") << QVector<float>() << QVector<float>();
}

void TestStatistics::ranks()
{
    QFETCH(QVector<float>, values);
    QFETCH(QVector<float>, expected);
    QCOMPARE(MTools::ranks(values), expected);
}

ARPELIO_TEST_MAIN(TestStatistics)
#include "tst_Statistics.moc"

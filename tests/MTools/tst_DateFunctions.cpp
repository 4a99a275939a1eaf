/*
 * Tests the MTools date helpers: weekday and month names, age in years, zodiac sign and its title,
 * moon age and phase, and turning a millisecond or microsecond count into a time of day. Names and
 * titles are fetched with a translator that wraps each text of the QObject context in angle
 * brackets, showing that each text passes through translation. "Unknown" for numbers out of range
 * comes back unwrapped.
 */
#include "TestMain.h"

#include "MTools/DateFunctions.h"

#include <QTranslator>

#include <limits>

namespace {

// Marks every text translated in the context "QObject".
class MarkingTranslator : public QTranslator
{
public:
    // Returning false makes the translator count as holding translations.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // For any other context a null string means no translation.
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromLatin1(source));
    }
};

} // namespace

class TestDateFunctions : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void ageInYears_data();
    void ageInYears();
    void zodiacSign_data();
    void zodiacSign();
    void zodiacTitle_data();
    void zodiacTitle();
    void moonAge_data();
    void moonAge();
    void moonPhaseByAge();
    void moonAgeInFarYears_data();
    void moonAgeInFarYears();
    void times_data();
    void times();
};

void TestDateFunctions::names_data()
{
    QTest::addColumn<bool>("month");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    // Weekdays run from 0 for Monday to 6 for Sunday, and months from 1 to 12; everything else
    // gives "Unknown".
    QTest::newRow("Monday") << false << 0 << "<Monday>";
    QTest::newRow("Thursday") << false << 3 << "<Thursday>";
    QTest::newRow("Sunday") << false << 6 << "<Sunday>";
    QTest::newRow("day 7") << false << 7 << "Unknown";
    QTest::newRow("day -1") << false << -1 << "Unknown";
    QTest::newRow("January") << true << 1 << "<January>";
    QTest::newRow("May") << true << 5 << "<May>";
    QTest::newRow("December") << true << 12 << "<December>";
    QTest::newRow("month 0") << true << 0 << "Unknown";
    QTest::newRow("month 13") << true << 13 << "Unknown";
    QTest::newRow("month -1") << true << -1 << "Unknown";
}

void TestDateFunctions::names()
{
    QFETCH(bool, month);
    QFETCH(int, number);
    QFETCH(QString, expected);
    MarkingTranslator translator;
    // The translator is a local, so it is removed before QCOMPARE, whose early return on failure
    // would otherwise leave it installed after it is destroyed.
    QCoreApplication::installTranslator(&translator);
    const QString got = month ? MTools::monthName(number) : MTools::weekdayName(number);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(got, expected);
}

void TestDateFunctions::ageInYears_data()
{
    // Birthdays relative to today, thirty years back; none falls on 29 February.
    QTest::addColumn<int>("offsetDays");
    for (int offset : {0, 1, -1, 40, -40, 200, -200}) {
        // A birthday on 29 February would shift when years are added, so such rows are skipped.
        const QDate birth = QDate::currentDate().addDays(offset).addYears(-30);
        if (birth.month() == 2 && birth.day() == 29)
            continue;
        QTest::newRow(qPrintable(QString::number(offset))) << offset;
    }
}

void TestDateFunctions::ageInYears()
{
    QFETCH(int, offsetDays);
    const QDate today = QDate::currentDate();
    const QDate birth = today.addDays(offsetDays).addYears(-30);
    int expected = 0;
    // The age counts the anniversaries that fall on or before today: a birthday one day ahead
    // gives 29, and one day behind gives 30.
    while (birth.addYears(expected + 1) <= today)
        ++expected;
    QCOMPARE(MTools::ageInYears(birth), expected);
}

void TestDateFunctions::zodiacSign_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("sign");
    // The rows pair the last day of each sign with the first day of the next. Leap days in 2024
    // and 2400, and 28 February 1900, must all read Pisces.
    const struct { int year, month, day; const char* sign; } rows[] = {
        {1999, 3, 20, "Pisces"}, {1999, 3, 21, "Aries"}, {2023, 4, 20, "Aries"},
        {2023, 4, 21, "Taurus"}, {1980, 5, 21, "Taurus"}, {1980, 5, 22, "Gemini"},
        {2001, 6, 21, "Gemini"}, {2001, 6, 22, "Cancer"}, {2001, 7, 22, "Cancer"},
        {2001, 7, 23, "Leo"}, {2001, 8, 23, "Leo"}, {2001, 8, 24, "Virgo"},
        {2001, 9, 23, "Virgo"}, {2001, 9, 24, "Libra"}, {2001, 10, 23, "Libra"},
        {2001, 10, 24, "Scorpio"}, {2001, 11, 22, "Scorpio"}, {2001, 11, 23, "Sagittarius"},
        {2001, 12, 21, "Sagittarius"}, {2001, 12, 22, "Capricom"}, {2001, 12, 31, "Capricom"},
        {2002, 1, 1, "Capricom"}, {2002, 1, 23, "Capricom"}, {2002, 1, 24, "Aquarius"},
        {2002, 2, 19, "Aquarius"}, {2002, 2, 20, "Pisces"},
        {2024, 2, 29, "Pisces"}, {1900, 2, 28, "Pisces"}, {2400, 2, 29, "Pisces"},
    };
    for (const auto& r : rows) {
        QTest::newRow(qPrintable(QStringLiteral("%1-%2-%3").arg(r.year).arg(r.month).arg(r.day)))
            << QDate(r.year, r.month, r.day) << QString::fromLatin1(r.sign);
    }
    // An invalid date gives a null string.
    QTest::newRow("invalid") << QDate() << QString();
}

void TestDateFunctions::zodiacSign()
{
    QFETCH(QDate, date);
    QFETCH(QString, sign);
    QCOMPARE(MTools::zodiacSign(date), sign);
}

void TestDateFunctions::zodiacTitle_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("title");
    QTest::newRow("Aries") << "Aries" << "<The Ram>";
    QTest::newRow("Taurus") << "Taurus" << "<The Bull>";
    QTest::newRow("Gemini") << "Gemini" << "<The Twins>";
    QTest::newRow("Cancer") << "Cancer" << "<The Crab>";
    QTest::newRow("Leo") << "Leo" << "<The Lion>";
    QTest::newRow("Virgo") << "Virgo" << "<The Maiden>";
    QTest::newRow("Libra") << "Libra" << "<The Scales>";
    QTest::newRow("Scorpio") << "Scorpio" << "<The Scorpion>";
    QTest::newRow("Sagittarius") << "Sagittarius" << "<The Archer>";
    QTest::newRow("Capricom") << "Capricom" << "<The Sea-Goat>";
    QTest::newRow("Aquarius") << "Aquarius" << "<The Water-Bearer>";
    QTest::newRow("Pisces") << "Pisces" << "<The Fishes>";
    // The lookup is exact and case-sensitive, so only the spellings in the rows above give a
    // title.
    QTest::newRow("case matters") << "aries" << QString();
    QTest::newRow("other spelling") << "Capricorn" << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestDateFunctions::zodiacTitle()
{
    QFETCH(QString, sign);
    QFETCH(QString, title);
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString got = MTools::zodiacTitle(sign);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(got, title);
}

void TestDateFunctions::moonAge_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("phase");
    // Ages count days since the last new moon, so a new moon reads age 0 and phase 0. The phase
    // follows the table in moonPhaseByAge: age 15 gives 5, and age 22 gives 7.
    QTest::newRow("new moon 2000-01-06") << QDate(2000, 1, 6) << 0 << 0;
    QTest::newRow("new moon 2013-06-08") << QDate(2013, 6, 8) << 0 << 0;
    QTest::newRow("new moon 2024-01-11") << QDate(2024, 1, 11) << 0 << 0;
    QTest::newRow("full moon 2000-01-21") << QDate(2000, 1, 21) << 15 << 5;
    QTest::newRow("1970-01-01") << QDate(1970, 1, 1) << 23 << 7;
    QTest::newRow("first quarter 2024-01-18") << QDate(2024, 1, 18) << 7 << 2;
    QTest::newRow("full moon 2024-01-25") << QDate(2024, 1, 25) << 14 << 4;
    QTest::newRow("2024-02-01") << QDate(2024, 2, 1) << 21 << 6;
    QTest::newRow("2024-02-02") << QDate(2024, 2, 2) << 22 << 7;
    // A date before the reference reads age 0, while an invalid date gives -1 for both age and
    // phase.
    QTest::newRow("before the reference") << QDate(1900, 1, 1) << 0 << 0;
    QTest::newRow("invalid") << QDate() << -1 << -1;
}

void TestDateFunctions::moonAge()
{
    QFETCH(QDate, date);
    QFETCH(int, age);
    QFETCH(int, phase);
    QCOMPARE(MTools::moonAge(date), age);
    QCOMPARE(MTools::moonPhase(date), phase);
}

void TestDateFunctions::moonAgeInFarYears_data()
{
    QTest::addColumn<QDate>("start");
    // The start dates lie far from the present, at both ends of QDate's range and on each side of
    // year 0. The 62 days after 15 October stay inside the last year.
    QTest::newRow("year 1,000,000") << QDate(1000000, 3, 1);
    QTest::newRow("year 11,662,496") << QDate(11662496, 1, 1);
    QTest::newRow("last year QDate holds") << QDate(std::numeric_limits<int>::max(), 10, 15);
    QTest::newRow("first year QDate holds") << QDate(std::numeric_limits<int>::min(), 1, 1);
    QTest::newRow("far before the reference") << QDate(-50000, 6, 1);
    QTest::newRow("across year 0") << QDate(-1, 12, 1);
    QTest::newRow("across the end of February 2034") << QDate(2034, 2, 10);
}

void TestDateFunctions::moonAgeInFarYears()
{
    // Day after day the age grows by one and starts again at 0 after 28 or 29,
    // in any year; the phase stays inside its table.
    QFETCH(QDate, start);
    QVERIFY(start.isValid());
    int newMoons = 0;
    int previous = MTools::moonAge(start);
    // Sixty-two days span more than two cycles, so at least two new moons must appear.
    for (QDate date = start.addDays(1); date <= start.addDays(62); date = date.addDays(1)) {
        const int age = MTools::moonAge(date);
        const QString where = date.toString(Qt::ISODate) + QStringLiteral(": %1 after %2").arg(age).arg(previous);
        // Each day the age either grows by one or returns to 0 after reaching 28 or 29.
        QVERIFY2(age == previous + 1 || (age == 0 && previous >= 28), qPrintable(where));
        QVERIFY2(MTools::moonPhase(date) >= 0 && MTools::moonPhase(date) <= 7, qPrintable(where));
        newMoons += age == 0;
        previous = age;
    }
    QVERIFY(newMoons >= 2);
}

void TestDateFunctions::moonPhaseByAge()
{
    // New moon 0, first quarter 2, full moon 4, last quarter 6; the odd phases lie between.
    const int phaseOfAge[30] = {0, 1, 1, 1, 1, 1, 1, 2, 3, 3, 3, 3, 3, 3, 4, 5, 5, 5, 5, 5, 5, 6, 7, 7, 7, 7, 7, 7, 0, 0};
    bool seen[30] = {};
    // Two years of days must reach every age from 0 to 29.
    for (QDate date(2023, 1, 1); date < QDate(2025, 1, 1); date = date.addDays(1)) {
        const int age = MTools::moonAge(date);
        QVERIFY2(age >= 0 && age <= 29, qPrintable(date.toString(Qt::ISODate)));
        seen[age] = true;
        QCOMPARE(MTools::moonPhase(date), phaseOfAge[age]);
    }
    for (int age = 0; age < 30; ++age)
        QVERIFY2(seen[age], qPrintable(QStringLiteral("age %1 never seen").arg(age)));
}

void TestDateFunctions::times_data()
{
    QTest::addColumn<bool>("micro");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QTime>("expected");
    // Milliseconds are cut to whole seconds, so 3723004 ms gives 1:02:03 and the 4 ms are dropped.
    QTest::newRow("1:02:03.004") << false << qint64(3723004) << QTime(1, 2, 3);
    // -1 ms gives midnight, while a full day, 61 seconds before midnight, or a count of hours
    // beyond int gives an invalid time.
    QTest::newRow("-1 ms") << false << qint64(-1) << QTime(0, 0, 0);
    QTest::newRow("last millisecond of a day") << false << qint64(86399999) << QTime(23, 59, 59);
    QTest::newRow("a whole day") << false << qint64(86400000) << QTime();
    QTest::newRow("minus a minute") << false << qint64(-61000) << QTime();
    QTest::newRow("hours beyond int") << false << qint64(3600000) * (qint64(1) << 32) << QTime();
    // Microseconds are also cut to whole seconds: 999999 gives midnight, and a full day gives an
    // invalid time.
    QTest::newRow("1:02:03 in us") << true << qint64(3723000000LL) << QTime(1, 2, 3);
    QTest::newRow("-1 us") << true << qint64(-1) << QTime(0, 0, 0);
    QTest::newRow("a whole day in us") << true << qint64(86400000000LL) << QTime();
    QTest::newRow("sub-second us") << true << qint64(999999) << QTime(0, 0, 0);
}

void TestDateFunctions::times()
{
    QFETCH(bool, micro);
    QFETCH(qint64, count);
    QFETCH(QTime, expected);
    const QTime got = micro ? MTools::timeFromMicroseconds(count) : MTools::timeFromMilliseconds(count);
    // Comparing validity first gives a plain failure message when only one of the two times is
    // invalid.
    QCOMPARE(got.isValid(), expected.isValid());
    QCOMPARE(got, expected);
}

ARPELIO_TEST_MAIN(TestDateFunctions)
#include "tst_DateFunctions.moc"

/*
 * Turns weekday and month numbers into translated names, and works out ages, zodiac signs, moon
 * ages and phases, and clock times from elapsed counts. zodiacSign looks the day up in the Signs
 * table, and its result is the key zodiacTitle expects; moonPhase maps moonAge through a table.
 */
#include "DateFunctions.h"

#include <QObject>

#include <cmath>

namespace MTools {

namespace {

// One inclusive range of months and days; a sign whose range crosses the year end needs two rows.
struct Sign
{
    const char* name;
    int fromMonth;
    int fromDay;
    int toMonth;
    int toDay;
};

// The rows cover every day of a leap year without overlap, so a valid date matches exactly one
// row; the names must equal those tested in zodiacTitle.
const Sign Signs[] = {
    {"Aries", 3, 21, 4, 20},
    {"Taurus", 4, 21, 5, 21},
    {"Gemini", 5, 22, 6, 21},
    {"Cancer", 6, 22, 7, 22},
    {"Leo", 7, 23, 8, 23},
    {"Virgo", 8, 24, 9, 23},
    {"Libra", 9, 24, 10, 23},
    {"Scorpio", 10, 24, 11, 22},
    {"Sagittarius", 11, 23, 12, 21},
    {"Capricom", 12, 22, 12, 31},
    {"Capricom", 1, 1, 1, 23},
    {"Aquarius", 1, 24, 2, 19},
    {"Pisces", 2, 20, 3, 20},
};

// A leap year, so that every day and month of any year has its place.
const int AnyYear = 2000;

QTime timeOf(qint64 hours, qint64 minutes, qint64 seconds)
{
    // Minutes and seconds come from remainders and stay below 60, but a negative count gives a
    // negative field: -5000 ms gives 0, 0, -5 and an invalid time.
    if (hours < 0 || hours > 23 || minutes < 0 || seconds < 0)
        return QTime();
    return QTime(static_cast<int>(hours), static_cast<int>(minutes), static_cast<int>(seconds), 0);
}

} // namespace

// Numbering starts at Monday = 0, so a QDate::dayOfWeek() value, which is 1 for Monday, needs 1
// taken off.
QString weekdayName(int day)
{
    switch (day) {
    case 0: return QObject::tr("Monday");
    case 1: return QObject::tr("Tuesday");
    case 2: return QObject::tr("Wednesday");
    case 3: return QObject::tr("Thursday");
    case 4: return QObject::tr("Friday");
    case 5: return QObject::tr("Saturday");
    case 6: return QObject::tr("Sunday");
    default: return QStringLiteral("Unknown");
    }
}

QString monthName(int month)
{
    switch (month) {
    case 1: return QObject::tr("January");
    case 2: return QObject::tr("February");
    case 3: return QObject::tr("March");
    case 4: return QObject::tr("April");
    case 5: return QObject::tr("May");
    case 6: return QObject::tr("June");
    case 7: return QObject::tr("July");
    case 8: return QObject::tr("August");
    case 9: return QObject::tr("September");
    case 10: return QObject::tr("October");
    case 11: return QObject::tr("November");
    case 12: return QObject::tr("December");
    default: return QStringLiteral("Unknown");
    }
}

int ageInYears(const QDate& birth)
{
    const QDate today = QDate::currentDate();
    int years = today.year() - birth.year();
    // The year difference is one too many until the birthday comes: for someone born on 15 June
    // and asked on 14 June, one is taken off.
    if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day()))
        --years;
    return years;
}

QString zodiacSign(const QDate& date)
{
    if (!date.isValid())
        return QString();
    // Moving the day and month into one leap year lets 29 February compare, and makes the date's
    // own year irrelevant.
    const QDate d(AnyYear, date.month(), date.day());
    for (const Sign& sign : Signs) {
        if (d >= QDate(AnyYear, sign.fromMonth, sign.fromDay) && d <= QDate(AnyYear, sign.toMonth, sign.toDay))
            return QString::fromLatin1(sign.name);
    }
    return QString();
}

QString zodiacTitle(const QString& sign)
{
    if (sign == QLatin1String("Aries"))
        return QObject::tr("The Ram");
    if (sign == QLatin1String("Taurus"))
        return QObject::tr("The Bull");
    if (sign == QLatin1String("Gemini"))
        return QObject::tr("The Twins");
    if (sign == QLatin1String("Cancer"))
        return QObject::tr("The Crab");
    if (sign == QLatin1String("Leo"))
        return QObject::tr("The Lion");
    if (sign == QLatin1String("Virgo"))
        return QObject::tr("The Maiden");
    if (sign == QLatin1String("Libra"))
        return QObject::tr("The Scales");
    if (sign == QLatin1String("Scorpio"))
        return QObject::tr("The Scorpion");
    if (sign == QLatin1String("Sagittarius"))
        return QObject::tr("The Archer");
    if (sign == QLatin1String("Capricom"))
        return QObject::tr("The Sea-Goat");
    if (sign == QLatin1String("Aquarius"))
        return QObject::tr("The Water-Bearer");
    if (sign == QLatin1String("Pisces"))
        return QObject::tr("The Fishes");
    return QString();
}

int moonAge(const QDate& date)
{
    if (!date.isValid())
        return -1;
    // Whole days since the reference new moon, from the date's own day number:
    // exact for every year QDate holds (a float loses whole days from about
    // year 1,000,000 on), and one more every day (the month-length formula
    // repeats or skips a day at some month ends and across year 0).
    const double j = double(date.toJulianDay() - 2438763);
    // Mean length of a lunar month in days.
    const double month = 29.530588;
    double age = std::fmod(j, month);
    // fmod keeps the sign of j, so days before the reference are moved into range: j = -1 gives
    // 28.53 and age 28, while j = 45 gives 15.47 and age 15.
    if (age < 0)
        age += month;
    return qBound(0, static_cast<int>(age), 29);
}

int moonPhase(const QDate& date)
{
    // 0 new, 2 first quarter, 4 full, 6 last quarter; the odd phases lie between.
    static const int PhaseOfAge[30] = {0, 1, 1, 1, 1, 1, 1, 2, 3, 3, 3, 3, 3, 3, 4,
                                       5, 5, 5, 5, 5, 5, 6, 7, 7, 7, 7, 7, 7, 0, 0};
    const int age = moonAge(date);
    // Age 14 gives 4, full moon; ages 28 and 29 count as new again.
    return age < 0 ? -1 : PhaseOfAge[age];
}

QTime timeFromMilliseconds(qint64 ms)
{
    // 3723004 ms gives 1 hour, 2 minutes and 3 seconds; 86400000 ms gives hour 24 and an invalid
    // time.
    return timeOf(ms / 3600000, (ms % 3600000) / 60000, (ms % 60000) / 1000);
}

QTime timeFromMicroseconds(qint64 us)
{
    return timeOf(us / 3600000000LL, (us % 3600000000LL) / 60000000, (us % 60000000) / 1000000);
}

} // namespace MTools

#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Calendar values as texts and numbers. Names are translated in the context "QObject".
namespace MTools {

// 0 is Monday .. 6 Sunday; other numbers give "Unknown".
QString weekdayName(int day);
// 1 is January .. 12 December; other numbers give "Unknown".
QString monthName(int month);
// Whole years from birth to today.
int ageInYears(const QDate& birth);
// The sign of the date's day and month (29 February included); empty for an invalid date.
QString zodiacSign(const QDate& date);
// The translated title of a sign name from zodiacSign; empty for any other text.
QString zodiacTitle(const QString& sign);
// Age of the moon in whole days, 0 .. 29; -1 for an invalid date.
int moonAge(const QDate& date);
// 0 new, 2 first quarter, 4 full and 6 last quarter moon, the odd numbers in
// between; -1 for an invalid date.
int moonPhase(const QDate& date);
// The sub-second part is dropped; counts of a day or more, or negative
// fields, give an invalid time.
QTime timeFromMilliseconds(qint64 ms);
QTime timeFromMicroseconds(qint64 us);

} // namespace MTools

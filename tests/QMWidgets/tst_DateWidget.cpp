/*
 * Checks a date picker made of three combo boxes, found by their place in its layout: day, month,
 * then year. The constructor's number moves the newest listed year away from the current one. The
 * setters keep values in range, read day 0 and month -3 back as 1, leave the year alone on 0 and
 * clear the year choice for a year the list lacks. reset goes back to the empty state without
 * emitting dataChanged, while each choice made in a box emits it once, and day-only mode hides the
 * month and year boxes.
 */
#include "TestMain.h"

#include "QMWidgets/DateWidget.h"

#include <QComboBox>
#include <QLayout>
#include <QSignalSpy>

using QMWidgets::DateWidget;

namespace {

// Gives null if the item at that place is not a combo box, so every test depends on the layout
// keeping this order.
QComboBox* box(DateWidget& w, int index)
{
    // Day, month, year in layout order.
    return qobject_cast<QComboBox*>(w.layout()->itemAt(index)->widget());
}

} // namespace

class TestDateWidget : public QObject
{
    Q_OBJECT

private slots:
    void yearsRunBackFromThisYear_data();
    void yearsRunBackFromThisYear();
    void startsEmpty();
    void setters_data();
    void setters();
    void everyMonthHas31Days();
    void resetIsSilent();
    void dayOnly();
};

void TestDateWidget::yearsRunBackFromThisYear_data()
{
    QTest::addColumn<int>("offset");
    QTest::newRow("this year") << 0;
    QTest::newRow("five ahead") << 5;
    QTest::newRow("ten back") << -10;
}

// The year box holds a blank entry and then 131 years counting down; with offset 5 in year Y,
// entry 1 is Y+5 and entry 131 is Y-125, which makes 132 entries.
void TestDateWidget::yearsRunBackFromThisYear()
{
    QFETCH(int, offset);
    DateWidget w(offset);
    QComboBox* years = box(w, 2);
    const int newest = QDate::currentDate().year() + offset;
    QCOMPARE(years->count(), 132);
    QCOMPARE(years->itemText(0), QString());
    QCOMPARE(years->itemText(1), QString::number(newest));
    QCOMPARE(years->itemText(131), QString::number(newest - 130));
}

void TestDateWidget::startsEmpty()
{
    DateWidget w(0);
    QCOMPARE(w.day(), 1);
    QCOMPARE(w.month(), 1);
    QCOMPARE(w.year(), -1);
    QCOMPARE(box(w, 0)->count(), 31);
    QCOMPARE(box(w, 1)->count(), 12);
    QCOMPARE(box(w, 1)->itemText(0), QStringLiteral("January"));
    QCOMPARE(box(w, 1)->itemText(11), QStringLiteral("December"));
    QCOMPARE(w.minimumWidth(), 300);
}

void TestDateWidget::setters_data()
{
    // Day 0 and month -3 read back as 1, year 0 leaves the earlier 1990 in place, and years the
    // list does not hold read back as -1.
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("expectedDay");
    QTest::addColumn<int>("expectedMonth");
    QTest::addColumn<int>("expectedYear");
    QTest::newRow("a date") << 17 << 6 << 2000 << 17 << 6 << 2000;
    QTest::newRow("zero and below") << 0 << -3 << 0 << 1 << 1 << 1990;
    QTest::newRow("year before the list") << 5 << 5 << 1700 << 5 << 5 << -1;
    QTest::newRow("year after the list") << 5 << 5 << 9999 << 5 << 5 << -1;
}

void TestDateWidget::setters()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    DateWidget w(0);
    w.setYear(1990); // a value ignored inputs must leave alone
    w.setDay(day);
    w.setMonth(month);
    w.setYear(year);
    QTEST(w.day(), "expectedDay");
    QTEST(w.month(), "expectedMonth");
    QTEST(w.year(), "expectedYear");
    // Only the two rows with a year outside the list meet this condition; the box then has no
    // current entry at all, not even the blank one.
    if (year > 9000 || (year > 0 && year < 1800))
        QCOMPARE(box(w, 2)->currentIndex(), -1);
}

void TestDateWidget::everyMonthHas31Days()
{
    DateWidget w(0);
    // Choosing February does not shorten the day list, so day 31 stays valid with month 2.
    w.setMonth(2);
    QCOMPARE(box(w, 0)->count(), 31);
    w.setDay(31);
    QCOMPARE(w.day(), 31);
    QCOMPARE(w.month(), 2);
}

void TestDateWidget::resetIsSilent()
{
    DateWidget w(0);
    w.setDay(9);
    w.setMonth(4);
    w.setYear(2001);
    QSignalSpy changed(&w, &DateWidget::dataChanged);
    w.reset();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(w.day(), 1);
    QCOMPARE(w.month(), 1);
    QCOMPARE(w.year(), -1);

    // A month chosen by hand: exactly one.
    box(w, 1)->setCurrentIndex(7);
    QCOMPARE(changed.count(), 1);
    // Day and year picked by hand add one signal each, for three in all.
    box(w, 0)->setCurrentIndex(3);
    box(w, 2)->setCurrentIndex(3);
    QCOMPARE(changed.count(), 3);
}

void TestDateWidget::dayOnly()
{
    DateWidget w(0);
    w.show();
    // Visibility is checked after show(), since a widget whose window is hidden never counts as
    // visible.
    w.setDayOnly(true);
    QVERIFY(box(w, 0)->isVisible());
    QVERIFY(!box(w, 1)->isVisible());
    QVERIFY(!box(w, 2)->isVisible());
    w.setDayOnly(false);
    QVERIFY(box(w, 1)->isVisible() && box(w, 2)->isVisible());
}

ARPELIO_TEST_MAIN(TestDateWidget)
#include "tst_DateWidget.moc"

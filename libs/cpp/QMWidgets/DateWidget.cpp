/*
 * Edits a date in three combo boxes: day numbers 1 to 31, the month names, and a year list. Any
 * index change in any box emits `dataChanged`. The getters turn indices back into numbers, and the
 * setters turn numbers into indices. The year list starts with an empty entry, so "no year" can be
 * chosen and reads as -1.
 */
#include "DateWidget.h"

#include "MTools/DateFunctions.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDate>

namespace QMWidgets {

DateWidget::DateWidget(int yearOffset, QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    setMinimumWidth(300);
    m_dayBox = new QComboBox;
    m_dayBox->setMinimumWidth(50);
    m_dayBox->setMaximumWidth(80);
    m_monthBox = new QComboBox;
    m_monthBox->setMinimumWidth(90);
    m_monthBox->setMaximumWidth(110);
    m_yearBox = new QComboBox;
    m_yearBox->setMinimumWidth(70);
    m_yearBox->setMaximumWidth(90);

    // `currentIndexChanged` is overloaded in Qt 5, so the `int` version is picked explicitly.
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_dayBox, changed, this, &DateWidget::dataChanged);
    connect(m_monthBox, changed, this, &DateWidget::dataChanged);
    connect(m_yearBox, changed, this, &DateWidget::dataChanged);

    // Filling an empty box moves its index from -1 to 0 and emits `currentIndexChanged`. Each box
    // therefore sends `dataChanged` once during construction.
    for (int m = 1; m <= 12; ++m)
        m_monthBox->addItem(MTools::monthName(m));
    connect(m_monthBox, changed, this, &DateWidget::slotMonthChanged);

    m_yearBox->addItem(QString());
    // With offset 2 and current year Y, the list runs from Y+2 down to Y-128, which is 131 years.
    const int newest = QDate::currentDate().year() + yearOffset;
    for (int y = newest; y >= newest - 130; --y)
        m_yearBox->addItem(QString::number(y));

    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_dayBox);
    layout->addWidget(m_monthBox);
    layout->addWidget(m_yearBox);
    layout->addStretch(1);
    setLayout(layout);

    for (int d = 1; d <= 31; ++d)
        m_dayBox->addItem(QString::number(d));
}

int DateWidget::day() const
{
    // Index 0 reads as day 1. With no selection, the index is -1 and the result is 0.
    return m_dayBox->currentIndex() + 1;
}

int DateWidget::month() const
{
    return m_monthBox->currentIndex() + 1;
}

int DateWidget::year() const
{
    bool ok = false;
    // The empty entry fails to parse, so `ok` stays false and the result is -1.
    const int y = m_yearBox->currentText().toInt(&ok, 10);
    return ok ? y : -1;
}

void DateWidget::setDay(const int& day)
{
    // `setDay(15)` selects index 14. Zero or less falls back to the first entry.
    m_dayBox->setCurrentIndex(day <= 0 ? 0 : day - 1);
}

void DateWidget::setMonth(const int& month)
{
    m_monthBox->setCurrentIndex(month <= 0 ? 0 : month - 1);
}

void DateWidget::setYear(const int& year)
{
    // Zero or a negative year leaves the current choice unchanged.
    if (year <= 0)
        return;
    // A year outside the list gives -1 from `findText`, which clears the selection, so `year()`
    // then returns -1.
    m_yearBox->setCurrentIndex(m_yearBox->findText(QString::number(year), Qt::MatchCaseSensitive));
}

void DateWidget::setDayOnly(bool dayOnly)
{
    // The day box always stays visible.
    m_monthBox->setVisible(!dayOnly);
    m_yearBox->setVisible(!dayOnly);
}

void DateWidget::reset()
{
    // The blockers last until the end of the scope, so neither `dataChanged` nor
    // `slotMonthChanged` fires.
    const QSignalBlocker day(m_dayBox);
    const QSignalBlocker month(m_monthBox);
    const QSignalBlocker year(m_yearBox);
    m_yearBox->setCurrentIndex(0);
    m_monthBox->setCurrentIndex(0);
    m_dayBox->setCurrentIndex(0);
}

void DateWidget::slotMonthChanged(int)
{
    // Every month keeps its 31 days.
}

} // namespace QMWidgets

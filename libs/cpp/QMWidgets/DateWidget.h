#pragma once

#include <QWidget>

class QComboBox;

namespace QMWidgets {

// A date edited in three combo boxes: day, month, and a year list that runs
// back 131 years from this year (shifted by an offset) after an empty entry.
class DateWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DateWidget(int yearOffset = 0, QWidget* parent = nullptr);

    int day() const;
    int month() const;
    // -1 for the empty entry or no entry.
    int year() const;
    void setDay(const int& day);
    void setMonth(const int& month);
    void setYear(const int& year);
    void setDayOnly(bool dayOnly);
    // Back to day 1, January and no year, without dataChanged().
    void reset();

signals:
    void dataChanged();

public slots:
    void slotMonthChanged(int index);

private:
    QComboBox* m_dayBox = nullptr;
    QComboBox* m_monthBox = nullptr;
    QComboBox* m_yearBox = nullptr;
};

} // namespace QMWidgets

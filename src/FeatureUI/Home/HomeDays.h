#pragma once

#include <QDateTime>
#include <QList>

namespace vantle {

class CalendarHelper;

// The days of the home page's day strip: a year back and a year ahead of
// both today and the selected day, by calendar days.
class HomeDays
{
public:
    HomeDays() = delete;

    // The first moments of the days from 365 days before the earlier of
    // today and the selected day to 365 days after the later, in order; a
    // day the calendar cannot form is left out. When the ends or their
    // distance cannot be computed, the selected day alone.
    [[nodiscard]] static QList<QDateTime> days(const QDateTime& selected, const QDateTime& now, const CalendarHelper& calendar);
};

} // namespace vantle

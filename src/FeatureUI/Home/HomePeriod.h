#pragma once

#include "FeatureUI/Services/HomeRange.h"

#include <QDateTime>

namespace vantle {

class CalendarHelper;

// The span of time one home period covers, in the period's calendar.
class HomePeriod
{
public:
    HomePeriod() = delete;

    struct Interval {
        QDateTime start;
        QDateTime end;
        friend bool operator==(const Interval&, const Interval&) = default;
    };

    // The day, week (from the calendar's first weekday) or month that holds
    // `date`, from the first moment of the unit to the first moment of the
    // next: a day lasts 23 or 25 hours across a clock change. When the
    // calendar cannot form the unit, the 86,400 seconds from the day's start.
    [[nodiscard]] static Interval interval(HomeRange range, const QDateTime& date, const CalendarHelper& calendar);

    // Where the completed-reminders query begins: one calendar month before
    // the interval's start (1 December for January), or the start itself
    // when that month lies outside the calendar's range.
    [[nodiscard]] static QDateTime completedFrom(const Interval& interval, const CalendarHelper& calendar);
};

} // namespace vantle

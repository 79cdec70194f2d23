#pragma once

#include "FeatureUI/Services/HomeRange.h"

#include <QDateTime>
#include <QString>

#include <optional>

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

    // `date` moved by n days, weeks (seven calendar days) or months, keeping
    // its time of day; a month step lands on the target month's last day when
    // it lacks the day. None when the calendar cannot add it.
    [[nodiscard]] static std::optional<QDateTime> step(HomeRange range, const QDateTime& date, qint64 n, const CalendarHelper& calendar);

    // Whether the period holds `now`; its end instant counts as inside.
    [[nodiscard]] static bool isCurrent(const Interval& interval, const QDateTime& now);

    // The period's names. In the current period "Today", "This Week" or
    // "This Month"; otherwise the focused day (EEEMMMd), the week's first and
    // last day (MMMd each, joined by " \u2013 ") or the focused month (MMMMy).
    [[nodiscard]] static QString title(HomeRange range, const QDateTime& date, const QDateTime& now, const CalendarHelper& calendar);
    // "Today's", "This Week's" or "This Month's" in the current period, else none.
    [[nodiscard]] static std::optional<QString> possessive(
        HomeRange range, const QDateTime& date, const QDateTime& now, const CalendarHelper& calendar);
    // The period at the end of a sentence: "today", "this week", "this
    // month"; else "on " (a day) or "in " (a week or month) and the title.
    [[nodiscard]] static QString phrase(HomeRange range, const QDateTime& date, const QDateTime& now, const CalendarHelper& calendar);
    // The month navigator's label: the day's abbreviated month and year (MMMy).
    [[nodiscard]] static QString monthLabel(const QDateTime& day, const CalendarHelper& calendar);
};

} // namespace vantle

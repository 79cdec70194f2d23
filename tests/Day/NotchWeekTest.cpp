/*
 * Checks the day and week calculations of NotchWeek: the spans it covers, the titles of days, what
 * belongs to a day and which days get a mark. Small builders create events and reminders from
 * Berlin wall-clock texts, and the results are compared by title, so order and repeats count. The
 * dates lie around 30 March 2025, when Berlin's clocks go forward, so spans must be counted in
 * calendar days and not in blocks of 24 hours. Each test passes in its own time and calendar and
 * shares no state with the others.
 */
#include "FeatureUI/Day/NotchWeek.h"

#include "../QuickAdd/QuickAddTestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// The end is taken as given and is exclusive: an all-day event on the 26th ends at 00:00 on the
// 27th.
CalendarEvent event(const char* title, const char* start, const char* end, bool allDay = false)
{
    CalendarEvent value;
    value.title = QString::fromUtf8(title);
    value.start = berlinTime(start);
    value.end = berlinTime(end);
    value.isAllDay = allDay;
    return value;
}

Reminder reminder(const char* title, std::optional<ReminderDue> due, bool completed = false)
{
    Reminder value;
    value.title = QString::fromUtf8(title);
    value.due = std::move(due);
    value.isCompleted = completed;
    return value;
}

// Accepts events and reminders alike, since it needs nothing but a title field.
QStringList titles(const auto& items)
{
    QStringList result;
    for (const auto& item : items)
        result.append(item.title);
    return result;
}

// The start is today's midnight however late it is, and the end is the midnight that opens the
// next week.
TEST(NotchWeek, IntervalRunsFromTodayToTheEndOfTheWeek)
{
    const CalendarHelper sundayFirst = berlinCalendar("en_US", Weekday::sunday);
    // Wednesday: to the start of Sunday.
    EXPECT_EQ(NotchWeek::interval(berlinTime("2025-03-26 10:00"), sundayFirst),
        (NotchWeek::Interval { berlinTime("2025-03-26 00:00"), berlinTime("2025-03-30 00:00") }));
    // Saturday: only Saturday.
    EXPECT_EQ(NotchWeek::interval(berlinTime("2025-03-29 23:00"), sundayFirst),
        (NotchWeek::Interval { berlinTime("2025-03-29 00:00"), berlinTime("2025-03-30 00:00") }));
    // Monday first, on the Sunday of the clock change: only that 23-hour Sunday.
    EXPECT_EQ(NotchWeek::interval(berlinTime("2025-03-30 12:00"), berlinCalendar("en_GB", Weekday::monday)),
        (NotchWeek::Interval { berlinTime("2025-03-30 00:00"), berlinTime("2025-03-31 00:00") }));
}

TEST(NotchWeek, StripRangeIsTheSameAllDay)
{
    // From 26 March the strip reaches back 14 days and ends 61 days ahead. Both ends are local
    // midnights although the UTC offset changes in between.
    const NotchWeek::Interval expected { berlinTime("2025-03-12 00:00"), berlinTime("2025-05-26 00:00") };
    EXPECT_EQ(NotchWeek::stripRange(berlinTime("2025-03-26 00:01"), berlinCalendar()), expected);
    EXPECT_EQ(NotchWeek::stripRange(berlinTime("2025-03-26 23:59"), berlinCalendar()), expected);
}

TEST(NotchWeek, DayTitles)
{
    // One minute before midnight, so a title based on elapsed hours would go wrong: 23:00 on the
    // 27th is over 23 hours away and still Tomorrow.
    const QDateTime now = berlinTime("2025-03-26 23:59");
    const CalendarHelper calendar = berlinCalendar();
    EXPECT_EQ(NotchWeek::dayTitle(berlinTime("2025-03-26 00:00"), now, calendar), QStringLiteral("Today"));
    EXPECT_EQ(NotchWeek::dayTitle(berlinTime("2025-03-27 23:00"), now, calendar), QStringLiteral("Tomorrow"));
    EXPECT_EQ(NotchWeek::dayTitle(berlinTime("2025-03-28 09:00"), now, calendar), QStringLiteral("Friday"));
    // Six days ahead is the last day named by weekday alone. The 2nd of April is again a
    // Wednesday, like today, so it needs its date.
    EXPECT_EQ(NotchWeek::dayTitle(berlinTime("2025-04-01 09:00"), now, calendar), QStringLiteral("Tuesday"));
    EXPECT_EQ(NotchWeek::dayTitle(berlinTime("2025-04-02 09:00"), now, calendar), QStringLiteral("Wed, Apr 2"));
    // Past days get a date at once; yesterday has no word of its own.
    EXPECT_EQ(NotchWeek::dayTitle(berlinTime("2025-03-25 09:00"), now, calendar), QStringLiteral("Tue, Mar 25"));
    EXPECT_EQ(NotchWeek::dayTitle(berlinTime("2025-03-28 09:00"), now, berlinCalendar("de_DE")), QStringLiteral("Freitag"));
}

TEST(NotchWeek, EventsOfADay)
{
    // Deliberately out of order, with events that touch midnight from either side.
    const QList<CalendarEvent> events {
        event("late", "2025-03-26 22:00", "2025-03-27 00:00"),
        event("next midnight", "2025-03-27 00:00", "2025-03-27 01:00"),
        event("zero at nine", "2025-03-26 09:00", "2025-03-26 09:00"),
        event("zero at midnight", "2025-03-26 00:00", "2025-03-26 00:00"),
        event("three days", "2025-03-25 12:00", "2025-03-27 12:00"),
        event("all day", "2025-03-26 00:00", "2025-03-27 00:00", true),
        event("also nine", "2025-03-26 09:00", "2025-03-26 10:00"),
    };
    // All-day events come first, then the rest by start. The two at nine are not ordered by title,
    // which would put "also nine" first. "zero at midnight" ends just as the day begins and is
    // left out, while "zero at nine" lies inside the day.
    EXPECT_EQ(titles(NotchWeek::events(berlinTime("2025-03-26 15:00"), events, berlinCalendar())),
        (QStringList { "all day", "three days", "zero at nine", "also nine", "late" }));
    // "late" and "all day" end at 00:00 on the 27th and so do not reach into it.
    EXPECT_EQ(titles(NotchWeek::events(berlinTime("2025-03-27 15:00"), events, berlinCalendar())),
        (QStringList { "three days", "next midnight" }));
}

TEST(NotchWeek, RemindersOfADay)
{
    const QList<Reminder> reminders {
        reminder("Task 10", ReminderDue::dateTime(berlinTime("2025-03-26 09:00"))),
        reminder("Task 2", ReminderDue::dateTime(berlinTime("2025-03-26 09:00"))),
        reminder("at midnight", ReminderDue::dateTime(berlinTime("2025-03-26 00:00"))),
        reminder("date only", ReminderDue::date({ 2025, 3, 26 })),
        reminder("done", ReminderDue::date({ 2025, 3, 26 }), true),
        reminder("no due", std::nullopt),
        reminder("overdue", ReminderDue::date({ 2025, 3, 25 })),
        reminder("Task 2", ReminderDue::dateTime(berlinTime("2025-03-26 09:00"))),
    };
    // Dues at 00:00 and 09:00 have passed by noon but stay listed, whereas yesterday's due is not
    // carried over.
    const QList<Reminder> today
        = NotchWeek::reminders(berlinTime("2025-03-26 12:00"), reminders, berlinTime("2025-03-26 12:00"), berlinCalendar());
    // A due without a time comes before one at midnight. At the same time the title decides, with
    // digits by value, so 2 precedes 10, and both equal "Task 2" entries are kept.
    EXPECT_EQ(titles(today), (QStringList { "date only", "at midnight", "Task 2", "Task 2", "Task 10" }));
    EXPECT_EQ(today.at(2).due, reminders.at(1).due);
}

TEST(NotchWeek, MarkedDays)
{
    const NotchWeek::Interval strip = NotchWeek::stripRange(berlinTime("2025-03-26 10:00"), berlinCalendar());
    const QList<CalendarEvent> events {
        event("overnight", "2025-03-26 23:00", "2025-03-27 01:00"),
        event("monday", "2025-03-31 00:00", "2025-04-01 00:00", true),
        event("outside", "2024-01-01 10:00", "2024-01-01 11:00"),
        event("from before", "2025-03-01 10:00", "2025-03-13 10:00"),
    };
    // Days are marked by their midnight. The overnight event marks two days, and the all-day one
    // marks the 31st but not 1 April, where it ends. "from before" began on 1 March and is cut to
    // the strip, leaving the 12th and 13th.
    EXPECT_EQ(NotchWeek::markedDays(events, strip, berlinCalendar()),
        (QSet<QDateTime> { berlinTime("2025-03-26 00:00"), berlinTime("2025-03-27 00:00"), berlinTime("2025-03-31 00:00"),
            berlinTime("2025-03-12 00:00"), berlinTime("2025-03-13 00:00") }));
    EXPECT_TRUE(NotchWeek::markedDays({}, strip, berlinCalendar()).isEmpty());
}

} // namespace

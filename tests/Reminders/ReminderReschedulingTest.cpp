/*
 * Checks the draft that ReminderRescheduling::draft builds when a reminder is moved to another
 * day. Each test makes a calendar in a named time zone, builds a reminder with instants taken from
 * wall-clock times in that zone, and passes a target instant of which only the local day counts.
 * An empty result means there is nothing to move; otherwise the draft's due, start and alarms are
 * compared with the same wall-clock times on the shifted days.
 */
#include "FeatureUI/Reminders/ReminderRescheduling.h"
#include "CoreModels/CalendarHelper.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Locale and first weekday are fixed, so a result depends on the zone alone and not on the
// machine's settings.
CalendarHelper calendarIn(const char* zone)
{
    return CalendarHelper(QTimeZone(QByteArray(zone)), QLocale(QStringLiteral("en_US")), Weekday::sunday);
}

// Reads the day and time as a wall clock in the calendar's zone, then converts to UTC. In Berlin
// 09:30 is 08:30 UTC on 27 March 2026 but 07:30 UTC on 30 March, after the clocks went forward.
QDateTime at(const CalendarHelper& calendar, QDate day, QTime time)
{
    return QDateTime(day, time, calendar.timeZone()).toUTC();
}

// Fills notes, priority, flag and tags too, so that a draft losing one of them fails the
// whole-draft comparison further down. Tests that need a day-only due pass a null date-time and
// overwrite due straight away.
Reminder timedAt(const QDateTime& due)
{
    Reminder reminder;
    reminder.id = { QStringLiteral("r1"), std::nullopt };
    reminder.title = QStringLiteral("Call");
    reminder.listID = QStringLiteral("home");
    reminder.notes = QStringLiteral("notes");
    reminder.priority = ReminderPriority::high;
    reminder.isFlagged = true;
    reminder.tags = { QStringLiteral("work") };
    reminder.due = ReminderDue::dateTime(due);
    return reminder;
}

} // namespace

TEST(ReminderRescheduling, NothingToMove)
{
    const auto calendar = calendarIn("Europe/Berlin");
    Reminder undated;
    undated.title = QStringLiteral("Undated");
    // A start alone does not make a reminder movable: without a due, draft returns nothing.
    undated.start = ReminderDue::date({ 2026, 3, 2 });
    EXPECT_FALSE(ReminderRescheduling::draft(undated, at(calendar, QDate(2026, 3, 4), QTime(12, 0)), calendar));

    // Any instant of the due's own day is no move, whatever the time.
    const Reminder timed = timedAt(at(calendar, QDate(2026, 3, 4), QTime(9, 30)));
    // The two ends of the local day. Midnight in Berlin on 4 March is 23:00 UTC on 3 March, so
    // comparing UTC dates would see a move here.
    for (const QTime time : { QTime(0, 0), QTime(23, 59) })
        EXPECT_FALSE(ReminderRescheduling::draft(timed, at(calendar, QDate(2026, 3, 4), time), calendar)) << time.toString().toStdString();
    Reminder dayOnly = timed;
    dayOnly.due = ReminderDue::date({ 2026, 3, 4 });
    EXPECT_FALSE(ReminderRescheduling::draft(dayOnly, at(calendar, QDate(2026, 3, 4), QTime(23, 59)), calendar));
}

TEST(ReminderRescheduling, TimedDueKeepsWallClockAcrossClockChanges)
{
    struct Case {
        const char* zone;
        QDate from;
        QTime time;
        QDate to;
        QTime expected;
    };
    // In the first two rows a clock change lies between the days. Adding 72 hours would give 10:30
    // in Berlin and 08:30 in New York instead of 09:30.
    const Case cases[] = {
        { "Europe/Berlin", QDate(2026, 3, 27), QTime(9, 30), QDate(2026, 3, 30), QTime(9, 30) },
        { "America/New_York", QDate(2026, 10, 30), QTime(9, 30), QDate(2026, 11, 2), QTime(9, 30) },
        // 02:30 does not exist on the spring-forward day: it moves on by the gap.
        { "Europe/Berlin", QDate(2026, 3, 28), QTime(2, 30), QDate(2026, 3, 29), QTime(3, 30) },
    };
    for (const Case& c : cases) {
        const auto calendar = calendarIn(c.zone);
        // The target's 18:00 matches no expected time, so a draft that took its time from the
        // target would fail.
        const auto result = ReminderRescheduling::draft(timedAt(at(calendar, c.from, c.time)), at(calendar, c.to, QTime(18, 0)), calendar);
        ASSERT_TRUE(result) << c.zone;
        ASSERT_TRUE(result->due && result->due->hasTime());
        const QDateTime local = calendar.toLocal(*result->due->asDateTime());
        EXPECT_EQ(local.date(), c.to) << c.zone;
        EXPECT_EQ(local.time(), c.expected) << c.zone;
    }
}

TEST(ReminderRescheduling, DayOnlyDueStaysDayOnly)
{
    const auto calendar = calendarIn("Europe/Berlin");
    Reminder reminder = timedAt({});
    reminder.due = ReminderDue::date({ 2026, 3, 4 });
    // 00:30 in Berlin on 29 March is still 28 March in UTC, so the new day has to be read in the
    // calendar's zone.
    const auto result = ReminderRescheduling::draft(reminder, at(calendar, QDate(2026, 3, 29), QTime(0, 30)), calendar);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->due, ReminderDue::date({ 2026, 3, 29 }));
}

TEST(ReminderRescheduling, EarlierDayMovesDueStartAndAbsoluteAlarms)
{
    const auto calendar = calendarIn("Europe/Berlin");
    Reminder reminder = timedAt(at(calendar, QDate(2026, 3, 10), QTime(15, 0)));
    reminder.start = ReminderDue::dateTime(at(calendar, QDate(2026, 3, 9), QTime(8, 0)));
    reminder.alarms = { Alarm::absolute(at(calendar, QDate(2026, 3, 9), QTime(8, 0))), Alarm::relative(-900) };
    // The weekly rule fits the old due, Tuesday 10 March.
    reminder.recurrence = RecurrenceRule(RecurrenceRule::Frequency::weekly, 1, { Weekday::tuesday }, RecurrenceRule::End::never(), false);

    const auto result = ReminderRescheduling::draft(reminder, at(calendar, QDate(2026, 3, 8), QTime(12, 0)), calendar);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->due, ReminderDue::dateTime(at(calendar, QDate(2026, 3, 8), QTime(15, 0))));
    EXPECT_EQ(result->start, ReminderDue::dateTime(at(calendar, QDate(2026, 3, 7), QTime(8, 0))));
    // The due goes back two days, so the absolute alarm goes from 9 to 7 March. The relative one
    // keeps its offset, as it is counted from the due.
    const QList<Alarm> alarms { Alarm::absolute(at(calendar, QDate(2026, 3, 7), QTime(8, 0))), Alarm::relative(-900) };
    EXPECT_EQ(result->alarms, alarms);

    // Every other field is the reminder's own, the rule too (even though Sunday no longer matches it).
    ReminderDraft expected = ReminderDraft::from(reminder);
    expected.due = result->due;
    expected.start = result->start;
    expected.alarms = alarms;
    EXPECT_EQ(*result, expected);
}

TEST(ReminderRescheduling, StartRulesOfADayOnlyDue)
{
    const auto calendar = calendarIn("Europe/Berlin");
    struct Case {
        const char* name;
        QDate startDay;
        QDate target;
        std::optional<ReminderDue> expectedStart;
    };
    // Due on 10 March (day only), timed start at 08:00.
    const Case cases[] = {
        { "start two days before becomes day-only", QDate(2026, 3, 8), QDate(2026, 3, 12), ReminderDue::date({ 2026, 3, 10 }) },
        { "start on the due's day is dropped", QDate(2026, 3, 10), QDate(2026, 3, 12), std::nullopt },
    };
    // In the first case the due goes from 10 to 12 March, so the start goes from 8 to 10 March and
    // gives up its 08:00.
    for (const Case& c : cases) {
        Reminder reminder = timedAt({});
        reminder.due = ReminderDue::date({ 2026, 3, 10 });
        reminder.start = ReminderDue::dateTime(at(calendar, c.startDay, QTime(8, 0)));
        const auto result = ReminderRescheduling::draft(reminder, at(calendar, c.target, QTime(12, 0)), calendar);
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->start, c.expectedStart) << c.name;
    }

    // A start that ends up after the new due is dropped.
    Reminder late = timedAt(at(calendar, QDate(2026, 3, 10), QTime(9, 0)));
    // The start is already an hour after the due. Both move by one day, to 10:00 and 09:00 on 11
    // March, so it would still be late.
    late.start = ReminderDue::dateTime(at(calendar, QDate(2026, 3, 10), QTime(10, 0)));
    const auto result = ReminderRescheduling::draft(late, at(calendar, QDate(2026, 3, 11), QTime(12, 0)), calendar);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->start);
}

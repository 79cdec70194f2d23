/*
 * Checks the arithmetic of an hour grid: wall-clock times to vertical positions and back, clicks
 * to time slots, and reminders to spans, frames and shared columns. The helpers at the top build a
 * calendar with a fixed zone and locale, instants in that zone, and reminders, so the expected
 * numbers do not depend on the machine's settings. Most cases use a row height of 32, which makes
 * an hour 54.4 high, and the expected pixels are multiples of that. The functions under test are
 * static and get the calendar as an argument, so the tests share no state and can run in any
 * order.
 */
#include "FeatureUI/RemindersCalendar/ReminderGrid.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Zone and locale are passed explicitly because positions depend on the first and hour labels on
// the second.
CalendarHelper calendarIn(const char* zone, const char* locale = "en_US")
{
    return CalendarHelper(QTimeZone(QByteArray(zone)), QLocale(QString::fromLatin1(locale)), Weekday::sunday);
}

// Reads day and time as wall clock in the calendar's zone, then converts to UTC. QDateTime
// compares instants, so the result can be checked against a value held in another zone.
QDateTime at(const CalendarHelper& calendar, QDate day, QTime time)
{
    return QDateTime(day, time, calendar.timeZone()).toUTC();
}

// Passing nullopt as the due makes an undated reminder. The id is "r" each time, so a test that
// tells reminders apart by id has to set its own.
Reminder reminderWith(std::optional<ReminderDue> due, std::optional<ReminderDue> start = std::nullopt)
{
    Reminder reminder;
    reminder.id = { QStringLiteral("r"), std::nullopt };
    reminder.title = QStringLiteral("Call");
    reminder.due = std::move(due);
    reminder.start = std::move(start);
    return reminder;
}

// An ordinary 24-hour day in Berlin, as are its neighbours. Clock changes are tested with dates of
// their own.
const QDate kDay(2026, 3, 10);

} // namespace

// The position comes from the hour and minute on the clock, not from the time elapsed since
// midnight. The two differ on a clock-change day: at 11:00 on 28 March 2027 only 10 hours have
// passed in Berlin, yet the position has to be 11 × 54.4 = 598.4.
TEST(ReminderGrid, PositionsFollowTheWallClock)
{
    const auto calendar = calendarIn("Europe/Berlin");
    const double hour = ReminderGrid::hourHeight(32);
    EXPECT_DOUBLE_EQ(hour, 54.4);
    EXPECT_DOUBLE_EQ(ReminderGrid::minBlockHeight(hour), 27.2);
    const QDateTime dayStart = at(calendar, kDay, QTime(0, 0));
    EXPECT_NEAR(ReminderGrid::y(at(calendar, kDay, QTime(14, 0)), dayStart, hour, calendar), 761.6, 1e-9);
    EXPECT_NEAR(ReminderGrid::y(dayStart.addSecs(-1800), dayStart, hour, calendar), -27.2, 1e-9); // not clamped
    // The inverse of the position above: 761.6 / 54.4 = 14, so 14:00.
    EXPECT_EQ(ReminderGrid::time(761.6, dayStart, hour, calendar), at(calendar, kDay, QTime(14, 0)));
    // With an hour height of 0 there is nothing to divide the 10 by, and the result is the day's
    // start.
    EXPECT_EQ(ReminderGrid::time(10, dayStart, 0, calendar), dayStart);

    // On both change days of each zone a time stands at its label, a block
    // spans its labels and a double-click at a label starts there.
    const struct {
        const char* zone;
        QDate day;
    } days[] = {
        { "Europe/Berlin", QDate(2027, 3, 28) },
        { "Europe/Berlin", QDate(2027, 10, 31) },
        { "Europe/Berlin", QDate(2027, 6, 16) },
        { "America/New_York", QDate(2027, 3, 14) },
        { "America/New_York", QDate(2027, 11, 7) },
        { "America/New_York", QDate(2027, 6, 16) },
    };
    for (const auto& row : days) {
        const auto zoned = calendarIn(row.zone);
        const QDateTime start = *zoned.startOfDay(row.day);
        // Adding a calendar day instead of 24 hours keeps the end at midnight: the Berlin day is
        // 23 hours long on 28 March 2027 and 25 on 31 October.
        const QDateTime end = *zoned.addingDays(1, start);
        const auto wall = [&](int h, int m) { return *zoned.settingTime(start, h, m, 0); };
        // These lie on both sides of the hour that is skipped or repeated, and none falls inside
        // the skipped one, which has no such wall time. In New York 01:59 occurs twice on 7
        // November, so the round trip must return the same one that settingTime chose.
        for (const QTime time : { QTime(0, 30), QTime(1, 59), QTime(3, 0), QTime(11, 0), QTime(23, 30) }) {
            const double label = (time.hour() + time.minute() / 60.0) * hour;
            EXPECT_NEAR(ReminderGrid::y(wall(time.hour(), time.minute()), start, hour, zoned), label, 1e-9)
                << row.zone << row.day.toString().toStdString();
            EXPECT_EQ(ReminderGrid::time(label, start, hour, zoned), wall(time.hour(), time.minute()))
                << row.zone << row.day.toString().toStdString();
        }
        // "11:00–11:30" fills the 11 AM row; one ending at 06:00 ends at the 6 AM line.
        const ReminderGrid::BlockFrame block = ReminderGrid::blockFrame({ wall(11, 0), wall(11, 30) }, start, end, hour, 200, {}, 4, zoned);
        EXPECT_NEAR(block.y, 11 * hour, 1e-9) << row.day.toString().toStdString();
        // Starts an hour before midnight, on the previous day, so that the top is cut while the
        // bottom must still meet its label at 6 × 54.4 = 326.4.
        const ReminderGrid::BlockFrame overnight
            = ReminderGrid::blockFrame({ wall(0, 0).addSecs(-3600), wall(6, 0) }, start, end, hour, 200, {}, 4, zoned);
        EXPECT_NEAR(overnight.y + overnight.height, 6 * hour, 1e-9) << row.day.toString().toStdString();
        EXPECT_EQ(ReminderGrid::doubleClickSlot(15 * hour, start, hour, zoned).start, wall(15, 0)) << row.day.toString().toStdString();
    }
    // Berlin's clocks go forward on this day, so 23:59 is less than 23 hours after midnight.
    EXPECT_EQ(
        ReminderGrid::lastMinute(at(calendar, QDate(2026, 3, 29), QTime(0, 0)), calendar), at(calendar, QDate(2026, 3, 29), QTime(23, 59)));
}

// The due is the start plus the minutes, held to 23:59 of the start's day. The start then moves
// back if less than a quarter hour is left: 23:50 plus 60 minutes is cut to 23:59, and the start
// becomes 23:44. Only the start may leave the day, as when 00:00 plus 5 minutes gives 23:50 to
// 00:05.
TEST(ReminderGrid, SlotsStayOnTheirDayAndLastAQuarterHour)
{
    const auto calendar = calendarIn("Europe/Berlin");
    const struct {
        QDate day;
        QTime start;
        int minutes;
        // The day expected for the slot's start; the due is checked against day itself.
        QDate startDay;
        QTime from;
        QTime to;
    } cases[] = {
        { kDay, QTime(9, 0), 60, kDay, QTime(9, 0), QTime(10, 0) },
        { kDay, QTime(23, 30), 60, kDay, QTime(23, 30), QTime(23, 59) },
        { kDay, QTime(23, 50), 60, kDay, QTime(23, 44), QTime(23, 59) },
        { kDay, QTime(10, 0), 10, kDay, QTime(9, 55), QTime(10, 10) },
        { kDay, QTime(0, 0), 5, kDay.addDays(-1), QTime(23, 50), QTime(0, 5) },
    };
    for (const auto& c : cases) {
        const ReminderGrid::Span slot = ReminderGrid::slot(at(calendar, c.day, c.start), c.minutes, calendar);
        EXPECT_EQ(slot.start, at(calendar, c.startDay, c.from)) << c.start.toString().toStdString();
        EXPECT_EQ(slot.due, at(calendar, c.day, c.to)) << c.start.toString().toStdString();
    }
}

TEST(ReminderGrid, ADoubleClickSnapsToTheQuarterHourAndMakesAnHour)
{
    const auto calendar = calendarIn("Europe/Berlin");
    const double hour = ReminderGrid::hourHeight(32);
    const QDateTime dayStart = at(calendar, kDay, QTime(0, 0));
    // Turns the time into a y and hands that over as the click, so rounding is tested on a pixel
    // position and not on an exact time.
    const auto clicked = [&](QTime time) {
        return ReminderGrid::doubleClickSlot(ReminderGrid::y(at(calendar, kDay, time), dayStart, hour, calendar), dayStart, hour, calendar);
    };
    // Quarter hours change over at 7.5 minutes: 10:07:29 goes down to 10:00, and 10:07:30, exactly
    // halfway, goes up to 10:15.
    EXPECT_EQ(clicked(QTime(10, 7, 29)), (ReminderGrid::Span { at(calendar, kDay, QTime(10, 0)), at(calendar, kDay, QTime(11, 0)) }));
    EXPECT_EQ(clicked(QTime(10, 7, 30)), (ReminderGrid::Span { at(calendar, kDay, QTime(10, 15)), at(calendar, kDay, QTime(11, 15)) }));
    // 23:50 snaps to 23:45, but the hour is cut at 23:59. That leaves 14 minutes, so the start
    // moves back one more to 23:44.
    EXPECT_EQ(clicked(QTime(23, 50)), (ReminderGrid::Span { at(calendar, kDay, QTime(23, 44)), at(calendar, kDay, QTime(23, 59)) }));
    const QDate next = kDay.addDays(1);
    // Halfway between 23:45 and midnight rounds up into the next day, where the full hour fits
    // again.
    EXPECT_EQ(clicked(QTime(23, 52, 30)), (ReminderGrid::Span { at(calendar, next, QTime(0, 0)), at(calendar, next, QTime(1, 0)) }));
}

// A timed due without a usable start gets the half hour before it, here 14:00 to 14:30.
TEST(ReminderGrid, SpansUseAnOwnStartOnlyWhenItIsEarlierTheSameDay)
{
    const auto calendar = calendarIn("Europe/Berlin");
    const QDateTime due = at(calendar, kDay, QTime(14, 30));
    const ReminderGrid::Span halfHour { at(calendar, kDay, QTime(14, 0)), due };
    const ReminderDue timedDue = ReminderDue::dateTime(due);
    EXPECT_EQ(ReminderGrid::span(reminderWith(timedDue, ReminderDue::dateTime(at(calendar, kDay, QTime(13, 0)))), calendar),
        (ReminderGrid::Span { at(calendar, kDay, QTime(13, 0)), due }));
    // Five starts that must not be used: later than the due, equal to it, on the day before,
    // without a time, and none at all.
    for (const std::optional<ReminderDue>& start : { std::optional(ReminderDue::dateTime(at(calendar, kDay, QTime(15, 0)))),
             std::optional(timedDue), std::optional(ReminderDue::dateTime(at(calendar, kDay.addDays(-1), QTime(13, 0)))),
             std::optional(ReminderDue::date(LocalDate { 2026, 3, 10 })), std::optional<ReminderDue>() })
        EXPECT_EQ(ReminderGrid::span(reminderWith(timedDue, start), calendar), halfHour);
    // Without a time of day there is no span, so callers have to handle an empty result.
    EXPECT_FALSE(ReminderGrid::span(reminderWith(ReminderDue::date(LocalDate { 2026, 3, 10 })), calendar));
    EXPECT_FALSE(ReminderGrid::span(reminderWith(std::nullopt), calendar));
    // Ten past midnight reaches back into the day before.
    EXPECT_EQ(ReminderGrid::span(reminderWith(ReminderDue::dateTime(at(calendar, kDay, QTime(0, 10)))), calendar)->start,
        at(calendar, kDay.addDays(-1), QTime(23, 40)));
}

// The result is the working day's start hour, held to 0 to 23, or the hour of an earlier span. The
// reminder lists run parallel to the days, and an empty outer list is accepted.
TEST(ReminderGrid, OpensAtTheWorkdayOrAnEarlierReminder)
{
    const auto calendar = calendarIn("Europe/Berlin");
    const QList<QDateTime> days { at(calendar, kDay, QTime(0, 0)), at(calendar, kDay.addDays(1), QTime(0, 0)) };
    const auto timed = [&](QDate day, QTime time) { return reminderWith(ReminderDue::dateTime(at(calendar, day, time))); };
    EXPECT_EQ(ReminderGrid::initialHour(-2, days, {}, calendar), 0);
    EXPECT_EQ(ReminderGrid::initialHour(30, days, {}, calendar), 23);
    // The start of the span decides, not the due: 08:10 less half an hour is 07:40, so the grid
    // opens at 7.
    EXPECT_EQ(ReminderGrid::initialHour(9, days, { {}, { timed(kDay.addDays(1), QTime(8, 10)) } }, calendar), 7); // span from 07:40
    EXPECT_EQ(ReminderGrid::initialHour(9, days, { { timed(kDay, QTime(11, 0)) }, {} }, calendar), 9);
    // A span from the day before counts from midnight; a date-only due not at all.
    EXPECT_EQ(ReminderGrid::initialHour(9, days, { { timed(kDay, QTime(0, 10)) }, {} }, calendar), 0);
    EXPECT_EQ(ReminderGrid::initialHour(9, days, { { reminderWith(ReminderDue::date(LocalDate { 2026, 3, 10 })) }, {} }, calendar), 9);
}

TEST(ReminderGrid, HourLabelsFollowTheLocaleClock)
{
    EXPECT_EQ(ReminderGrid::hourLabel(13, calendarIn("Europe/Berlin", "en_US")), QStringLiteral(u"1\u202FPM"));
    EXPECT_EQ(ReminderGrid::hourLabel(13, calendarIn("Europe/Berlin", "en_GB")), QStringLiteral("13"));
    // Labels exist for hours 0 to 23; the line at the end of the day gets an empty string.
    EXPECT_EQ(ReminderGrid::hourLabel(24, calendarIn("Europe/Berlin")), QString());
    // The hour a spring change skips keeps its own name.
    EXPECT_EQ(ReminderGrid::hourLabel(2, calendarIn("Europe/Berlin", "en_US")), QStringLiteral(u"2\u202FAM"));
}

TEST(ReminderGrid, BlocksAreCutToTheirDayAtLeastHalfAnHourAndShareOverlaps)
{
    const auto calendar = calendarIn("Europe/Berlin");
    const double hour = ReminderGrid::hourHeight(32);
    const QDateTime dayStart = at(calendar, kDay, QTime(0, 0));
    const QDateTime dayEnd = at(calendar, kDay.addDays(1), QTime(0, 0));
    // The defaulted position is that of a block with the column to itself.
    const auto frame = [&](QTime from, QTime to, CalendarLayout::ColumnPosition position = {}, double width = 200) {
        return ReminderGrid::blockFrame(
            { at(calendar, kDay, from), at(calendar, kDay, to) }, dayStart, dayEnd, hour, width, position, 4, calendar);
    };
    EXPECT_NEAR(frame(QTime(14, 0), QTime(15, 0)).y, 761.6, 1e-9);
    EXPECT_NEAR(frame(QTime(14, 0), QTime(15, 0)).height, 54.4, 1e-9);
    EXPECT_FALSE(frame(QTime(14, 0), QTime(15, 0)).isShort);
    // Ten minutes would be about 9 high and is raised to the minimum of 27.2. Thirty minutes
    // reaches that height by itself and still counts as short.
    for (const QTime to : { QTime(14, 10), QTime(14, 30) }) {
        EXPECT_NEAR(frame(QTime(14, 0), to).height, 27.2, 1e-9);
        EXPECT_TRUE(frame(QTime(14, 0), to).isShort);
    }
    // 40 / 60 × 54.4 = 36.27, above the minimum, so the height is the true one.
    EXPECT_NEAR(frame(QTime(14, 0), QTime(14, 40)).height, 36.2666, 1e-3);
    EXPECT_FALSE(frame(QTime(14, 0), QTime(14, 40)).isShort);
    // Side by side: 96 wide, centred at 50 and 150; a sliver of a column draws them 0 wide.
    const ReminderGrid::BlockFrame left = frame(QTime(9, 0), QTime(10, 0), { 0, 2 });
    const ReminderGrid::BlockFrame right = frame(QTime(9, 0), QTime(10, 0), { 1, 2 });
    EXPECT_DOUBLE_EQ(left.width, 96);
    EXPECT_DOUBLE_EQ(left.x + left.width / 2, 50);
    EXPECT_DOUBLE_EQ(right.x + right.width / 2, 150);
    // A width of 3 less the gap of 4 would be negative, and is held at 0.
    EXPECT_DOUBLE_EQ(frame(QTime(9, 0), QTime(10, 0), {}, 3).width, 0);
    // From 23:40 the day before: from the column's top, half an hour high.
    const ReminderGrid::BlockFrame early = ReminderGrid::blockFrame(
        { at(calendar, kDay.addDays(-1), QTime(23, 40)), at(calendar, kDay, QTime(0, 10)) }, dayStart, dayEnd, hour, 200, {}, 4, calendar);
    EXPECT_DOUBLE_EQ(early.y, 0);
    EXPECT_NEAR(early.height, 27.2, 1e-9);

    // The packing works on the times cut to the day; a date-only due is no block.
    const auto timed = [&](const char* id, QTime due, std::optional<QTime> start = std::nullopt) {
        Reminder r = reminderWith(ReminderDue::dateTime(at(calendar, kDay, due)),
            start ? std::optional(ReminderDue::dateTime(at(calendar, kDay, *start))) : std::nullopt);
        // The packing is keyed by id, so reminders sharing the helper's "r" would fall onto one
        // entry.
        r.id = { QString::fromLatin1(id), std::nullopt };
        return r;
    };
    Reminder dateOnly = reminderWith(ReminderDue::date(LocalDate { 2026, 3, 10 }));
    dateOnly.id = { QStringLiteral("d"), std::nullopt };
    const auto packed = ReminderGrid::packing(
        { timed("a", QTime(10, 0), QTime(9, 0)), timed("b", QTime(9, 45)), timed("c", QTime(0, 10)), timed("e", QTime(12, 0)), dateOnly },
        dayStart, dayEnd, calendar);
    // a runs from 9:00 to 10:00 and b from 9:15 to 9:45, so they share two columns, the earlier
    // start on the left.
    EXPECT_EQ(packed.value(QStringLiteral("a")), (CalendarLayout::ColumnPosition { 0, 2 }));
    EXPECT_EQ(packed.value(QStringLiteral("b")), (CalendarLayout::ColumnPosition { 1, 2 }));
    // Its span starts at 23:40 the day before and is packed as 00:00 to 00:10. It overlaps
    // nothing, so it keeps the full width, as does e from 11:30 to 12:00.
    EXPECT_EQ(packed.value(QStringLiteral("c")), (CalendarLayout::ColumnPosition { 0, 1 }));
    EXPECT_EQ(packed.value(QStringLiteral("e")), (CalendarLayout::ColumnPosition { 0, 1 }));
    EXPECT_FALSE(packed.contains(QStringLiteral("d")));
}

/*
 * Checks the arithmetic behind a calendar view: overlap columns, bars across a row of days, week
 * and month grids, snapped and dragged times, and the mapping between instants and heights. Inputs
 * are mostly Berlin wall-clock times that small helpers turn into UTC, while a CalendarHelper
 * carries the zone, locale and first weekday needed to find local days. Many expected values sit
 * on days when the clocks change, because a day of 23 or 25 hours shows whether a step counts
 * calendar days, clock hours or seconds. One test repeats its calls on purpose, as day bounds are
 * kept between layouts.
 */
#include "FeatureUI/Agenda/CalendarLayout.h"
#include "CoreModels/DateText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

using Item = CalendarLayout::Interval<int>;
using Position = CalendarLayout::ColumnPosition;
using Span = CalendarLayout::DaySpan<int>;

// Monday is the default first weekday. Tests whose result depends on where the week begins pass
// another one.
CalendarHelper berlinLayout(Weekday first = Weekday::monday)
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), first);
}

// Wall-clock time in Berlin.
QDateTime berlinAt(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    // The offset is that of the given date: 10:00 on 12 March 2025 becomes 09:00 UTC, but 10:00 on
    // 30 March, after the change, becomes 08:00 UTC.
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone("Europe/Berlin")).toUTC();
}

// 12 March 2025 is a Wednesday without a clock change, so differences between these times are the
// same in clock hours and in real hours.
QDateTime at(int hour, int minute = 0)
{
    return berlinAt(2025, 3, 12, hour, minute);
}

// Steps by calendar days, not by 24 hours, so the results stay at local midnight across a clock
// change. The first date must be one the calendar can place, since each result is dereferenced
// directly.
QList<QDateTime> consecutiveDays(const QDateTime& first, int count, const CalendarHelper& calendar)
{
    QList<QDateTime> days;
    for (int i = 0; i < count; ++i)
        days.append(*calendar.addingDays(i, first));
    return days;
}

} // namespace

TEST(CalendarLayoutColumns, ClustersAndColumnReuse)
{
    struct Case {
        const char* name;
        QList<Item> items;
        // Maps an id to its column, counted from 0, and to the number of columns its whole cluster
        // is divided into.
        QHash<int, Position> expected;
    };
    // In the first case item 1 holds column 0 until 10:00 and item 2 takes column 1. Item 3 starts
    // at 10:00, just as item 1 ends, so column 0 is free again. Item 2 overlaps both, which makes
    // them one cluster of two columns. In the back-to-back case nothing overlaps, so there are two
    // clusters of one column. With equal starts the earlier end goes first: item 2 (to 10:00) gets
    // column 0 and item 1 (to 12:00) column 1.
    const Case cases[] = {
        { "reuse at equal end", { { 1, at(9), at(10) }, { 2, at(9, 30), at(11) }, { 3, at(10), at(10, 30) } },
            { { 1, { 0, 2 } }, { 2, { 1, 2 } }, { 3, { 0, 2 } } } },
        { "back to back", { { 1, at(9), at(10) }, { 2, at(10), at(11) } }, { { 1, { 0, 1 } }, { 2, { 0, 1 } } } },
        { "equal starts by end", { { 1, at(9), at(12) }, { 2, at(9), at(10) }, { 3, at(11), at(12) } },
            { { 2, { 0, 2 } }, { 1, { 1, 2 } }, { 3, { 0, 2 } } } },
        { "long interval", { { 1, at(8), at(18) }, { 2, at(9), at(10) }, { 3, at(15), at(16) } },
            { { 1, { 0, 2 } }, { 2, { 1, 2 } }, { 3, { 1, 2 } } } },
        { "three deep then a fresh cluster", { { 1, at(9), at(11) }, { 2, at(9), at(11) }, { 3, at(10), at(11) }, { 4, at(11), at(12) } },
            { { 1, { 0, 3 } }, { 2, { 1, 3 } }, { 3, { 2, 3 } }, { 4, { 0, 1 } } } },
        // Times compare as instants, whatever zone they are written in.
        { "one instant in two zones", { { 1, at(9), at(10) }, { 2, at(9).toTimeZone(QTimeZone("Asia/Tokyo")), at(9, 30) } },
            { { 2, { 0, 2 } }, { 1, { 1, 2 } } } },
        { "empty", {}, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalendarLayout::columns(c.items), c.expected) << c.name;

    // Shared ids: the later item in sorted order decides the entry.
    const QList<Item> shared { { 7, at(9), at(10) }, { 7, at(9, 30), at(11) } };
    // The 9:00 item gets column 0 and the 9:30 item column 1 of two. Both are stored under 7, so
    // the entry left is { 1, 2 }.
    EXPECT_EQ(CalendarLayout::columns(shared), (QHash<int, Position> { { 7, { 1, 2 } } }));
    // Any hashable id works.
    const QList<CalendarLayout::Interval<QString>> named { { QStringLiteral("a"), at(9), at(10) } };
    EXPECT_EQ(CalendarLayout::columns(named).value(QStringLiteral("a")), (Position { 0, 1 }));
}

TEST(CalendarLayoutSpans, RowsAndEdgesOfDays)
{
    const CalendarHelper calendar = berlinLayout();
    const QList<QDateTime> week = consecutiveDays(berlinAt(2025, 3, 10), 7, calendar); // Monday to Sunday
    // Ends are exclusive. Item 2 ends on Thursday 13 March at 00:00, so its last day index is 2,
    // the Wednesday.
    const QList<Item> items {
        { 1, berlinAt(2025, 3, 11, 9), berlinAt(2025, 3, 11, 10) }, // day 1
        { 2, berlinAt(2025, 3, 10), berlinAt(2025, 3, 13) }, // days 0-2
        { 3, berlinAt(2025, 3, 13, 8), berlinAt(2025, 3, 13, 9) }, // day 3
        { 4, berlinAt(2025, 3, 9, 22), berlinAt(2025, 3, 10, 1) }, // from before the first day
        { 5, berlinAt(2025, 3, 20), berlinAt(2025, 3, 21) }, // outside
        { 6, berlinAt(2025, 3, 14), berlinAt(2025, 3, 14) }, // zero length at midnight
    };
    // A span reads id, first day index, last day index, row. The list runs by row and then by
    // first day. On day 0 item 2 holds row 0, so item 4 goes to row 1, although it began earlier,
    // on the Sunday. Item 1 can follow it in row 1 because item 4 ends on day 0, and item 3
    // returns to row 0 once item 2 is over. Items 5 and 6 yield no span.
    const QList<Span> expected {
        { 2, 0, 2, 0 },
        { 3, 3, 3, 0 },
        { 4, 0, 0, 1 },
        { 1, 1, 1, 1 },
    };
    EXPECT_EQ(CalendarLayout::daySpans(items, week, calendar), expected);
    // Monday midnight to Tuesday midnight covers Monday alone.
    const QList<Item> oneDay { { 9, berlinAt(2025, 3, 10), berlinAt(2025, 3, 11) } };
    EXPECT_EQ(CalendarLayout::daySpans(oneDay, week, calendar), (QList<Span> { { 9, 0, 0, 0 } }));
}

// The same instants are other days in another zone: the bounds kept from an
// earlier layout never answer for a different zone or other days.
TEST(CalendarLayoutSpans, KeptDayBoundsFollowTheZoneAndTheDays)
{
    const CalendarHelper berlin = berlinLayout();
    const CalendarHelper newYork(QTimeZone("America/New_York"), QLocale(QStringLiteral("en_US")), Weekday::monday);
    // These midnights are in UTC, so each zone reads them as a different local day: the first is
    // Monday 10 March 01:00 in Berlin but Sunday 9 March 20:00 in New York. The item, at 08:00 on
    // New York's Sunday, therefore belongs to index 0 there and to no day in Berlin.
    QList<QDateTime> days;
    for (int day = 10; day < 13; ++day)
        days << QDateTime(QDate(2025, 3, day), QTime(0, 0), Qt::UTC);
    // Sunday 12:00 UTC: before Berlin's Monday 01:00, inside New York's Sunday.
    const QList<Item> items { { 1, QDateTime(QDate(2025, 3, 9), QTime(12, 0), Qt::UTC),
        QDateTime(QDate(2025, 3, 9), QTime(13, 0), Qt::UTC) } };
    // The second round asks for Berlin straight after New York with the same list of days. Bounds
    // kept without regard to the zone would then give a span where none belongs.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(CalendarLayout::daySpans(items, days, berlin).isEmpty());
        EXPECT_EQ(CalendarLayout::daySpans(items, days, newYork), (QList<Span> { { 1, 0, 0, 0 } }));
    }
    // Just the first entry changes; the count and the other two days stay. Bounds matched by size
    // or by the last day alone would still place the item on New York's 9 March, which is no
    // longer in the list.
    QList<QDateTime> later = days;
    later[0] = QDateTime(QDate(2025, 3, 13), QTime(0, 0), Qt::UTC);
    EXPECT_TRUE(CalendarLayout::daySpans(items, later, newYork).isEmpty());
}

TEST(CalendarLayoutSpans, AllDayAcrossClockChanges)
{
    const CalendarHelper calendar = berlinLayout();
    // The weeks of the spring (23-hour Sunday) and autumn (25-hour Sunday) changes.
    for (const QDateTime& monday : { berlinAt(2025, 3, 24), berlinAt(2025, 10, 20) }) {
        const QList<QDateTime> week = CalendarLayout::weekDays(monday, 7, calendar);
        ASSERT_EQ(week.size(), 7);
        const QDateTime sunday = week[6];
        const QDateTime nextMonday = *calendar.addingDays(1, sunday);
        // QDate numbers Monday as 1. CalendarHelper's weekday numbers Sunday as 1, so the two must
        // not be mixed.
        EXPECT_EQ(calendar.localDay(nextMonday).dayOfWeek(), 1);
        EXPECT_EQ(QTime(0, 0), calendar.toLocal(nextMonday).time());
        // Adding seconds is fine for item 3: Friday has 24 hours, and one hour into Sunday still
        // lies before the clocks change in either season.
        const QList<Item> items {
            { 1, sunday, nextMonday }, // the Sunday alone, ending at midnight
            { 2, week[5], nextMonday }, // Saturday and Sunday
            { 3, week[4].addSecs(23 * 3600), sunday.addSecs(3600) }, // Friday 23:00 to Sunday 01:00
        };
        // Sunday, index 6, is shared by the three items, so they need three rows. The rows are
        // handed out by first day: Friday (4), Saturday (5), Sunday (6).
        const QList<Span> expected { { 3, 4, 6, 0 }, { 2, 5, 6, 1 }, { 1, 6, 6, 2 } };
        EXPECT_EQ(CalendarLayout::daySpans(items, week, calendar), expected) << monday.toString(Qt::ISODate).toStdString();
        // Proves that the sample weeks do contain the change: 82800 seconds in March, 90000 in
        // October. The month is read in UTC, where these Mondays fall on the evening before, 23
        // March and 19 October, so it is still the right one.
        EXPECT_EQ(sunday.secsTo(nextMonday), monday.date().month() == 3 ? 23 * 3600 : 25 * 3600);
    }
}

TEST(CalendarLayoutWeeks, WeekDaysForCounts)
{
    const QDateTime wednesday = berlinAt(2025, 3, 12, 15);
    // Besides collecting the weekday numbers, this checks that each day stands at local midnight,
    // although the input is a Wednesday at 15:00.
    const auto weekdaysOf = [](const QList<QDateTime>& days, const CalendarHelper& calendar) {
        QList<int> numbers;
        for (const QDateTime& day : days) {
            EXPECT_EQ(calendar.toLocal(day).time(), QTime(0, 0));
            numbers << static_cast<int>(calendar.weekday(day));
        }
        return numbers;
    };
    const CalendarHelper monday = berlinLayout();
    // Numbers run from Sunday = 1 to Saturday = 7, so a week from Monday to Sunday reads 2 to 7
    // and then 1.
    EXPECT_EQ(weekdaysOf(CalendarLayout::weekDays(wednesday, 7, monday), monday), (QList<int> { 2, 3, 4, 5, 6, 7, 1 }));
    EXPECT_EQ(CalendarLayout::weekDays(wednesday, 7, monday).first(), berlinAt(2025, 3, 10));
    EXPECT_EQ(weekdaysOf(CalendarLayout::weekDays(wednesday, 5, monday), monday), (QList<int> { 2, 3, 4, 5, 6 }));
    const CalendarHelper saturday = berlinLayout(Weekday::saturday);
    // A count of five means Monday to Friday, not the first five days of the week. With Saturday
    // first the week around 12 March runs from the 8th to the 14th, and the result still starts on
    // Monday the 10th.
    const QList<QDateTime> fromSaturday = CalendarLayout::weekDays(wednesday, 5, saturday);
    EXPECT_EQ(weekdaysOf(fromSaturday, saturday), (QList<int> { 2, 3, 4, 5, 6 }));
    EXPECT_EQ(fromSaturday.first(), berlinAt(2025, 3, 10));
    const CalendarHelper sunday = berlinLayout(Weekday::sunday);
    // Here the week runs from Sunday the 9th to Saturday the 15th: five days begin on the 10th,
    // seven on the 9th.
    EXPECT_EQ(CalendarLayout::weekDays(wednesday, 5, sunday).first(), berlinAt(2025, 3, 10));
    EXPECT_EQ(CalendarLayout::weekDays(wednesday, 7, sunday).first(), berlinAt(2025, 3, 9));
    // The week of the spring change still has seven midnights.
    EXPECT_EQ(CalendarLayout::weekDays(berlinAt(2025, 3, 30, 12), 7, monday).last(), berlinAt(2025, 3, 30));
}

TEST(CalendarLayoutWeeks, MonthGridsForEveryFirstWeekday)
{
    // 2025 has months beginning on every weekday: Jan (Wed), Feb (Sat), Apr (Tue), May (Thu), Jun (Sun), Sep (Mon), Aug (Fri).
    const int months[] = { 1, 2, 4, 5, 6, 8, 9 };
    for (int first = 1; first <= 7; ++first) {
        const CalendarHelper calendar = berlinLayout(static_cast<Weekday>(first));
        for (const int month : months) {
            const QDateTime inMonth = berlinAt(2025, month, 15, 12);
            const auto grid = CalendarLayout::monthGrid(inMonth, calendar);
            // A wrong size must stop the test here, because the loops below index six rows of
            // seven cells.
            ASSERT_EQ(grid.size(), 6);
            const QDate firstDay(2025, month, 1);
            int leading = 0;
            for (int r = 0; r < 6; ++r) {
                ASSERT_EQ(grid[r].size(), 7);
                for (int c = 0; c < 7; ++c) {
                    const auto& cell = grid[r][c];
                    const QDate day = calendar.localDay(cell.date);
                    EXPECT_EQ(calendar.toLocal(cell.date).time(), QTime(0, 0));
                    // Cells from the months before and after are real dates too; they differ from
                    // the month's own cells by this flag.
                    EXPECT_EQ(cell.isInCurrentMonth, day.month() == month);
                    if (c == 0) {
                        EXPECT_EQ(static_cast<int>(calendar.weekday(cell.date)), first);
                    }
                    if (day < firstDay)
                        ++leading;
                }
            }
            // Seven or more leading days would be a full row of the previous month. June 2025
            // starts on a Sunday: it has six leading days when the week starts on Monday and none
            // when it starts on Sunday.
            EXPECT_LT(leading, 7) << first << " " << month;
            EXPECT_EQ(calendar.localDay(grid[0][leading].date), firstDay) << first << " " << month;
        }
    }
    // February 2027 has 28 days and starts on a Monday: rows 5 and 6 are all March.
    const CalendarHelper monday = berlinLayout();
    const auto february = CalendarLayout::monthGrid(berlinAt(2027, 2, 10), monday);
    ASSERT_EQ(february.size(), 6);
    EXPECT_EQ(february[0][0].date, berlinAt(2027, 2, 1));
    for (int r = 4; r < 6; ++r) {
        for (const auto& cell : february[r])
            EXPECT_FALSE(cell.isInCurrentMonth);
    }
    // Row 3, column 6 is the 28th cell (3 * 7 + 6 = 27, counted from 0), which is 28 February. The
    // grid is padded to six rows even when four would hold the month.
    EXPECT_TRUE(february[3][6].isInCurrentMonth);
    // A date the calendar cannot place gives no rows.
    EXPECT_TRUE(CalendarLayout::monthGrid(QDateTime(), monday).isEmpty());
}

TEST(CalendarLayoutTimes, SnapResizeMoveAndShift)
{
    const CalendarHelper calendar = berlinLayout();
    struct Snap {
        QDateTime date;
        int minutes;
        QDateTime expected;
    };
    // Snapping goes to the nearest step and a half rounds up: with 15 minutes 10:07 falls to
    // 10:00, while 10:07:30 rises to 10:15. A step of 0 leaves the time alone. Steps count from
    // midnight, so 23:50 is minute 1430, nearest to 32 * 45 = 1440, the next midnight. On 30 March
    // 03:07 is 127 real minutes after midnight, nearest to 120, which is 03:00.
    const Snap snaps[] = {
        { berlinAt(2025, 3, 12, 10, 7), 15, berlinAt(2025, 3, 12, 10) },
        { berlinAt(2025, 3, 12, 10, 7, 30), 15, berlinAt(2025, 3, 12, 10, 15) },
        { berlinAt(2025, 3, 12, 10, 8), 15, berlinAt(2025, 3, 12, 10, 15) },
        { berlinAt(2025, 3, 12, 10, 8), 0, berlinAt(2025, 3, 12, 10, 8) },
        { berlinAt(2025, 3, 12, 23, 50), 45, berlinAt(2025, 3, 13) },
        // On the 23-hour day steps count real time from midnight.
        { berlinAt(2025, 3, 30, 3, 7), 15, berlinAt(2025, 3, 30, 3) },
    };
    for (const auto& s : snaps)
        EXPECT_EQ(CalendarLayout::snapped(s.date, s.minutes, calendar), s.expected) << s.date.toString(Qt::ISODate).toStdString();

    // The last two numbers are the step and the minimum length. An end at 10:05 snaps to 10:00,
    // which would leave no length, so it is pushed to 10:15. An end dragged above the start stops
    // at the same place.
    EXPECT_EQ(CalendarLayout::resized(at(10), at(10, 5), 15, 15, calendar), at(10, 15));
    EXPECT_EQ(CalendarLayout::resized(at(10), at(9), 15, 15, calendar), at(10, 15));
    // Here the end is fixed and the start gives way: 10:55 snaps to 11:00, and the minimum of 30
    // minutes pulls it back to 10:30.
    EXPECT_EQ(CalendarLayout::resizedStart(at(10, 55), at(11), 15, 30, calendar), at(10, 30));
    EXPECT_EQ(CalendarLayout::resizedStart(at(9, 7), at(11), 15, 30, calendar), at(9));

    // The offset is in seconds. The start would be 10:20:10 and snaps to 10:15. The end is not
    // snapped itself but follows from the 80-minute length, hence 11:35, which is off the
    // 15-minute grid.
    const auto moved = CalendarLayout::moved(at(10), at(11, 20), 20 * 60 + 10, 15, calendar);
    EXPECT_EQ(moved.start, at(10, 15));
    EXPECT_EQ(moved.end, at(11, 35));

    // Across the spring change: the start keeps 10:00, the duration stays 90 minutes.
    const auto shifted = CalendarLayout::shifted(berlinAt(2025, 3, 29, 10), berlinAt(2025, 3, 29, 11, 30), 1, calendar);
    EXPECT_EQ(shifted.start, berlinAt(2025, 3, 30, 10));
    // From 10:00 to 10:00 just 23 real hours pass, so the end has to come from the new start plus
    // the old length.
    EXPECT_EQ(shifted.start.secsTo(shifted.end), 90 * 60);
    const auto back = CalendarLayout::shifted(berlinAt(2025, 10, 27, 10), berlinAt(2025, 10, 27, 11), -1, calendar);
    EXPECT_EQ(back.start, berlinAt(2025, 10, 26, 10));
    EXPECT_EQ(CalendarLayout::shifted(at(10), at(11), 0, calendar).start, at(10));
}

TEST(CalendarLayoutTimes, FirstWeekdayAndWorkingHours)
{
    const CalendarHelper sunday = berlinLayout(Weekday::sunday);
    // Preferences count from Sunday = 1 to Saturday = 7. A value outside that range, 0 included,
    // keeps the first weekday of the calendar passed in.
    for (const qint64 preference : { qint64(0), qint64(8), qint64(-1) })
        EXPECT_EQ(CalendarLayout::calendar(sunday, preference).firstWeekday(), Weekday::sunday) << preference;
    EXPECT_EQ(CalendarLayout::calendar(sunday, 2).firstWeekday(), Weekday::monday);
    EXPECT_EQ(CalendarLayout::calendar(sunday, 7).firstWeekday(), Weekday::saturday);

    using Hours = CalendarLayout::Hours;
    EXPECT_EQ(CalendarLayout::workingHours(9, 18), (Hours { 9, 18 }));
    // The start is clamped to 0 to 23 and the end to at least one hour after it, at most 24. So 20
    // to 8 is not read as a night shift but becomes 20 to 21, and 30 to 40 becomes 23 to 24.
    EXPECT_EQ(CalendarLayout::workingHours(20, 8), (Hours { 20, 21 }));
    EXPECT_EQ(CalendarLayout::workingHours(-3, 0), (Hours { 0, 1 }));
    EXPECT_EQ(CalendarLayout::workingHours(30, 40), (Hours { 23, 24 }));
}

TEST(CalendarLayoutTimes, PositionsFollowTheWallClockOnChangeDays)
{
    // Every time stands at its hour label, on both change days of each zone
    // and on an ordinary day, and the position reads back as that time.
    constexpr double hour = 40;
    const struct {
        const char* zone;
        QDate day;
    } days[] = {
        { "Europe/Berlin", QDate(2027, 3, 28) }, // 02:00 → 03:00
        { "Europe/Berlin", QDate(2027, 10, 31) }, // 03:00 → 02:00
        { "Europe/Berlin", QDate(2027, 6, 16) },
        { "America/New_York", QDate(2027, 3, 14) }, // 02:00 → 03:00
        { "America/New_York", QDate(2027, 11, 7) }, // 02:00 → 01:00
        { "America/New_York", QDate(2027, 6, 16) },
    };
    // No time between 02:00 and 03:00 is listed, since it does not exist on the spring days. 01:59
    // occurs twice on New York's autumn day, so settingTime and time must choose the same reading.
    const QTime times[] = { QTime(0, 30), QTime(1, 59), QTime(3, 0), QTime(11, 0), QTime(23, 30) };
    for (const auto& row : days) {
        const CalendarHelper calendar(QTimeZone(row.zone), QLocale(QStringLiteral("en_US")), Weekday::sunday);
        const QDateTime dayStart = *calendar.startOfDay(row.day);
        for (const QTime& time : times) {
            const QDateTime instant = *calendar.settingTime(dayStart, time.hour(), time.minute(), 0);
            // The label depends on the clock alone: 03:00 stands at 3 * 40 = 120 even on a spring
            // day, when two real hours have passed since midnight.
            const double label = (time.hour() + time.minute() / 60.0) * hour;
            EXPECT_DOUBLE_EQ(CalendarLayout::y(instant, dayStart, hour, calendar), label)
                << row.zone << " " << row.day.toString().toStdString() << " " << time.toString().toStdString();
            EXPECT_EQ(CalendarLayout::time(label, dayStart, hour, calendar), instant)
                << row.zone << " " << row.day.toString().toStdString() << " " << time.toString().toStdString();
        }
        // The next midnight is the column's foot: 24 hours of wall clock.
        EXPECT_DOUBLE_EQ(CalendarLayout::y(CalendarLayout::nextDay(dayStart, calendar), dayStart, hour, calendar), 24 * hour)
            << row.day.toString().toStdString();
        EXPECT_EQ(DateText::hourOfDay(2, calendar), QStringLiteral(u"2\u202FAM"));
    }

    const CalendarHelper berlin = berlinLayout();
    // Spring: the skipped hour is an empty band; a click in it means the change.
    const QDateTime spring = berlinAt(2027, 3, 28);
    EXPECT_EQ(CalendarLayout::time(2.5 * hour, spring, hour, berlin), berlinAt(2027, 3, 28, 3));
    // Autumn: both readings of 02:30 stand in the one 2 AM band; a click
    // there means the first.
    const QDateTime autumn = berlinAt(2027, 10, 31);
    // Given in UTC because the wall clock cannot tell the two readings apart: 00:30 UTC and 01:30
    // UTC both read 02:30.
    const QDateTime firstReading = QDateTime(QDate(2027, 10, 31), QTime(0, 30), Qt::UTC); // 02:30 CEST
    const QDateTime secondReading = firstReading.addSecs(3600); // 02:30 CET
    EXPECT_DOUBLE_EQ(CalendarLayout::y(firstReading, autumn, hour, berlin), 2.5 * hour);
    EXPECT_DOUBLE_EQ(CalendarLayout::y(secondReading, autumn, hour, berlin), 2.5 * hour);
    EXPECT_EQ(CalendarLayout::time(2.5 * hour, autumn, hour, berlin), firstReading);
    // An item from 02:45 CEST to 02:15 CET reads backwards: drawn its 30 minutes long.
    const auto backwards = CalendarLayout::extent(firstReading.addSecs(900), secondReading.addSecs(-900), autumn, hour, berlin);
    EXPECT_DOUBLE_EQ(backwards.top, 2.75 * hour);
    EXPECT_DOUBLE_EQ(backwards.bottom, 3.25 * hour);
    // Items in the two readings of the hour share its band, so they stand side by side.
    const QList<Item> repeated { { 1, firstReading, firstReading.addSecs(1800) }, { 2, secondReading, secondReading.addSecs(1800) } };
    EXPECT_EQ(CalendarLayout::columns(repeated).value(2), (Position { 0, 1 })); // apart in time
    const auto drawn = CalendarLayout::columnsOnWallClock(repeated, berlin);
    EXPECT_EQ(drawn.value(1), (Position { 0, 2 }));
    EXPECT_EQ(drawn.value(2), (Position { 1, 2 }));
}

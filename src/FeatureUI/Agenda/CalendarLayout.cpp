/*
 * Computes day bounds, week and month grids, drag results and vertical positions for the calendar
 * views. Everything works from its arguments; the sole state is the small per-thread cache in
 * `dayRanges`, which `computeDayRanges` fills on a miss. `moved`, `resized` and `resizedStart` all
 * round through `snapped`, so a drag lands on the same steps whichever edge is held. `y` and
 * `time` share `columnOrigin` and undo each other outside skipped and repeated hours, so a change
 * to one has to be matched in the other.
 */
#include "FeatureUI/Agenda/CalendarLayout.h"

#include <array>
#include <cmath>
#include <optional>

namespace vantle {

namespace {

constexpr qint64 kLayoutDaySeconds = 86'400;
constexpr qint64 kLayoutWeekSeconds = 604'800;
constexpr int kGridCells = 42;

} // namespace

QList<CalendarLayout::TimeRange> CalendarLayout::dayRanges(const QList<QDateTime>& days, const CalendarHelper& calendar)
{
    // The bounds depend only on the zone and the days, and a week view asks
    // for the same days on every change and drag step: the last few answers
    // are kept per thread, so a repeated layout converts no time at all.
    struct Answer {
        QTimeZone zone;
        QList<QDateTime> days;
        QList<TimeRange> ranges;
    };
    constexpr size_t kKept = 4;
    thread_local std::array<std::optional<Answer>, kKept> kept;
    thread_local size_t next = 0;
    for (const std::optional<Answer>& answer : kept) {
        if (answer && answer->days == days && answer->zone == calendar.timeZone())
            return answer->ranges;
    }
    QList<TimeRange> ranges = computeDayRanges(days, calendar);
    // The slots are overwritten in turn (0, 1, 2, 3, then 0 again), so a fifth distinct request
    // replaces the oldest answer. Callers hold their own list by value and don't notice the
    // replacement.
    kept[next] = Answer { calendar.timeZone(), days, ranges };
    next = (next + 1) % kKept;
    return ranges;
}

QList<CalendarLayout::TimeRange> CalendarLayout::computeDayRanges(const QList<QDateTime>& days, const CalendarHelper& calendar)
{
    // Each day's start found once, as wall-clock time and as an instant; a
    // day that starts at midnight ends where the next day given starts when
    // that is the following midnight (what adding a calendar day gives), so a
    // run of days costs two zone conversions a day instead of six.
    const qsizetype count = days.size();
    QList<QDateTime> localStarts;
    localStarts.reserve(count);
    for (const QDateTime& day : days) {
        const QDate date = calendar.localDay(day);
        // An invalid day still takes a place, so index i means the same day in `days`,
        // `localStarts` and `ranges`.
        localStarts.append(date.isValid() ? date.startOfDay(calendar.timeZone()) : QDateTime());
    }
    const auto isMidnight = [](const QDateTime& local) { return local.isValid() && local.time() == QTime(0, 0); };
    QList<TimeRange> ranges;
    ranges.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const QDateTime& local = localStarts[i];
        const QDateTime start = local.isValid() ? local.toUTC() : QDateTime();
        // The shortcut needs consecutive dates that both open at midnight. The last day, a gap
        // such as Friday followed by Monday, or a day whose midnight is skipped goes through
        // `addingDays` below.
        if (i + 1 < count && isMidnight(local) && isMidnight(localStarts[i + 1]) && localStarts[i + 1].date() == local.date().addDays(1)) {
            ranges.append({ start, localStarts[i + 1].toUTC() });
            continue;
        }
        ranges.append({ start, calendar.addingDays(1, start).value_or(start.addSecs(kLayoutDaySeconds)) });
    }
    return ranges;
}

QList<QDateTime> CalendarLayout::weekDays(const QDateTime& date, int count, const CalendarHelper& calendar)
{
    QList<QDateTime> days;
    const auto week = calendar.weekInterval(date);
    if (week) {
        const QDate first = calendar.localDay(week->start);
        // Stepping dates instead of adding 86,400 seconds keeps each entry at its own day's start
        // when a day lasts 23 or 25 hours. A day the calendar can't give is left out, so the list
        // can be shorter than seven.
        for (int offset = 0; offset < 7; ++offset) {
            if (const auto day = calendar.startOfDay(first.addDays(offset)))
                days.append(*day);
        }
    } else {
        // Without a week interval the days run from the day of `date` itself, not from the
        // calendar's first weekday.
        const QDateTime start = calendar.startOfDay(date);
        const QDateTime end = start.addSecs(kLayoutWeekSeconds);
        for (int offset = 0; offset < 7; ++offset) {
            const auto day = calendar.addingDays(offset, start);
            if (day && *day < end)
                days.append(*day);
        }
    }
    // Days are dropped by weekday, not by position: a week from Sunday loses its first and last
    // entries, a week from Monday its last two. Any count other than 5 keeps the full week.
    if (count == 5) {
        days.removeIf([&](const QDateTime& day) {
            const Weekday weekday = calendar.weekday(day);
            return weekday == Weekday::sunday || weekday == Weekday::saturday;
        });
    }
    return days;
}

QList<QList<CalendarLayout::MonthCell>> CalendarLayout::monthGrid(const QDateTime& date, const CalendarHelper& calendar)
{
    const auto month = calendar.monthInterval(date);
    if (!month)
        return {};
    const auto week = calendar.weekInterval(month->start);
    // Starting on the week's first day puts at most 6 days before the month, so even a 31-day
    // month needs no more than 37 of the 42 cells.
    const QDate first = calendar.localDay(week ? week->start : month->start);
    QList<MonthCell> cells;
    cells.reserve(kGridCells);
    for (int offset = 0; offset < kGridCells; ++offset) {
        const auto day = calendar.startOfDay(first.addDays(offset));
        // One missing day gives up the whole grid, because the rows below are cut by position and
        // a gap would shift later days under the wrong weekday.
        if (!day)
            return {};
        cells.append({ *day, calendar.isSameMonth(*day, date) });
    }
    QList<QList<MonthCell>> rows;
    for (int row = 0; row < 6; ++row)
        rows.append(cells.mid(row * 7, 7));
    return rows;
}

QDateTime CalendarLayout::snapped(const QDateTime& date, int minutes, const CalendarHelper& calendar)
{
    if (minutes < 1 || !date.isValid())
        return date;
    const QDateTime origin = calendar.startOfDay(date);
    if (!origin.isValid())
        return date;
    const double step = double(minutes) * 60.0;
    const double offset = double(origin.msecsTo(date)) / 1000.0;
    // With 15-minute steps, 10:07:30 on a day without a clock change is 36,450 s after midnight,
    // or 40.5 steps, which rounds to 41 and gives 10:15. Likewise 23:55 rounds up to the next
    // day's midnight.
    const double steps = std::round(offset / step); // halves away from zero
    return origin.addMSecs(static_cast<qint64>(std::llround(steps * step * 1000.0)));
}

namespace {

// The wall-clock midnight that opens the column of `dayStart`: its top. A
// day whose midnight a change skips starts lower, at its first instant.
qint64 columnOrigin(const QDateTime& dayStart, const CalendarHelper& calendar)
{
    constexpr qint64 msPerDay = kLayoutDaySeconds * 1000;
    const qint64 wall = calendar.wallClockMSecs(dayStart);
    // The remainder is made non-negative first, since `%` keeps the sign of a reading before 1970.
    // For -3,600,000 it becomes 82,800,000, and the result is -86,400,000, the midnight before
    // rather than the one after.
    return wall - ((wall % msPerDay) + msPerDay) % msPerDay;
}

} // namespace

double CalendarLayout::y(const QDateTime& instant, const QDateTime& dayStart, double hourHeight, const CalendarHelper& calendar)
{
    if (!instant.isValid() || !dayStart.isValid())
        return 0;
    // At 40 units an hour, 9:30 stands at 380. The result isn't clamped: an instant before the
    // column's midnight is negative, and one on a later day lies below 24 hours' height.
    return double(calendar.wallClockMSecs(instant) - columnOrigin(dayStart, calendar)) / 3600000.0 * hourHeight;
}

QDateTime CalendarLayout::time(double y, const QDateTime& dayStart, double hourHeight, const CalendarHelper& calendar)
{
    // This also keeps the division below from dividing by zero.
    if (hourHeight <= 0 || !dayStart.isValid())
        return dayStart;
    const qint64 offset = static_cast<qint64>(std::llround(y / hourHeight * 3600000.0));
    // The offset is wall-clock time from the column's midnight; only if the calendar can't resolve
    // that reading does it count as elapsed time from `dayStart`.
    return calendar.atWallClock(columnOrigin(dayStart, calendar) + offset).value_or(dayStart.addMSecs(offset));
}

CalendarLayout::Extent CalendarLayout::extent(
    const QDateTime& start, const QDateTime& end, const QDateTime& dayStart, double hourHeight, const CalendarHelper& calendar)
{
    const double top = y(start, dayStart, hourHeight, calendar);
    double bottom = y(end, dayStart, hourHeight, calendar);
    // From the first 1:45 to the repeated 1:15 is 30 minutes, yet the end reads earlier; at 40
    // units an hour the bottom becomes top + 20. An item whose end truly precedes its start keeps
    // its inverted extent.
    if (bottom < top && start.isValid() && end.isValid() && start <= end)
        bottom = top + double(start.msecsTo(end)) / 3600000.0 * hourHeight;
    return { top, bottom };
}

QDateTime CalendarLayout::nextDay(const QDateTime& dayStart, const CalendarHelper& calendar)
{
    return calendar.addingDays(1, dayStart).value_or(dayStart.addSecs(86400));
}

CalendarLayout::TimeRange CalendarLayout::moved(
    const QDateTime& start, const QDateTime& end, double deltaSeconds, int snapMinutes, const CalendarHelper& calendar)
{
    const qint64 duration = start.msecsTo(end);
    // Only the start is snapped. An item from 9:05 to 9:50 dragged by 420 s reaches 9:12, snaps to
    // 9:15 and ends at 10:00.
    const QDateTime newStart = snapped(start.addMSecs(static_cast<qint64>(std::llround(deltaSeconds * 1000.0))), snapMinutes, calendar);
    return { newStart, newStart.addMSecs(duration) };
}

QDateTime CalendarLayout::resized(
    const QDateTime& start, const QDateTime& rawEnd, int snapMinutes, int minimumMinutes, const CalendarHelper& calendar)
{
    const QDateTime end = snapped(rawEnd, snapMinutes, calendar);
    // The minimum wins over the step, so the result can lie off it: with a start of 9:05, 15 for
    // both values and a raw end of 9:10, the snapped 9:15 gives way to 9:20.
    const QDateTime floor = start.addSecs(qint64(minimumMinutes) * 60);
    return end > floor ? end : floor;
}

QDateTime CalendarLayout::resizedStart(
    const QDateTime& rawStart, const QDateTime& end, int snapMinutes, int minimumMinutes, const CalendarHelper& calendar)
{
    const QDateTime start = snapped(rawStart, snapMinutes, calendar);
    const QDateTime ceiling = end.addSecs(-qint64(minimumMinutes) * 60);
    return start < ceiling ? start : ceiling;
}

CalendarLayout::TimeRange CalendarLayout::shifted(const QDateTime& start, const QDateTime& end, int days, const CalendarHelper& calendar)
{
    if (days == 0)
        return { start, end };
    const auto newStart = calendar.addingDays(days, start);
    if (!newStart)
        return { start, end };
    // The length is elapsed time, so the end's clock reading may change: 22:00 to 6:00 moved onto
    // a night that skips an hour ends at 7:00.
    return { *newStart, newStart->addMSecs(start.msecsTo(end)) };
}

CalendarHelper CalendarLayout::calendar(const CalendarHelper& calendar, qint64 firstWeekdayPreference)
{
    if (firstWeekdayPreference < 1 || firstWeekdayPreference > 7)
        return calendar;
    return calendar.withFirstWeekday(static_cast<Weekday>(firstWeekdayPreference));
}

CalendarLayout::Hours CalendarLayout::workingHours(int startHour, int endHour)
{
    const int start = std::clamp(startHour, 0, 23);
    // Holding the start to 23 first keeps the lower bound at 24 or less, as `std::clamp` requires.
    // Hours 9 and 9 give 9 to 10; 30 and 5 give 23 to 24.
    return { start, std::clamp(endHour, start + 1, 24) };
}

size_t qHash(const CalendarLayout::ColumnPosition& value, size_t seed)
{
    // Hashes the same fields that equality compares, so equal positions hash alike; a field added
    // to the struct belongs here too.
    return qHashMulti(seed, value.column, value.columnCount);
}

size_t qHash(const CalendarLayout::MonthCell& value, size_t seed)
{
    return qHashMulti(seed, value.date, value.isInCurrentMonth);
}

} // namespace vantle

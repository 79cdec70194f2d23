/*
 * Turns reminders into spans of start and due, and spans into places in a day's column, leaving
 * the conversion between wall clock and height to CalendarLayout. The span of a reminder feeds
 * both the choice of the first hour shown and the packing into side-by-side columns, whose result
 * blockFrame then takes as a position. New slots and moved blocks are held to 23:59 of their day
 * by the same lastMinute. Everything is computed from the arguments, with no state kept between
 * calls.
 */
#include "FeatureUI/RemindersCalendar/ReminderGrid.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/Agenda/CalendarLayout.h"

#include <algorithm>

namespace vantle {

double ReminderGrid::y(const QDateTime& date, const QDateTime& dayStart, double hourHeight, const CalendarHelper& calendar)
{
    return CalendarLayout::y(date, dayStart, hourHeight, calendar);
}

QDateTime ReminderGrid::time(double y, const QDateTime& dayStart, double hourHeight, const CalendarHelper& calendar)
{
    return CalendarLayout::time(y, dayStart, hourHeight, calendar);
}

QDateTime ReminderGrid::lastMinute(const QDateTime& day, const CalendarHelper& calendar)
{
    return calendar.addingDays(1, day).value_or(day).addSecs(-60);
}

QDateTime ReminderGrid::snapped(const QDateTime& time, const CalendarHelper& calendar)
{
    return CalendarLayout::snapped(time, kSnapMinutes, calendar);
}

ReminderGrid::Span ReminderGrid::slot(const QDateTime& start, int minutes, const CalendarHelper& calendar)
{
    const QDateTime end = start.addSecs(qint64(minutes) * 60);
    // The end is cut first and the start fitted to it afterwards. An hour from 23:50 is cut to
    // 23:59 and so starts at 23:44; five minutes from 10:00 end at 10:05 and start at 09:50.
    const QDateTime due = std::min(end, lastMinute(calendar.startOfDay(start), calendar));
    const QDateTime earliest = due.addSecs(-qint64(kShortestSlotMinutes) * 60);
    return { std::min(earliest, start), due };
}

std::optional<ReminderGrid::Span> ReminderGrid::span(const Reminder& reminder, const CalendarHelper& calendar)
{
    const QDateTime* due = reminder.due ? reminder.due->asDateTime() : nullptr;
    if (!due)
        return std::nullopt;
    if (const std::optional<Reminder::TimeSpan> own = reminder.timeSpan(calendar))
        return Span { own->start, own->end };
    return Span { due->addSecs(-kUntimedStartSeconds), *due };
}

int ReminderGrid::initialHour(
    int workdayStartHour, const QList<QDateTime>& days, const QList<QList<Reminder>>& remindersOfDays, const CalendarHelper& calendar)
{
    int hour = std::clamp(workdayStartHour, 0, 23);
    // Stops at the shorter list, so a day without a matching list of reminders is passed over.
    for (qsizetype index = 0; index < days.size() && index < remindersOfDays.size(); ++index) {
        const QDateTime dayStart = calendar.startOfDay(days[index]);
        for (const Reminder& reminder : remindersOfDays[index]) {
            // Without the cut to the day's start, a due at 00:10 with no span of its own would
            // count from 23:40 the evening before, hour 23, and the grid would open below the
            // block. Cut, it counts as hour 0.
            if (const std::optional<Span> found = span(reminder, calendar))
                hour = std::min(hour, calendar.toLocal(std::max(dayStart, found->start)).time().hour());
        }
    }
    return hour;
}

QString ReminderGrid::hourLabel(int hour, const CalendarHelper& calendar)
{
    return DateText::hourOfDay(hour, calendar);
}

QHash<QString, CalendarLayout::ColumnPosition> ReminderGrid::packing(
    const QList<Reminder>& reminders, const QDateTime& dayStart, const QDateTime& dayEnd, const CalendarHelper& calendar)
{
    QList<CalendarLayout::Interval<QString>> intervals;
    for (const Reminder& reminder : reminders) {
        // Cut to the day so that the part of a span outside this column cannot make two blocks
        // share its width.
        if (const std::optional<Span> found = span(reminder, calendar))
            intervals.append({ reminder.id.calendarItemIdentifier, std::max(dayStart, found->start), std::min(dayEnd, found->due) });
    }
    return CalendarLayout::columnsOnWallClock(intervals, calendar);
}

ReminderGrid::BlockFrame ReminderGrid::blockFrame(const Span& shown, const QDateTime& dayStart, const QDateTime& dayEnd, double hourHeight,
    double columnWidth, CalendarLayout::ColumnPosition position, double space1, const CalendarHelper& calendar)
{
    const auto [top, bottom]
        = CalendarLayout::extent(std::max(shown.start, dayStart), std::min(shown.due, dayEnd), dayStart, hourHeight, calendar);
    const double height = std::max(bottom - top, minBlockHeight(hourHeight));
    // At least one column, so a default or zero count cannot divide by zero. In a column 200 wide
    // with two columns and a step of 4, each share is 100 and each block 96; the block in column 1
    // is centred on 150 and starts at x 102.
    const double slotWidth = columnWidth / std::max(1, position.columnCount);
    const double width = std::max(slotWidth - space1, 0.0);
    const double centre = (position.column + 0.5) * slotWidth;
    return { centre - width / 2, top, width, height, hourHeight * 0.6 > height };
}

ReminderGrid::Span ReminderGrid::doubleClickSlot(double y, const QDateTime& dayStart, double hourHeight, const CalendarHelper& calendar)
{
    // A time snapped up to the next midnight belongs to the next day, and slot takes its 23:59
    // limit from that day, so the result is 00:00 to 01:00 there.
    return slot(snapped(time(y, dayStart, hourHeight, calendar), calendar), kDoubleClickMinutes, calendar);
}

QList<Reminder> ReminderGrid::timedReminders(const QList<Reminder>& reminders)
{
    QList<Reminder> timed;
    for (const Reminder& reminder : reminders) {
        if (reminder.due && reminder.due->hasTime())
            timed.append(reminder);
    }
    return timed;
}

ReminderGrid::Span ReminderGrid::moveLanding(
    const Span& current, const QDateTime& homeDay, const QDateTime& dayStart, const CalendarHelper& calendar)
{
    Span moved = current;
    // When the two days are the same or cannot be counted, the block is not shifted, but the
    // limits below still apply.
    const std::optional<qint64> days = calendar.daysBetween(homeDay, dayStart);
    if (days && *days != 0) {
        // Counted in calendar days, so the time of day holds across a clock change.
        if (const std::optional<QDateTime> start = calendar.addingDays(*days, current.start)) {
            moved.start = *start;
            // The due is set from the elapsed length rather than shifted by itself, so the
            // duration stays the same.
            moved.due = start->addMSecs(current.start.msecsTo(current.due));
        }
    }
    const QDateTime last = lastMinute(dayStart, calendar);
    // Measured before either limit moves an end, and capped at the day's own length, so a block
    // pushed to 00:00 cannot then run past 23:59.
    const qint64 length = std::min(dayStart.msecsTo(last), moved.start.msecsTo(moved.due));
    // A block of Monday pulled up to Sunday 23:30 until Monday 00:15 and dropped on Wednesday is
    // first shifted to Tuesday 23:30, then set to Wednesday 00:00 until 00:45.
    if (moved.start < dayStart) {
        moved.start = dayStart;
        moved.due = dayStart.addMSecs(length);
    }
    // A span of 23:30 to 00:30 becomes 22:59 to 23:59.
    if (moved.due > last) {
        moved.due = last;
        moved.start = last.addMSecs(-length);
    }
    return moved;
}

} // namespace vantle

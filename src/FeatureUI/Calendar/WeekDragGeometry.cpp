/*
 * Turns pointer positions and distances into DragOperation values, and shown times into a block's
 * rectangle. moved() and barMoved() first ask whether the pointer lies over the other section
 * (allDayConversion(), timedConversion()); without a conversion they work out a day offset
 * instead. resized() leaves the day alone and changes one edge. Each step starts from the event's
 * own times plus the distance since pick-up, so rounding from one step does not build up in the
 * next. Nothing is kept between calls.
 */
#include "FeatureUI/Calendar/WeekDragGeometry.h"

#include <algorithm>
#include <cmath>

namespace vantle {

QDateTime WeekDragGeometry::snapped(const QDateTime& instant, const CalendarHelper& calendar)
{
    return CalendarLayout::snapped(instant, kSnapMinutes, calendar);
}

int WeekDragGeometry::dayOffset(
    double translation, double dayWidth, const QDateTime& from, const QList<QDateTime>& days, const CalendarHelper& calendar)
{
    // Written as a negated test so that a NaN width is turned away together with zero and negative
    // ones.
    if (!(dayWidth > 0) || days.isEmpty())
        return 0;
    const auto found = std::find_if(days.begin(), days.end(), [&](const QDateTime& day) { return calendar.isSameDay(day, from); });
    // A day that is not shown has no index to measure from, so the drag stays in its column.
    if (found == days.end())
        return 0;
    const int index = static_cast<int>(found - days.begin());
    const int count = static_cast<int>(days.size());
    const auto whole = static_cast<int>(std::round(translation / dayWidth));
    // With seven days and a pick-up in column 5, a distance of 3.4 widths rounds to 3, but the
    // range is -5 to 1, so the result is 1: the last day shown.
    return std::clamp(whole, -index, count - 1 - index);
}

int WeekDragGeometry::column(double x, const QRectF& rect, int count)
{
    const double width = rect.width() / std::max(count, 1);
    if (!(width > 0))
        return 0;
    // floor() sends a point left of the rectangle to a negative column, which the clamp brings
    // back to 0. A point exactly on the right edge divides to `count` (700 / 100 = 7 of seven
    // columns) and is clamped to 6.
    const auto column = static_cast<int>(std::floor((x - rect.left()) / width));
    return std::clamp(column, 0, std::max(count, 1) - 1);
}

std::optional<DragOperation::Conversion> WeekDragGeometry::allDayConversion(
    const QPointF& point, const SectionFrames& frames, int dayCount, const Metrics& metrics)
{
    // Before the first layout the lanes are an empty rectangle, which contains no point, so
    // nothing converts.
    if (dayCount <= 0 || !frames.allDay.contains(point))
        return std::nullopt;
    const int index = column(point.x(), frames.allDay, dayCount);
    const double dayWidth = frames.allDay.width() / dayCount;
    const QRectF frame(frames.allDay.left() + index * dayWidth, frames.allDay.top() + metrics.space1,
        std::max(0.0, dayWidth - metrics.space1), metrics.capsuleHeight);
    return DragOperation::Conversion { DragOperation::Conversion::AllDay { index }, frame };
}

std::optional<DragOperation::Conversion> WeekDragGeometry::timedConversion(const QPointF& point, double durationSeconds,
    const SectionFrames& frames, const QList<QDateTime>& days, const CalendarHelper& calendar, const Metrics& metrics)
{
    // The test uses the visible part of the timeline, while column and time below are measured in
    // the full-height columns. A point over hours that are scrolled away, say behind the lanes,
    // therefore does not convert.
    if (days.isEmpty() || !frames.gridViewport.contains(point))
        return std::nullopt;
    const int count = static_cast<int>(days.size());
    const int index = column(point.x(), frames.gridColumns, count);
    const QDateTime dayStart = calendar.startOfDay(days[index]);
    const QDateTime next = CalendarLayout::nextDay(dayStart, calendar);
    const QDateTime t
        = snapped(CalendarLayout::time(point.y() - frames.gridColumns.top(), dayStart, metrics.hourHeight, calendar), calendar);
    // On a 24-hour day, an hour dropped at 23:30 is pulled back to 23:00 and ends at midnight.
    // Thirty hours would have to start at 18:00 the day before, so the next step raises the start
    // to the day's own.
    const auto duration = static_cast<qint64>(std::llround(durationSeconds * 1000.0));
    // Ends by midnight when it can; longer than the day, it starts at the day's start.
    QDateTime start = std::min(t, next.addMSecs(-duration));
    start = std::max(start, dayStart);
    const QDateTime end = start.addMSecs(duration);
    const double columnWidth = frames.gridColumns.width() / count;
    const CalendarLayout::Extent drawn = CalendarLayout::extent(start, end, dayStart, metrics.hourHeight, calendar);
    // gridColumns moves with the scroll position, so adding its top puts the frame in the week
    // view's coordinates. The height is held at space3 or more, which keeps a very short event
    // visible.
    const QRectF frame(frames.gridColumns.left() + index * columnWidth, frames.gridColumns.top() + drawn.top,
        std::max(0.0, columnWidth - metrics.space1), std::max(drawn.bottom - drawn.top, metrics.space3));
    return DragOperation::Conversion { DragOperation::Conversion::Timed { index, start, end }, frame };
}

DragOperation WeekDragGeometry::moved(const CalendarEvent& event, const QDateTime& dayStart, double dayWidth, const QPointF& translation,
    const QPointF& location, bool duplicate, const SectionFrames& frames, const QList<QDateTime>& days, const CalendarHelper& calendar,
    const Metrics& metrics)
{
    DragOperation operation;
    operation.eventID = event.id;
    operation.kind = DragOperation::Kind::move;
    operation.sourceDayStart = dayStart;
    operation.isDuplicate = duplicate;
    operation.originalStart = event.start;
    operation.originalEnd = event.end;
    // Decided before any time is computed: over the lanes the vertical distance means nothing for
    // the hour, so the function returns with the original times and no day offset.
    operation.conversion = allDayConversion(location, frames, static_cast<int>(days.size()), metrics);
    if (operation.conversion) {
        // Over the lanes the block stays at its own times; the preview shows the bar.
        operation.currentStart = event.start;
        operation.currentEnd = event.end;
        return operation;
    }
    // The block follows the pointer on the wall clock of the column it was
    // picked up in: dropped at a label, it starts at that label's time.
    const double top = CalendarLayout::y(event.start, dayStart, metrics.hourHeight, calendar);
    operation.currentStart = snapped(CalendarLayout::time(top + translation.y(), dayStart, metrics.hourHeight, calendar), calendar);
    // Only the start is snapped; the end follows at the original length. An event of 50 minutes
    // stays at 50, even if its end then falls between two quarter hours.
    operation.currentEnd = operation.currentStart.addMSecs(event.start.msecsTo(event.end));
    // The offset is kept apart from the times, which stay on the pick-up day. Whoever reads the
    // operation has to add the days, as the view model does with a sideways shift.
    operation.dayOffset = dayOffset(translation.x(), dayWidth, dayStart, days, calendar);
    return operation;
}

DragOperation WeekDragGeometry::resized(const CalendarEvent& event, bool topEdge, const QDateTime& dayStart, double translationY,
    const CalendarHelper& calendar, double hourHeight)
{
    DragOperation operation;
    operation.eventID = event.id;
    operation.kind = DragOperation::Kind::resize;
    operation.sourceDayStart = dayStart;
    operation.originalStart = event.start;
    operation.originalEnd = event.end;
    operation.currentStart = event.start;
    operation.currentEnd = event.end;
    // The dragged edge is turned into a position, moved, and turned back into a time; the opposite
    // edge is handed over as the fixed end against which the minimum length is held.
    if (topEdge) {
        const QDateTime raw = CalendarLayout::time(
            CalendarLayout::y(event.start, dayStart, hourHeight, calendar) + translationY, dayStart, hourHeight, calendar);
        operation.currentStart = CalendarLayout::resizedStart(raw, event.end, kSnapMinutes, kMinimumMinutes, calendar);
    } else {
        const QDateTime raw = CalendarLayout::time(
            CalendarLayout::y(event.end, dayStart, hourHeight, calendar) + translationY, dayStart, hourHeight, calendar);
        operation.currentEnd = CalendarLayout::resized(event.start, raw, kSnapMinutes, kMinimumMinutes, calendar);
    }
    return operation;
}

DragOperation WeekDragGeometry::barMoved(const CalendarEvent& event, int firstColumn, const QPointF& startLocation, const QPointF& location,
    double durationSeconds, bool duplicate, const SectionFrames& frames, const QList<QDateTime>& days, const CalendarHelper& calendar,
    const Metrics& metrics)
{
    DragOperation operation;
    operation.eventID = event.id;
    operation.kind = DragOperation::Kind::move;
    operation.currentStart = event.start;
    operation.currentEnd = event.end;
    operation.isDuplicate = duplicate;
    operation.originalStart = event.start;
    operation.originalEnd = event.end;
    operation.conversion = timedConversion(location, durationSeconds, frames, days, calendar, metrics);
    const int count = static_cast<int>(days.size());
    // Counted between columns, not from a distance: a bar gripped in column 2 and now in column 4
    // moves by 2 days, wherever in the column the pointer is and whichever day the bar begins on.
    if (!operation.conversion)
        operation.dayOffset = column(location.x(), frames.allDay, count) - column(startLocation.x(), frames.allDay, count);
    // The bar's first column may be out of range; sourceDayStart then keeps its default value.
    if (firstColumn >= 0 && firstColumn < days.size())
        operation.sourceDayStart = calendar.startOfDay(days[firstColumn]);
    return operation;
}

WeekDragGeometry::BlockFrame WeekDragGeometry::blockFrame(const QDateTime& shownStart, const QDateTime& shownEnd, const QDateTime& dayStart,
    const QDateTime& dayEnd, CalendarLayout::ColumnPosition position, double dayWidth, double dayShift, const Metrics& metrics,
    const CalendarHelper& calendar)
{
    // An event from 22:00 to 02:00 is drawn from 22:00 to midnight in the first day's column and
    // from midnight to 02:00 in the next.
    const QDateTime visibleStart = std::max(shownStart, dayStart);
    const QDateTime visibleEnd = std::min(shownEnd, dayEnd);
    const auto [top, bottom] = CalendarLayout::extent(visibleStart, visibleEnd, dayStart, metrics.hourHeight, calendar);
    const int count = std::max(position.columnCount, 1);
    const double columnWidth = dayWidth / count;
    BlockFrame frame;
    frame.y = top;
    frame.height = std::max(bottom - top, metrics.space3);
    frame.width = std::max(0.0, columnWidth - metrics.space1);
    // The centre, not the left edge: in a day 100 wide with two columns, column 1 is centred at 1
    // * 50 + 25 = 75, before any shift from a drag.
    frame.x = position.column * columnWidth + columnWidth / 2 + dayShift;
    return frame;
}

} // namespace vantle

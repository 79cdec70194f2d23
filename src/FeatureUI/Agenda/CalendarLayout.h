#pragma once

#include "CoreModels/CalendarHelper.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace vantle {

// The layout mathematics of every calendar view: overlapping timed items
// packed into side-by-side columns, bars over a row of day columns, the days
// of a week, the six-week grid of a month, snapping and moving times for
// drags, the first-weekday rule and working hours. Pure functions: the
// calendar (zone, first weekday) is always an argument, nothing reads the
// clock, the preferences or a model. Any thread.
class CalendarLayout
{
public:
    CalendarLayout() = delete;

    // One item in time; `start` after `end` is not refused.
    template<class ID> struct Interval {
        ID id;
        QDateTime start;
        QDateTime end;
        friend bool operator==(const Interval&, const Interval&) = default;
    };

    // The item's column among the overlapping items of its cluster, and the
    // number of columns the cluster needs (at least 1).
    struct ColumnPosition {
        int column = 0;
        int columnCount = 1;
        friend bool operator==(const ColumnPosition&, const ColumnPosition&) = default;
    };

    // A bar over day columns `firstColumn` to `lastColumn` (indexes into the
    // days given) in `row`; bars of one row never share a column.
    template<class ID> struct DaySpan {
        ID id;
        int firstColumn = 0;
        int lastColumn = 0;
        int row = 0;
        friend bool operator==(const DaySpan&, const DaySpan&) = default;
    };

    struct MonthCell {
        QDateTime date; // the start of the day
        bool isInCurrentMonth = false;
        friend bool operator==(const MonthCell&, const MonthCell&) = default;
    };

    struct TimeRange {
        QDateTime start;
        QDateTime end;
        friend bool operator==(const TimeRange&, const TimeRange&) = default;
    };

    struct Hours {
        int start = 0;
        int end = 0;
        friend bool operator==(const Hours&, const Hours&) = default;
    };

    // Sorted by start, then end (stable); a cluster lasts while items overlap
    // its latest end; each item takes the lowest column free at its start
    // (free when the column's last item ended at or before it). With shared
    // ids the item later in that order decides.
    template<class ID> [[nodiscard]] static QHash<ID, ColumnPosition> columns(const QList<Interval<ID>>& intervals);

    // Bars for the items touching the days (start < day end and end > day
    // start, so an item ending at midnight stays off the next day), longer
    // bars first, each in the lowest row free from its first column on.
    // Ordered by row, then first column.
    template<class ID>
    [[nodiscard]] static QList<DaySpan<ID>> daySpans(
        const QList<Interval<ID>>& intervals, const QList<QDateTime>& days, const CalendarHelper& calendar);

    // The day starts of the week holding `date` from the calendar's first
    // weekday: seven, or with `count` 5 only those that are not Saturday or Sunday.
    [[nodiscard]] static QList<QDateTime> weekDays(const QDateTime& date, int count, const CalendarHelper& calendar);

    // Six rows of seven days from the week holding the month's first day;
    // no rows when the calendar cannot give all 42 days.
    [[nodiscard]] static QList<QList<MonthCell>> monthGrid(const QDateTime& date, const CalendarHelper& calendar);

    // The nearest step of `minutes` counted from the day's midnight (halves
    // go later); a step below one minute returns the date.
    [[nodiscard]] static QDateTime snapped(const QDateTime& date, int minutes, const CalendarHelper& calendar);
    // Moved by the seconds and snapped; the duration stays exact.
    [[nodiscard]] static TimeRange moved(
        const QDateTime& start, const QDateTime& end, double deltaSeconds, int snapMinutes, const CalendarHelper& calendar);
    // The snapped end, at least `minimumMinutes` after the start.
    [[nodiscard]] static QDateTime resized(
        const QDateTime& start, const QDateTime& rawEnd, int snapMinutes, int minimumMinutes, const CalendarHelper& calendar);
    // The snapped start, at least `minimumMinutes` before the end.
    [[nodiscard]] static QDateTime resizedStart(
        const QDateTime& rawStart, const QDateTime& end, int snapMinutes, int minimumMinutes, const CalendarHelper& calendar);
    // Whole calendar days later (the start keeps its time of day), the
    // duration in seconds kept; unchanged when the calendar cannot move it.
    [[nodiscard]] static TimeRange shifted(const QDateTime& start, const QDateTime& end, int days, const CalendarHelper& calendar);

    // The calendar with the preferred first weekday (1 = Sunday … 7 =
    // Saturday); any other value keeps the calendar's own.
    [[nodiscard]] static CalendarHelper calendar(const CalendarHelper& calendar, qint64 firstWeekdayPreference);

    // The start clamped to 0…23, the end to start + 1…24.
    [[nodiscard]] static Hours workingHours(int startHour, int endHour);

private:
    [[nodiscard]] static QList<TimeRange> dayRanges(const QList<QDateTime>& days, const CalendarHelper& calendar);
    // A time as a number that orders as QDateTime does (an invalid time
    // before every valid one), so the layouts compare each time as an
    // integer rather than as a date-time again and again.
    [[nodiscard]] static qint64 orderKey(const QDateTime& time)
    {
        return time.isValid() ? time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    }
};

template<class ID> QHash<ID, CalendarLayout::ColumnPosition> CalendarLayout::columns(const QList<Interval<ID>>& intervals)
{
    QHash<ID, ColumnPosition> result;
    if (intervals.isEmpty())
        return result;
    const qsizetype count = intervals.size();
    QList<qint64> starts(count);
    QList<qint64> ends(count);
    for (qsizetype i = 0; i < count; ++i) {
        starts[i] = orderKey(intervals[i].start);
        ends[i] = orderKey(intervals[i].end);
    }
    QList<qsizetype> order(count);
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (starts[a] != starts[b])
            return starts[a] < starts[b];
        return ends[a] < ends[b];
    });

    // Positions by index; the table is filled once at the end, in the order
    // the items were placed (a repeated ID keeps its last placement).
    // A cluster is a run of the sorted order, from `clusterBegin` on.
    QList<ColumnPosition> positions(count);
    qsizetype clusterBegin = 0;
    QList<qint64> columnEnds;
    std::optional<qint64> clusterEnd;
    const auto close = [&](qsizetype clusterEndIndex) {
        const int columnCount = static_cast<int>(columnEnds.size());
        for (qsizetype k = clusterBegin; k < clusterEndIndex; ++k)
            positions[order[k]].columnCount = columnCount;
        clusterBegin = clusterEndIndex;
        columnEnds.clear();
        clusterEnd.reset();
    };
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype index = order[k];
        if (clusterEnd && starts[index] >= *clusterEnd)
            close(k);
        int column = -1;
        for (int c = 0; c < columnEnds.size(); ++c) {
            if (columnEnds[c] <= starts[index]) {
                column = c;
                break;
            }
        }
        if (column < 0) {
            column = static_cast<int>(columnEnds.size());
            columnEnds.append(ends[index]);
        } else {
            columnEnds[column] = ends[index];
        }
        positions[index] = ColumnPosition { column, 1 };
        clusterEnd = clusterEnd ? std::max(*clusterEnd, ends[index]) : ends[index];
    }
    close(count);
    result.reserve(count);
    for (const qsizetype index : std::as_const(order))
        result.insert(intervals[index].id, positions[index]);
    return result;
}

template<class ID>
QList<CalendarLayout::DaySpan<ID>> CalendarLayout::daySpans(
    const QList<Interval<ID>>& intervals, const QList<QDateTime>& days, const CalendarHelper& calendar)
{
    QList<std::pair<qint64, qint64>> ranges;
    for (const TimeRange& range : dayRanges(days, calendar))
        ranges.append({ orderKey(range.start), orderKey(range.end) });
    struct Placed {
        qsizetype index;
        int first;
        int last;
    };
    QList<Placed> placed;
    placed.reserve(intervals.size());
    for (qsizetype index = 0; index < intervals.size(); ++index) {
        const qint64 start = orderKey(intervals[index].start);
        const qint64 end = orderKey(intervals[index].end);
        int first = -1;
        int last = -1;
        for (int column = 0; column < ranges.size(); ++column) {
            if (start < ranges[column].second && end > ranges[column].first) {
                if (first < 0)
                    first = column;
                last = column;
            }
        }
        if (first >= 0)
            placed.append({ index, first, last });
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return (a.last - a.first) > (b.last - b.first);
    });

    // Rows are found and ordered on plain numbers; each span, with its ID,
    // is made once in its final place.
    struct Rowed {
        Placed item;
        int row;
    };
    QList<int> rowEnds;
    QList<Rowed> rowed;
    rowed.reserve(placed.size());
    for (const Placed& item : std::as_const(placed)) {
        int row = -1;
        for (int r = 0; r < rowEnds.size(); ++r) {
            if (rowEnds[r] < item.first) {
                row = r;
                break;
            }
        }
        if (row < 0) {
            row = static_cast<int>(rowEnds.size());
            rowEnds.append(-1);
        }
        rowEnds[row] = item.last;
        rowed.append({ item, row });
    }
    std::stable_sort(rowed.begin(), rowed.end(), [](const Rowed& a, const Rowed& b) {
        if (a.row != b.row)
            return a.row < b.row;
        return a.item.first < b.item.first;
    });
    QList<DaySpan<ID>> spans;
    spans.reserve(rowed.size());
    for (const Rowed& span : std::as_const(rowed))
        spans.append(DaySpan<ID> { intervals[span.item.index].id, span.item.first, span.item.last, span.row });
    return spans;
}

[[nodiscard]] size_t qHash(const CalendarLayout::ColumnPosition& value, size_t seed = 0);
[[nodiscard]] size_t qHash(const CalendarLayout::MonthCell& value, size_t seed = 0);

template<class ID> [[nodiscard]] size_t qHash(const CalendarLayout::Interval<ID>& value, size_t seed = 0)
{
    return qHashMulti(seed, value.id, value.start, value.end);
}

template<class ID> [[nodiscard]] size_t qHash(const CalendarLayout::DaySpan<ID>& value, size_t seed = 0)
{
    return qHashMulti(seed, value.id, value.firstColumn, value.lastColumn, value.row);
}

} // namespace vantle

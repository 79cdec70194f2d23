#pragma once

#include "CoreModels/CalendarHelper.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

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
    // Vertical positions in a day column follow the wall clock, so every
    // instant stands at its hour's label whatever clock change its day
    // holds: a day keeps 24 equal hours from its midnight, the hour a
    // spring change skips holds no instant (it stays an empty band) and the
    // hour an autumn change repeats holds both of its readings.
    [[nodiscard]] static double y(const QDateTime& instant, const QDateTime& dayStart, double hourHeight, const CalendarHelper& calendar);
    // The instant at a position, read on the column's wall clock: inside a
    // skipped hour the change itself, inside a repeated hour the first
    // reading. The day's start for an hour height of zero or less.
    [[nodiscard]] static QDateTime time(double y, const QDateTime& dayStart, double hourHeight, const CalendarHelper& calendar);
    // Where an item's top and bottom stand in a day column (by `y`). An end
    // that reads earlier than its start on the wall clock (both inside a
    // repeated hour) is drawn the item's length below its start instead,
    // so such an item never shrinks out of sight.
    struct Extent {
        double top = 0;
        double bottom = 0;
        friend bool operator==(const Extent&, const Extent&) = default;
    };
    [[nodiscard]] static Extent extent(
        const QDateTime& start, const QDateTime& end, const QDateTime& dayStart, double hourHeight, const CalendarHelper& calendar);
    // Column packing of items as they are drawn (on the wall clock, by the
    // rule of `extent`): two items of a repeated hour share its band, so
    // they stand side by side rather than one over the other.
    template<class ID>
    [[nodiscard]] static QHash<ID, ColumnPosition> columnsOnWallClock(const QList<Interval<ID>>& intervals, const CalendarHelper& calendar);
    // The start of the day after `dayStart`, or `dayStart` + 24 h when the calendar cannot add one.
    [[nodiscard]] static QDateTime nextDay(const QDateTime& dayStart, const CalendarHelper& calendar);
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

    // A time as a number that orders as QDateTime does (an invalid time
    // before every valid one), so the layouts compare each time as an
    // integer rather than as a date-time again and again.
    [[nodiscard]] static qint64 orderKey(const QDateTime& time)
    {
        return time.isValid() ? time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    }

private:
    [[nodiscard]] static QList<TimeRange> dayRanges(const QList<QDateTime>& days, const CalendarHelper& calendar);
    [[nodiscard]] static QList<TimeRange> computeDayRanges(const QList<QDateTime>& days, const CalendarHelper& calendar);
    // Orders the items by `key` (0 … bucketCount − 1), keeping the order of
    // equal keys, in linear time.
    template<class T, class Key> static void stableBucketSort(std::vector<T>& items, int bucketCount, Key key);
};

template<class ID> QHash<ID, CalendarLayout::ColumnPosition> CalendarLayout::columns(const QList<Interval<ID>>& intervals)
{
    QHash<ID, ColumnPosition> result;
    if (intervals.isEmpty())
        return result;
    // The items' times as numbers beside their index, sorted by start, then
    // end, then index (the stable order, without the indirection).
    struct Keyed {
        qint64 start;
        qint64 end;
        qsizetype index;
    };
    const qsizetype count = intervals.size();
    std::vector<Keyed> order;
    order.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i)
        order.push_back({ orderKey(intervals[i].start), orderKey(intervals[i].end), i });
    std::sort(order.begin(), order.end(), [](const Keyed& a, const Keyed& b) {
        if (a.start != b.start)
            return a.start < b.start;
        if (a.end != b.end)
            return a.end < b.end;
        return a.index < b.index;
    });

    // Positions by index; the table is filled once at the end, in the order
    // the items were placed (a repeated ID keeps its last placement).
    // A cluster is a run of the sorted order, from `clusterBegin` on.
    std::vector<ColumnPosition> positions(static_cast<size_t>(count));
    size_t clusterBegin = 0;
    std::vector<qint64> columnEnds;
    std::optional<qint64> clusterEnd;
    const auto close = [&](size_t clusterEndIndex) {
        const int columnCount = static_cast<int>(columnEnds.size());
        for (size_t k = clusterBegin; k < clusterEndIndex; ++k)
            positions[size_t(order[k].index)].columnCount = columnCount;
        clusterBegin = clusterEndIndex;
        columnEnds.clear();
        clusterEnd.reset();
    };
    for (size_t k = 0; k < order.size(); ++k) {
        const Keyed& item = order[k];
        if (clusterEnd && item.start >= *clusterEnd)
            close(k);
        const auto freeColumn = std::find_if(columnEnds.begin(), columnEnds.end(), [&](qint64 end) { return end <= item.start; });
        const int column = static_cast<int>(freeColumn - columnEnds.begin());
        if (freeColumn == columnEnds.end())
            columnEnds.push_back(item.end);
        else
            *freeColumn = item.end;
        positions[size_t(item.index)] = ColumnPosition { column, 1 };
        clusterEnd = clusterEnd ? std::max(*clusterEnd, item.end) : item.end;
    }
    close(order.size());
    result.reserve(count);
    for (const Keyed& item : order)
        result.insert(intervals[item.index].id, positions[size_t(item.index)]);
    return result;
}

template<class ID>
QHash<ID, CalendarLayout::ColumnPosition> CalendarLayout::columnsOnWallClock(
    const QList<Interval<ID>>& intervals, const CalendarHelper& calendar)
{
    QList<Interval<ID>> drawn;
    drawn.reserve(intervals.size());
    for (const Interval<ID>& item : intervals) {
        if (!item.start.isValid() || !item.end.isValid()) {
            drawn.append(item);
            continue;
        }
        // Wall-clock readings written as UTC instants: only their order counts here.
        const qint64 start = calendar.wallClockMSecs(item.start);
        qint64 end = calendar.wallClockMSecs(item.end);
        if (end < start && item.start <= item.end)
            end = start + item.start.msecsTo(item.end);
        drawn.append({ item.id, QDateTime::fromMSecsSinceEpoch(start, Qt::UTC), QDateTime::fromMSecsSinceEpoch(end, Qt::UTC) });
    }
    return columns(drawn);
}

template<class ID>
QList<CalendarLayout::DaySpan<ID>> CalendarLayout::daySpans(
    const QList<Interval<ID>>& intervals, const QList<QDateTime>& days, const CalendarHelper& calendar)
{
    std::vector<std::pair<qint64, qint64>> ranges;
    for (const TimeRange& range : dayRanges(days, calendar))
        ranges.push_back({ orderKey(range.start), orderKey(range.end) });
    const int dayCount = static_cast<int>(ranges.size());
    struct Placed {
        qsizetype index;
        int first;
        int last;
        int row;
    };
    std::vector<Placed> placed;
    placed.reserve(size_t(intervals.size()));
    for (qsizetype index = 0; index < intervals.size(); ++index) {
        const qint64 start = orderKey(intervals[index].start);
        const qint64 end = orderKey(intervals[index].end);
        int first = -1;
        int last = -1;
        for (int column = 0; column < dayCount; ++column) {
            if (start < ranges[size_t(column)].second && end > ranges[size_t(column)].first) {
                if (first < 0)
                    first = column;
                last = column;
            }
        }
        if (first >= 0)
            placed.push_back({ index, first, last, 0 });
    }
    // By first column, longer bars first, otherwise as given: both keys are
    // small column numbers, so two stable bucket passes order them.
    stableBucketSort(placed, dayCount, [&](const Placed& item) { return dayCount - 1 - (item.last - item.first); });
    stableBucketSort(placed, dayCount, [](const Placed& item) { return item.first; });

    std::vector<int> rowEnds;
    for (Placed& item : placed) {
        const auto freeRow = std::find_if(rowEnds.begin(), rowEnds.end(), [&](int end) { return end < item.first; });
        item.row = static_cast<int>(freeRow - rowEnds.begin());
        if (freeRow == rowEnds.end())
            rowEnds.push_back(item.last);
        else
            *freeRow = item.last;
    }
    // By row; within a row the bars already follow their first column, as
    // they were placed in that order and never share one.
    stableBucketSort(placed, static_cast<int>(rowEnds.size()), [](const Placed& item) { return item.row; });
    QList<DaySpan<ID>> spans;
    spans.reserve(qsizetype(placed.size()));
    for (const Placed& span : placed)
        spans.append(DaySpan<ID> { intervals[span.index].id, span.first, span.last, span.row });
    return spans;
}

template<class T, class Key> void CalendarLayout::stableBucketSort(std::vector<T>& items, int bucketCount, Key key)
{
    if (items.size() < 2 || bucketCount < 2)
        return;
    std::vector<size_t> next(size_t(bucketCount) + 1, 0);
    for (const T& item : items)
        ++next[size_t(key(item)) + 1];
    for (size_t bucket = 1; bucket < next.size(); ++bucket)
        next[bucket] += next[bucket - 1];
    std::vector<T> sorted(items.size());
    for (const T& item : items)
        sorted[next[size_t(key(item))]++] = item;
    items.swap(sorted);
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

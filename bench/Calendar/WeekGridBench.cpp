/*
 * Times two parts of the week grid's work in memory, with no window: laying out a week of events,
 * and one step of dragging an event. Both benches take the same calendar settings and the same
 * generated events, counted from a fixed Monday, so the input does not depend on the day of the
 * run. They build it before the timed loop, which leaves only the layout or the drag step in the
 * measurement.
 */
#include "FeatureUI/Agenda/CalendarLayout.h"
#include "FeatureUI/Calendar/EventBlockLook.h"
#include "FeatureUI/Calendar/WeekDragController.h"
#include "FeatureUI/Calendar/WeekDragGeometry.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;

CalendarHelper weekBenchCalendar()
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
}

// Events spread over the seven days of one week, overlapping in clusters.
QList<CalendarEvent> weekBenchEvents(int count, const QDateTime& monday)
{
    QList<CalendarEvent> events;
    for (int i = 0; i < count; ++i) {
        CalendarEvent event;
        // The number keeps ids distinct, which the layout bench relies on when it looks up columns
        // by id.
        event.id.calendarItemIdentifier = QStringLiteral("bench-%1").arg(i);
        event.title = QStringLiteral("Event %1").arg(i);
        event.calendarID = QStringLiteral("cal-1");
        // Seven days by twelve half-hour starts from 08:00 make 84 slots, then they repeat, so
        // event 84 starts with event 0. Event 100 falls on Wednesday (100 % 7 = 2) at 09:00 (14 %
        // 12 = 2 half hours) and lasts 75 minutes.
        event.start = monday.addSecs(qint64(i % 7) * 86400 + 8 * 3600 + qint64(i / 7 % 12) * 1800);
        event.end = event.start.addSecs(3600 + (i % 3) * 900);
        events.append(event);
    }
    return events;
}

// The pure part of a week rebuild: per day the timed events, their overlap
// columns, each block's frame and its look, for 200 visible events.
void BM_WeekGridLayout(benchmark::State& state)
{
    const CalendarHelper calendar = weekBenchCalendar();
    const QDateTime monday = QDateTime(QDate(2026, 12, 14), QTime(0, 0), calendar.timeZone()).toUTC();
    const QList<CalendarEvent> events = weekBenchEvents(static_cast<int>(state.range(0)), monday);
    const WeekDragGeometry::Metrics metrics { 70, 4, 12, 24 };
    const std::optional<QString> hex = QStringLiteral("#3478F6");
    for (auto _ : state) {
        int blocks = 0;
        for (int day = 0; day < 7; ++day) {
            // Steps of 86400 seconds land on Berlin's midnights only because no clock change falls
            // in this week.
            const QDateTime dayStart = monday.addSecs(qint64(day) * 86400);
            const QDateTime dayEnd = dayStart.addSecs(86400);
            QList<CalendarLayout::Interval<EventID>> intervals;
            for (const CalendarEvent& event : events) {
                // The comparisons are strict, so an event ending exactly at midnight does not
                // count for the next day.
                if (event.start < dayEnd && event.end > dayStart)
                    intervals.append({ event.id, std::max(event.start, dayStart), std::min(event.end, dayEnd) });
            }
            const auto positions = CalendarLayout::columns(intervals);
            for (const auto& interval : intervals) {
                const auto frame = WeekDragGeometry::blockFrame(
                    interval.start, interval.end, dayStart, dayEnd, positions.value(interval.id), 140, 0, metrics, calendar);
                benchmark::DoNotOptimize(frame);
                ++blocks;
            }
        }
        for (const CalendarEvent& event : events)
            benchmark::DoNotOptimize(EventBlockLook::of(event, hex, EventBlockLook::Style::timeline, true, calendar));
        benchmark::DoNotOptimize(blocks);
    }
}
BENCHMARK(BM_WeekGridLayout)->Arg(200)->Unit(benchmark::kMillisecond);

// One pointer movement of a move drag: the geometry's new value and the
// controller's update (selection, cue decision, store).
void BM_WeekDragStep(benchmark::State& state)
{
    const CalendarHelper calendar = weekBenchCalendar();
    const QDateTime monday = QDateTime(QDate(2026, 12, 14), QTime(0, 0), calendar.timeZone()).toUTC();
    const QList<QDateTime> days = [&] {
        QList<QDateTime> list;
        for (int i = 0; i < 7; ++i)
            list.append(monday.addSecs(qint64(i) * 86400));
        return list;
    }();
    const CalendarEvent event = weekBenchEvents(1, monday).first();
    WeekDragController::Inputs inputs;
    inputs.calendar = [calendar] { return calendar; };
    inputs.days = [days] { return days; };
    WeekDragController controller(std::move(inputs));
    const SectionFrames frames { QRectF(60, 80, 980, 40), QRectF(0, 130, 1040, 500), QRectF(60, -430, 980, 1680) };
    const WeekDragGeometry::Metrics metrics { 70, 4, 12, 24 };
    double dy = 0;
    // Runs through 0, 3, up to 399, then 402 passes the limit and it starts again at 0.
    for (auto _ : state) {
        dy += 3;
        if (dy > 400)
            dy = 0;
        // The offset is applied to the unmoved event at every step, so it is the whole distance
        // dragged; only the controller carries state from one iteration to the next.
        controller.update(
            WeekDragGeometry::moved(event, monday, 140, QPointF(dy, dy), QPointF(300, 300 + dy), false, frames, days, calendar, metrics));
    }
}
BENCHMARK(BM_WeekDragStep)->Unit(benchmark::kMicrosecond);

} // namespace

/*
 * Times the grouping of reminders by day alone: the calendar, reminders, landings and flight are
 * built once, before the loop, and every pass hands over the same ones.
 */
#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/RemindersCalendar/RemindersByDay.h"
#include "ManyReminders.h"

#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace vantle;

namespace {

// The 2,000 reminders with a few landings pending and a card held over a day.
// Goal: one frame (16.7 ms).
void BM_RemindersByDay(benchmark::State& state)
{
    const CalendarHelper calendar(QTimeZone(QByteArrayLiteral("Europe/Berlin")), QLocale(QStringLiteral("en_US")), Weekday::monday);
    QList<Reminder> reminders = bench::manyCalendarReminders(calendar);
    RemindersByDay::Landings landings;
    // Indices 3, 403, 803, 1203 and 1603 of 2,000: five landings, all due on 1 April.
    for (int i = 3; i < reminders.size(); i += 400)
        landings.insert(reminders[i].id, DueLanding { std::nullopt, ReminderDue::date({ 2026, 4, 1 }) });
    ReminderFlight flight;
    // Index 10 is none of the landing indices, so the held card has no landing pending.
    flight.reminder = reminders[10];
    flight.hoverDay = LocalDate { 2026, 4, 2 };
    flight.hoverDue = ReminderDue::date({ 2026, 4, 2 });
    for (auto _ : state)
        benchmark::DoNotOptimize(RemindersByDay::group(reminders, calendar, landings, flight, nullptr));
}
BENCHMARK(BM_RemindersByDay)->Unit(benchmark::kMillisecond);

} // namespace

#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/RemindersCalendar/RemindersByDay.h"

#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace vantle;

namespace {

// 2,000 reminders over three months: half date-only, half timed, every
// seventh completed, a few landings pending and a card held over a day.
// Goal: one frame (16.7 ms).
void BM_RemindersByDay(benchmark::State& state)
{
    const CalendarHelper calendar(QTimeZone(QByteArrayLiteral("Europe/Berlin")), QLocale(QStringLiteral("en_US")), Weekday::monday);
    const QDateTime first = QDateTime(QDate(2026, 3, 1), QTime(0, 0), calendar.timeZone()).toUTC();
    QList<Reminder> reminders;
    RemindersByDay::Landings landings;
    for (int i = 0; i < 2000; ++i) {
        Reminder reminder;
        reminder.id = { QStringLiteral("r%1").arg(i), std::nullopt };
        reminder.title = QStringLiteral("Reminder number %1").arg(i);
        const QDateTime at = first.addSecs(qint64(i % 90) * 86400 + qint64(i % 24) * 3600);
        reminder.due = i % 2 ? ReminderDue::dateTime(at) : ReminderDue::date(LocalDate::from(at, calendar));
        reminder.isCompleted = i % 7 == 0;
        if (i % 400 == 3)
            landings.insert(reminder.id, DueLanding { std::nullopt, ReminderDue::date({ 2026, 4, 1 }) });
        reminders.append(reminder);
    }
    ReminderFlight flight;
    flight.reminder = reminders[10];
    flight.hoverDay = LocalDate { 2026, 4, 2 };
    flight.hoverDue = ReminderDue::date({ 2026, 4, 2 });
    for (auto _ : state)
        benchmark::DoNotOptimize(RemindersByDay::group(reminders, calendar, landings, flight, nullptr));
}
BENCHMARK(BM_RemindersByDay)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Times FocusTasksModel::dueToday over a fixed list of 2,000 reminders. The list, the calendar and
 * a "now" pinned at noon are built before the loop, so the measured work is the query alone,
 * repeated for sort options 0 to 3.
 */
#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/Focus/Tasks/FocusTasksModel.h"

#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace vantle;

namespace {

// 2,000 reminders spread over a month around today, a tenth of them
// subtasks and a quarter completed: the list a busy user's store answers.
QList<Reminder> busyStore(const QDateTime& now)
{
    QList<Reminder> reminders;
    for (int i = 0; i < 2000; ++i) {
        Reminder reminder;
        reminder.id = { QStringLiteral("r%1").arg(i), std::nullopt };
        reminder.title = QStringLiteral("Task %1").arg((i * 7919) % 2000);
        reminder.listID = QStringLiteral("list%1").arg(i % 7);
        reminder.priority = ReminderPriority(i % 4);
        // Due times step by half days from 15 days before now to 15 days after, plus 0 to 16
        // minutes. With now at noon, i = 29 falls at 00:12 today and i = 30 at 12:13.
        reminder.due = ReminderDue::dateTime(now.addSecs(qint64((i % 61) - 30) * 3600 * 12 + (i % 17) * 60));
        // r13 goes under r12: parent numbers end in 2, so no subtask is itself a parent.
        if (i % 10 == 3)
            reminder.parentID = ReminderID { QStringLiteral("r%1").arg(i - 1), std::nullopt };
        if (i % 4 == 0) {
            reminder.isCompleted = true;
            reminder.completionDate = now.addSecs(-(i % 5) * 600);
        }
        reminders << reminder;
    }
    return reminders;
}

void BM_FocusTasksDueToday(benchmark::State& state)
{
    const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
    const QDateTime now(QDate(2026, 12, 17), QTime(12, 0), QTimeZone("Europe/Berlin"));
    const QList<Reminder> reminders = busyStore(now);
    const auto option = ReminderSortOption(state.range(0));
    const QStringList manual { QStringLiteral("r10"), QStringLiteral("r20"), QStringLiteral("r30") };
    for (auto _ : state) {
        QList<Reminder> listed = FocusTasksModel::dueToday(reminders, now, calendar, option, manual);
        benchmark::DoNotOptimize(listed);
    }
}
// Within one frame (16.7 ms) for every sort option.
BENCHMARK(BM_FocusTasksDueToday)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

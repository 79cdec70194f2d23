// The reminder inspector's load over a list of 2,000 reminders (the
// reminder, the lists, its parent and the list's reminders for its
// subtasks) beside the raw reminders query of that list in the same run:
// the goal is the load within 1.3 times the query.
#include "CoreModels/ReminderQuery.h"
#include "FeatureUI/ReminderInspector/ReminderInspectorModel.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "support/TestSupport.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;

CalendarSummary benchList()
{
    CalendarSummary list;
    list.id = QStringLiteral("list-1");
    list.title = QStringLiteral("Tasks");
    list.colorHex = QStringLiteral("#3B82F6");
    list.entity = CalendarEntity::reminder;
    list.allowsContentModifications = true;
    return list;
}

// 2,000 reminders in one list; the first has twenty subtasks.
std::shared_ptr<MockRemindersProvider> benchProvider()
{
    QList<Reminder> reminders;
    reminders.reserve(2000);
    const QDateTime start(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
    for (int i = 0; i < 2000; ++i) {
        Reminder reminder;
        reminder.id = { QStringLiteral("reminder-%1").arg(i), std::nullopt };
        reminder.title = QStringLiteral("Task %1").arg((i * 7919) % 2000);
        reminder.listID = QStringLiteral("list-1");
        reminder.due = ReminderDue::dateTime(start.addSecs(qint64(i) * 3600));
        reminder.tags = { QStringLiteral("work") };
        if (i > 0 && i <= 20)
            reminder.parentID = ReminderID { QStringLiteral("reminder-0"), std::nullopt };
        reminders.append(reminder);
    }
    return std::make_shared<MockRemindersProvider>(
        ProviderAuthorization::fullAccess, QList { benchList() }, reminders, QStringLiteral("list-1"));
}

void BM_RemindersOfTheList(benchmark::State& state)
{
    const std::shared_ptr<MockRemindersProvider> provider = benchProvider();
    for (auto _ : state) {
        const QList<Reminder> found = test::await(provider->reminders(ReminderQuery::all(QSet<QString> { QStringLiteral("list-1") })));
        benchmark::DoNotOptimize(found.size());
    }
}
BENCHMARK(BM_RemindersOfTheList)->Unit(benchmark::kMillisecond);

void BM_InspectorLoad(benchmark::State& state)
{
    ReminderInspectorModel::Seams seams;
    seams.reminders = benchProvider();
    ReminderInspectorModel model(std::move(seams), nullptr);
    model.setReminderID(QStringLiteral("reminder-0"));
    test::spinUntil([&] { return !model.isLoading(); });
    for (auto _ : state) {
        model.reload();
        test::spinUntil([&] { return !model.isLoading(); });
        benchmark::DoNotOptimize(model.subtaskList().size());
    }
    state.counters["subtasks"] = double(model.subtaskList().size());
}
BENCHMARK(BM_InspectorLoad)->Unit(benchmark::kMillisecond);

} // namespace

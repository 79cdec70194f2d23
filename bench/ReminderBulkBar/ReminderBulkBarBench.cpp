#include "FeatureUI/ReminderBulkBar/ReminderBulkEdit.h"
#include "FeatureUI/ReminderBulkBar/ReminderBulkMenus.h"

#include "CoreModels/CalendarHelper.h"

#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace vantle;

namespace {

// 2,000 reminders: a third without a due, a third due on a day, a third at a
// time with a start and an absolute alert; every tenth a subtask.
QList<Reminder> bulkReminders()
{
    const QTimeZone berlin("Europe/Berlin");
    QList<Reminder> reminders;
    for (int i = 0; i < 2000; ++i) {
        Reminder r;
        r.id = { QStringLiteral("r%1").arg(i), std::nullopt };
        r.title = QStringLiteral("Reminder %1 about groceries and the garden").arg(i);
        r.listID = QStringLiteral("list%1").arg(i % 7);
        const QDateTime at(QDate(2025, 6, 1).addDays(i % 40), QTime(9, 30), berlin);
        if (i % 3 == 1)
            r.due = ReminderDue::date(LocalDate { at.date().year(), at.date().month(), at.date().day() });
        if (i % 3 == 2) {
            r.due = ReminderDue::dateTime(at.toUTC());
            r.start = ReminderDue::dateTime(at.addSecs(-3600).toUTC());
            r.alarms = { Alarm::absolute(at.addSecs(-7200).toUTC()), Alarm::relative(-300) };
        }
        if (i % 10 == 9)
            r.parentID = ReminderID { QStringLiteral("r%1").arg(i - 1), std::nullopt };
        reminders.append(r);
    }
    return reminders;
}

// A due day for 2,000 selected reminders: every action and draft.
void BM_BulkDueActions(benchmark::State& state)
{
    const QList<Reminder> reminders = bulkReminders();
    const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
    const ReminderBulkEdit edit = ReminderBulkEdit::due(LocalDate { 2025, 7, 14 });
    for (auto _ : state)
        benchmark::DoNotOptimize(edit.actions(reminders, reminders, calendar));
}
BENCHMARK(BM_BulkDueActions)->Unit(benchmark::kMillisecond);

// One keystroke in the parent picker over 2,000 candidates.
void BM_ParentMatchesPerKeystroke(benchmark::State& state)
{
    const QList<Reminder> candidates = bulkReminders();
    const QLocale locale(QStringLiteral("en_US"));
    const QString queries[] = { QStringLiteral("g"), QStringLiteral(" gro"), QStringLiteral("Reminder 19"), QStringLiteral("zzz") };
    int next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReminderBulkMenus::matches(candidates, queries[next], locale));
        next = (next + 1) % 4;
    }
}
BENCHMARK(BM_ParentMatchesPerKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

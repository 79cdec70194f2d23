// The reminders page's derived views over 2,000 reminders in 40 lists with
// 200 tags: the displayed rows after a selection change, every badge count
// after a minute tick, and the list groups with the tag summaries after a
// list and a tag move. The goal of each is one frame (16.7 ms).
#include "../Platform/CalendarBenchTree.h"
#include "../ProcessTime.h"

#include "RemindersBenchStore.h"

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "FeatureUI/Reminders/ReminderListFlight.h"
#include "FeatureUI/RemindersPage/ReminderTearOff.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/RemindersPage/RemindersPageModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "Providers/EventStoreActor.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveRemindersProvider.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;
using bench::RemindersBenchPage;
using bench::RemindersBenchStore;

void BM_RemindersDisplayedAfterASelectionChange(benchmark::State& state)
{
    RemindersBenchStore store;
    bool flip = false;
    for (auto _ : state) {
        store.model->setSelection(flip ? RemindersViewSelection::smart(ReminderSmartView::all) : RemindersViewSelection::tag("tag3"));
        flip = !flip;
        benchmark::DoNotOptimize(store.model->displayedEntries().size());
    }
}
BENCHMARK(BM_RemindersDisplayedAfterASelectionChange)->Unit(benchmark::kMillisecond);

void BM_RemindersCountsAndRowsAfterAMinuteTick(benchmark::State& state)
{
    RemindersBenchStore store;
    store.model->setSelection(RemindersViewSelection::smart(ReminderSmartView::all));
    for (auto _ : state) {
        store.clock->advance(60'000);
        store.model->tick();
        benchmark::DoNotOptimize(store.model->count(ReminderSmartView::today));
    }
}
BENCHMARK(BM_RemindersCountsAndRowsAfterAMinuteTick)->Unit(benchmark::kMillisecond);

void BM_RemindersListGroupsAndTagsAfterMoves(benchmark::State& state)
{
    RemindersBenchStore store;
    int step = 0;
    for (auto _ : state) {
        store.model->moveList(QStringLiteral("list-%1").arg(step % 40), step % 13);
        store.model->moveTag(QStringLiteral("tag%1").arg(step % 200), step % 50);
        ++step;
        benchmark::DoNotOptimize(store.model->listGroups().size() + store.model->tagSummaries().size());
    }
}
BENCHMARK(BM_RemindersListGroupsAndTagsAfterMoves)->Unit(benchmark::kMillisecond);

// Rows rebuilt after the priority filter changes, between high (a quarter
// of the rows) and all.
void BM_RemindersPageRowsAfterAPriorityChange(benchmark::State& state)
{
    RemindersBenchPage page;
    bool flip = false;
    for (auto _ : state) {
        page.frame->setPriorityFilter(flip ? QStringLiteral("all") : QStringLiteral("high"));
        flip = !flip;
        benchmark::DoNotOptimize(page.page->rows()->count());
    }
    state.counters["rows"] = static_cast<double>(page.page->rows()->count());
}
BENCHMARK(BM_RemindersPageRowsAfterAPriorityChange)->Unit(benchmark::kMillisecond);

// A plain click moving the single selection between two rows of the long list.
void BM_RemindersPageRowsAfterAPlainClick(benchmark::State& state)
{
    RemindersBenchPage page;
    const QString first = page.page->rows()->rows().at(10).key;
    const QString second = page.page->rows()->rows().at(1200).key;
    bool flip = false;
    for (auto _ : state) {
        page.page->handleRowClick(flip ? first : second, Qt::NoModifier);
        flip = !flip;
        benchmark::DoNotOptimize(page.page->selectedReminderID());
    }
    state.counters["rows"] = static_cast<double>(page.page->rows()->count());
}
BENCHMARK(BM_RemindersPageRowsAfterAPlainClick)->Unit(benchmark::kMillisecond);

} // namespace

// The page's reload over a real store: 2,000 reminders in one vdir list,
// read through the event-store actor and the live provider, then every
// derived view rebuilt. Beside it, in turns, the raw provider calls the
// reload makes (`lists()` and `reminders(.all)`). "cpu_ratio" is the model's
// over the raw calls' (the goal: at most 1.3).
void BM_RemindersModelVersusRawLiveReload(benchmark::State& state)
{
    bench::CalendarBenchTree tree(DirectoryWatcher::Mode::automatic);
    tree.addReminders(2000);
    tree.settle();
    auto actor = std::make_unique<EventStoreActor>(*tree.store, QTimeZone("Europe/Berlin"));
    QCoro::waitFor(actor->requestFullAccessToReminders());
    FeatureSwitches switches { {} };
    auto provider
        = std::make_shared<LiveRemindersProvider>(*actor, ReminderExtrasReader(tree.dir.filePath(QStringLiteral("no-stores"))), switches);
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
    RemindersModel model(provider, std::make_shared<SettingsStore>(database->writer()), *tree.defaults, calendar,
        RemindersModel::Seams { std::make_shared<FixedClock>(QDateTime(QDate(2024, 6, 10), QTime(10, 0), Qt::UTC)), false, nullptr });
    model.setSelection(RemindersViewSelection::smart(ReminderSmartView::all));
    QCoro::waitFor(model.reload());
    bench::TimedSide ours;
    bench::TimedSide raw;
    for (auto _ : state) {
        raw.time([&] {
            benchmark::DoNotOptimize(QCoro::waitFor(provider->lists()).size());
            benchmark::DoNotOptimize(QCoro::waitFor(provider->reminders(ReminderQuery::all(std::nullopt))).size());
        });
        state.SetIterationTime(ours.time([&] { QCoro::waitFor(model.reload()); }));
    }
    state.counters["rows"] = static_cast<double>(model.displayedEntries().size());
    bench::reportInTurns(state, "model", ours, raw);
}
BENCHMARK(BM_RemindersModelVersusRawLiveReload)->UseManualTime()->Unit(benchmark::kMillisecond);

namespace {

// One step of a torn-off row carried over the lists: the list under the
// pointer (none has a frame here, so every list is tried) and the card's
// move. The goal is one frame (16.7 ms).
void BM_RemindersPageCarryToListStep(benchmark::State& state)
{
    RemindersBenchPage page;
    ReminderTearOff* tearOff = page.page->tearOff();
    tearOff->setCuePlayer([](DragPianoSound::Cue, double) {});
    const Reminder carried = page.frame->model()->reminders().value(3);
    tearOff->carryToList(carried, QPointF(300, 200), QPointF(-80, 0), QPointF());
    if (!page.frame->listFlight()->isCarrying()) {
        state.SkipWithError("the row did not tear off");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        const QPointF at(120 + step % 200, 100 + (step * 7) % 400);
        tearOff->carryToList(carried, at, at - QPointF(300, 200), QPointF(-400, 20));
        ++step;
    }
}
BENCHMARK(BM_RemindersPageCarryToListStep)->Unit(benchmark::kMicrosecond);

} // namespace

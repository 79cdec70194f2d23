// The reminders page's derived views over 2,000 reminders in 40 lists with
// 200 tags: the displayed rows after a selection change, every badge count
// after a minute tick, and the list groups with the tag summaries after a
// list and a tag move. The goal of each is one frame (16.7 ms).
#include "../Platform/CalendarBenchTree.h"
#include "../ProcessTime.h"

#include "RemindersBenchStore.h"

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/ReminderBulkBar/ReminderBulkEdit.h"
#include "FeatureUI/Reminders/ReminderListFlight.h"
#include "FeatureUI/RemindersPage/ReminderTearOff.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/RemindersPage/RemindersPageModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "Providers/EventStoreActor.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveRemindersProvider.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <algorithm>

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

// One step of a torn-off row carried over the lists column: the list under
// the pointer, hit-tested against the live frames of the lists area and its
// 40 rows (items measured in the columns item, as the lists UI registers
// them; the pointer walks down the rows, so every step finds a target and
// most steps change it) and the card's move. The goal is one frame (16.7 ms).
void BM_RemindersPageCarryToListStep(benchmark::State& state)
{
    RemindersBenchPage page;
    ReminderTearOff* tearOff = page.page->tearOff();
    tearOff->setCuePlayer([](DragPianoSound::Cue, double) {});

    constexpr double kPitch = 32;
    constexpr double kTop = 48;
    QQuickItem columns;
    columns.setSize(QSizeF(1200, kTop + 40 * kPitch + 40));
    QQuickItem sidebar(&columns);
    sidebar.setSize(QSizeF(260, columns.height()));
    QQuickItem rowsOrigin(&columns);
    rowsOrigin.setPosition(QPointF(280, 60));
    rowsOrigin.setSize(QSizeF(1, 1));
    std::vector<std::unique_ptr<QQuickItem>> listRows;
    ReminderListDropTargets& targets = page.frame->dropTargets();
    targets.setRoot(&columns);
    targets.setItem(ReminderListDropTargets::kSidebarKey, &sidebar);
    targets.setItem(ReminderListDropTargets::kRowsOriginKey, &rowsOrigin);
    for (int l = 0; l < 40; ++l) {
        auto row = std::make_unique<QQuickItem>(&sidebar);
        row->setPosition(QPointF(8, kTop + l * kPitch));
        row->setSize(QSizeF(244, kPitch - 4));
        targets.setItem(ReminderListDropTargets::columnKey(QStringLiteral("list-%1").arg(l)), row.get());
        listRows.push_back(std::move(row));
    }

    const Reminder carried = page.frame->model()->reminders().value(3);
    const QPointF start(400, 200);
    tearOff->carryToList(carried, QPointF(300, 200), QPointF(-100, 0), QPointF());
    if (!page.frame->listFlight()->isCarrying()) {
        state.SkipWithError("the row did not tear off");
        return;
    }
    int step = 0;
    int onATarget = 0;
    for (auto _ : state) {
        const QPointF at(120 + step % 60, kTop + (step % 40) * kPitch + 14);
        tearOff->carryToList(carried, at, at - start, QPointF(-400, 20));
        onATarget += page.frame->listFlight()->targetListID().isEmpty() ? 0 : 1;
        ++step;
    }
    state.counters["on_a_target"] = step > 0 ? double(onATarget) / step : 0;
}
BENCHMARK(BM_RemindersPageCarryToListStep)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// A bulk edit from the bar over 500 selected reminders of the 2,000, through
// to the store: `applyBulkEdit` with the page's selection (what the bar's
// Flag does), the runner's read of the store at its turn, and the undo group
// of 500 updates performed by the action executor against the store, each
// logged, with its toast; the figure ends when the group's result is back.
// Flag and unflag alternate, so every turn changes all 500. "returns_ms" is
// the part before `applyBulkEdit` returns (the click's own cost). The goal is
// one frame (16.7 ms).
void BM_RemindersPageApplyBulkEditOver500(benchmark::State& state)
{
    RemindersBenchPage page;
    test::ServicesHarness::Options options;
    options.withSearchIndex = false;
    options.reminders = page.store.provider;
    test::ServicesHarness harness(options);
    int performed = -1;
    RemindersPageModel::Seams seams;
    seams.showToast
        = [&harness](Toast toast, std::chrono::milliseconds duration) { harness.services->toasts().show(std::move(toast), duration); };
    seams.performGroup = [&harness, &performed](QList<Action> actions, QString summary) -> QCoro::Task<int> {
        const int done = co_await harness.services->performGroup(std::move(actions), std::move(summary));
        performed = done;
        co_return done;
    };
    page.page->setSeams(seams);

    QSet<QString> flagged;
    for (const Reminder& reminder : page.frame->model()->reminders()) {
        if (reminder.isFlagged)
            flagged.insert(reminder.id.calendarItemIdentifier);
    }
    // The set-up's Ctrl-clicks, timed too: "click_ms" is one click's mean as
    // the selection grows to 500.
    QElapsedTimer clicking;
    clicking.start();
    int clicks = 0;
    for (const KeyedListModel::Row& row : page.page->rows()->rows()) {
        if (clicks >= 500)
            break;
        if (!flagged.contains(row.key)) {
            page.page->handleRowClick(row.key, Qt::ControlModifier);
            ++clicks;
        }
    }
    const double clickMs = double(clicking.nsecsElapsed()) / 1e6 / std::max(clicks, 1);
    if (page.page->selectedReminders().size() != 500) {
        state.SkipWithError("500 rows were not selected");
        return;
    }

    bool on = true;
    double returns = 0;
    double longestTurn = 0;
    for (auto _ : state) {
        performed = -1;
        QElapsedTimer timer;
        timer.start();
        const bool started = page.page->applyBulkEdit(ReminderBulkEdit::flagged(on), page.page->selectedReminders());
        returns += double(timer.nsecsElapsed()) / 1e9;
        // Each pass of the event loop is one stretch the window cannot draw in.
        while (started && performed < 0 && timer.elapsed() < 120'000) {
            QElapsedTimer pass;
            pass.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            longestTurn = std::max(longestTurn, double(pass.nsecsElapsed()) / 1e6);
        }
        if (!started || performed < 0) {
            state.SkipWithError("the edit did not run");
            break;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (performed != 500) {
            state.SkipWithError("the group did not change all 500");
            break;
        }
        on = !on;
        // The model reads the store's new values before the next turn (the
        // store's change notices would), outside the figure.
        test::await(page.frame->model()->reload());
    }
    state.counters["returns_ms"] = state.iterations() > 0 ? 1000 * returns / double(state.iterations()) : 0;
    state.counters["longest_turn_ms"] = longestTurn;
    state.counters["click_ms"] = clickMs;
}
BENCHMARK(BM_RemindersPageApplyBulkEditOver500)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

#include "../Platform/CalendarBenchTree.h"
#include "../ProcessTime.h"

#include "FeatureUI/Agenda/CalendarLayout.h"
#include "FeatureUI/Calendar/CalendarModel.h"
#include "FeatureUI/Calendar/CalendarPageModel.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Providers/EventStoreActor.h"
#include "Providers/LiveCalendarProvider.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;
using namespace vantle::bench;

const QDateTime kModelMonth(QDate(2024, 6, 15), QTime(12, 0), Qt::UTC);
const QDateTime kModelWeek(QDate(2024, 6, 12), QTime(12, 0), Qt::UTC);

CalendarHelper benchCalendar()
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
}

// A live provider and a calendar model over one store of the tree.
struct ModelOverStore {
    std::unique_ptr<EventStoreActor> actor;
    std::shared_ptr<LiveCalendarProvider> provider;
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::unique_ptr<CalendarModel> model;

    ModelOverStore(CalendarStore& store, UserDefaults& defaults)
        : actor(std::make_unique<EventStoreActor>(store, QTimeZone("Europe/Berlin")))
        , provider(std::make_shared<LiveCalendarProvider>(*actor))
        , model(std::make_unique<CalendarModel>(provider, std::make_shared<SettingsStore>(database->writer()), benchCalendar(), defaults))
    {
        QCoro::waitFor(actor->requestFullAccessToEvents());
        model->setViewMode(CalendarModel::ViewMode::month);
    }
};

qsizetype reloadAndGroup(CalendarModel& model)
{
    QCoro::waitFor(model.reload(kModelMonth));
    return CalendarPageModel::groupedByDay(model.events(), model.calendar()).size();
}

// The store answers on its own thread, so the CPU column is the process's.
// The month of the calendar page: authorization, calendars and the events
// of the visible calendars through the live provider, sorted, then grouped
// by day, with the store's files already parsed. Beside it, the raw store
// query of the same interval.
void BM_CalendarModelWarmMonth(benchmark::State& state)
{
    CalendarBenchTree tree;
    tree.addYearOfEvents(static_cast<int>(state.range(0)));
    tree.settle();
    ModelOverStore over(*tree.store, *tree.defaults);
    reloadAndGroup(*over.model);
    qsizetype days = 0;
    for (auto _ : state)
        days = reloadAndGroup(*over.model);
    state.counters["occurrences"] = static_cast<double>(over.model->events().size());
    state.counters["days"] = static_cast<double>(days);
}
BENCHMARK(BM_CalendarModelWarmMonth)->Arg(1000)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_CalendarRawWarmMonth(benchmark::State& state)
{
    CalendarBenchTree tree;
    tree.addYearOfEvents(static_cast<int>(state.range(0)));
    tree.settle();
    const auto range = ModelOverStore(*tree.store, *tree.defaults).model->visibleRange(kModelMonth);
    QCoro::waitFor(tree.store->events(range.start, range.end, std::nullopt));
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(tree.store->events(range.start, range.end, std::nullopt)).size());
}
BENCHMARK(BM_CalendarRawWarmMonth)->Arg(1000)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The cold month of both, taken in turns on fresh stores (each iteration
// one of each), so the machine's changing load falls on the two alike:
// "cpu_ratio" is the model's over the raw query's (the goal: at most 1.2).
void BM_CalendarModelVersusRawColdMonth(benchmark::State& state)
{
    CalendarBenchTree tree;
    tree.addYearOfEvents(1000);
    tree.settle();
    const auto range = ModelOverStore(*tree.store, *tree.defaults).model->visibleRange(kModelMonth);
    bench::TimedSide model;
    bench::TimedSide raw;
    for (auto _ : state) {
        auto rawStore = tree.freshStore();
        raw.time([&] { benchmark::DoNotOptimize(QCoro::waitFor(rawStore->events(range.start, range.end, std::nullopt)).size()); });
        rawStore.reset();
        auto modelStore = tree.freshStore();
        auto over = std::make_unique<ModelOverStore>(*modelStore, *tree.defaults);
        QCoreApplication::sendPostedEvents();
        state.SetIterationTime(model.time([&] { benchmark::DoNotOptimize(reloadAndGroup(*over->model)); }));
        over.reset();
        modelStore.reset();
    }
    bench::reportInTurns(state, "model", model, raw);
}
BENCHMARK(BM_CalendarModelVersusRawColdMonth)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// The model's reload and the raw query taken in turns, each iteration both,
// so the machine's changing load falls on the two alike; "cpu_ratio" (the
// goal: at most 1.5) and "ratio" (wall) are the model's over the raw query's.
// The argument is the store's watch mode: 0 polls every file's stamp on each
// query, 1 watches the folder (the app's), which leaves the raw query far
// less to do.
void BM_CalendarModelVersusRawWarmMonth(benchmark::State& state)
{
    CalendarBenchTree tree(state.range(0) == 0 ? DirectoryWatcher::Mode::polling : DirectoryWatcher::Mode::automatic);
    tree.addYearOfEvents(1000);
    tree.settle();
    ModelOverStore over(*tree.store, *tree.defaults);
    const auto range = over.model->visibleRange(kModelMonth);
    reloadAndGroup(*over.model);
    QCoro::waitFor(tree.store->events(range.start, range.end, std::nullopt));
    bench::TimedSide model;
    bench::TimedSide raw;
    for (auto _ : state) {
        raw.time([&] { benchmark::DoNotOptimize(QCoro::waitFor(tree.store->events(range.start, range.end, std::nullopt)).size()); });
        state.SetIterationTime(model.time([&] { benchmark::DoNotOptimize(reloadAndGroup(*over.model)); }));
    }
    bench::reportInTurns(state, "model", model, raw);
}
BENCHMARK(BM_CalendarModelVersusRawWarmMonth)->ArgName("watched")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The live provider's share of the model's reload: the same interval
// through the event-store actor, mapped to event values.
void BM_CalendarProviderWarmMonth(benchmark::State& state)
{
    CalendarBenchTree tree;
    tree.addYearOfEvents(static_cast<int>(state.range(0)));
    tree.settle();
    ModelOverStore over(*tree.store, *tree.defaults);
    const auto range = over.model->visibleRange(kModelMonth);
    QCoro::waitFor(over.provider->events(range.start, range.end, std::nullopt));
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(over.provider->events(range.start, range.end, std::nullopt)).size());
}
BENCHMARK(BM_CalendarProviderWarmMonth)->Arg(1000)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The model's other two provider calls of a reload.
void BM_CalendarProviderAccessAndCalendars(benchmark::State& state)
{
    CalendarBenchTree tree;
    tree.addYearOfEvents(static_cast<int>(state.range(0)));
    tree.settle();
    ModelOverStore over(*tree.store, *tree.defaults);
    for (auto _ : state) {
        benchmark::DoNotOptimize(QCoro::waitFor(over.provider->authorizationStatus()));
        benchmark::DoNotOptimize(QCoro::waitFor(over.provider->calendars()).size());
    }
}
BENCHMARK(BM_CalendarProviderAccessAndCalendars)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same on a fresh store each time: every file read and parsed.
void BM_CalendarModelColdMonth(benchmark::State& state)
{
    CalendarBenchTree tree;
    tree.addYearOfEvents(static_cast<int>(state.range(0)));
    tree.settle();
    for (auto _ : state) {
        state.PauseTiming();
        auto cold = tree.freshStore();
        auto over = std::make_unique<ModelOverStore>(*cold, *tree.defaults);
        // The access request of the setup queues the store's watch update
        // (a walk over every file); it belongs to the setup, not the reload.
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
        benchmark::DoNotOptimize(reloadAndGroup(*over->model));
        state.PauseTiming();
        over.reset();
        cold.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CalendarModelColdMonth)->Arg(1000)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_CalendarRawColdMonth(benchmark::State& state)
{
    CalendarBenchTree tree;
    tree.addYearOfEvents(static_cast<int>(state.range(0)));
    tree.settle();
    const auto range = ModelOverStore(*tree.store, *tree.defaults).model->visibleRange(kModelMonth);
    for (auto _ : state) {
        state.PauseTiming();
        auto cold = tree.freshStore();
        state.ResumeTiming();
        benchmark::DoNotOptimize(QCoro::waitFor(cold->events(range.start, range.end, std::nullopt)).size());
        state.PauseTiming();
        cold.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CalendarRawColdMonth)->Arg(1000)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// A week's columns and day spans over the week's loaded events, the first
// call (cold) and repeated calls (warm), taken in turns with the raw store
// query of the same week in the app's watch mode: "share_of_raw" is the
// layout's CPU time over the query's (the goal: at most 0.1).
void BM_CalendarWeekLayout(benchmark::State& state)
{
    CalendarBenchTree tree(DirectoryWatcher::Mode::automatic);
    tree.addYearOfEvents(1000);
    tree.settle();
    ModelOverStore over(*tree.store, *tree.defaults);
    over.model->setViewMode(CalendarModel::ViewMode::week);
    QCoro::waitFor(over.model->reload(kModelWeek));
    const auto range = over.model->visibleRange(kModelWeek);
    QCoro::waitFor(tree.store->events(range.start, range.end, std::nullopt));
    const CalendarHelper calendar = over.model->calendar();
    const QList<QDateTime> days = CalendarLayout::weekDays(kModelWeek, 7, calendar);
    QList<CalendarLayout::Interval<EventID>> timed;
    QList<CalendarLayout::Interval<EventID>> allDay;
    for (const CalendarEvent& event : over.model->events())
        (event.isAllDay ? allDay : timed).append({ event.id, event.start, event.end });
    const bool cold = state.range(0) == 0;
    bench::TimedSide layout;
    bench::TimedSide raw;
    for (auto _ : state) {
        state.PauseTiming();
        QList<CalendarLayout::Interval<EventID>> fresh = timed;
        raw.time([&] { benchmark::DoNotOptimize(QCoro::waitFor(tree.store->events(range.start, range.end, std::nullopt)).size()); });
        state.ResumeTiming();
        const auto& intervals = cold ? fresh : timed;
        layout.time([&] {
            benchmark::DoNotOptimize(CalendarLayout::columns(intervals).size());
            benchmark::DoNotOptimize(CalendarLayout::daySpans(intervals, days, calendar).size());
        });
    }
    state.counters["events"] = static_cast<double>(timed.size());
    state.counters["share_of_raw"] = raw.cpu > 0 ? layout.cpu / raw.cpu : 0;
    state.counters["raw_cpu_us"] = 1e6 * raw.cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CalendarWeekLayout)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

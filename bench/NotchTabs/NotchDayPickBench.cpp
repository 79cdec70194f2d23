/*
 * Times the notch calendar tab over a store filled with a year of events, once for loading its
 * span and once for moving the selected day within it. Both benchmarks fill and settle the tree
 * first, then build the actor, provider and model over its store, which loads the span once before
 * any timing starts.
 */
#include "../Platform/CalendarBenchTree.h"

#include "FeatureUI/Notch/Tabs/NotchCalendarDay.h"
#include "FeatureUI/Notch/Tabs/NotchCalendarTabModel.h"
#include "Platform/Clock.h"
#include "Providers/EventStoreActor.h"
#include "Providers/LiveCalendarProvider.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;
using namespace vantle::bench;

// 10:00 UTC is noon in Berlin, so the date is 15 June in both zones.
const QDateTime kPickNow(QDate(2024, 6, 15), QTime(10, 0), Qt::UTC);

// Declared in order of dependence: the provider is built on the actor and the model on the
// provider, and destruction runs the other way.
struct TabOverStore {
    std::unique_ptr<EventStoreActor> actor;
    std::shared_ptr<LiveCalendarProvider> provider;
    std::unique_ptr<NotchCalendarTabModel> model;

    explicit TabOverStore(CalendarStore& store)
        : actor(std::make_unique<EventStoreActor>(store, QTimeZone("Europe/Berlin")))
        , provider(std::make_shared<LiveCalendarProvider>(*actor))
        , model(std::make_unique<NotchCalendarTabModel>(provider,
              CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday),
              std::make_shared<FixedClock>(kPickNow)))
    {
        QCoro::waitFor(actor->requestFullAccessToEvents());
        QCoro::waitFor(model->load());
    }
};

// The one fetch of the strip's 75 days through the live provider.
void BM_NotchSpanFetch(benchmark::State& state)
{
    CalendarBenchTree tree;
    tree.addYearOfEvents(static_cast<int>(state.range(0)));
    tree.settle();
    TabOverStore over(*tree.store);
    for (auto _ : state)
        QCoro::waitFor(over.model->load());
    state.counters["events"] = static_cast<double>(over.model->events().size());
}
BENCHMARK(BM_NotchSpanFetch)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

// Picking another day: the day's events, the strip's marks and the row diff,
// all from the loaded span in memory. Must stay well inside one frame (16.7 ms).
void BM_NotchPickDay(benchmark::State& state)
{
    CalendarBenchTree tree;
    tree.addYearOfEvents(static_cast<int>(state.range(0)));
    tree.settle();
    TabOverStore over(*tree.store);
    NotchCalendarDay day;
    day.setNow(kPickNow);
    day.setTabModel(over.model.get());
    int offset = 0;
    for (auto _ : state) {
        // 7 and 75 share no factor, so the steps visit all 75 offsets before repeating, and no
        // pick equals the one before. Less 14, they run from 14 days before now to 60 after:
        // offset 70 is followed by 2, which is day -12.
        offset = (offset + 7) % 75;
        day.setSelectedDay(kPickNow.date().addDays(offset - 14));
    }
    state.counters["events"] = static_cast<double>(over.model->events().size());
}
BENCHMARK(BM_NotchPickDay)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

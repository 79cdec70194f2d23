#include "FeatureUI/Design/FocusStage.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;

// A page of staged views as the focus switch sees it: 30 cards of a 1440×900
// stage, each with nine views inside (rows, buttons, labels), some of them in
// reveal groups.
FocusStageRegistry stageBenchRegistry(int count)
{
    FocusStageRegistry registry;
    registry.bounds = QRectF(0, 0, 1440, 900);
    constexpr int perCard = 10;
    for (int i = 0; i < count; ++i) {
        const int card = i / perCard;
        const QRectF cardFrame(20 + (card % 6) * 236, 20 + (card / 6) * 176, 220, 160);
        FocusStageRegistry::Entry entry;
        if (i % perCard == 0) {
            entry.id = QStringLiteral("card-%1").arg(card);
            entry.frame = cardFrame;
            if (card % 5 == 0)
                entry.revealGroup = card % 3;
        } else {
            const int slot = i % perCard - 1;
            entry.id = QStringLiteral("view-%1").arg(i);
            entry.frame = QRectF(cardFrame.x() + 8 + (slot % 3) * 70, cardFrame.y() + 8 + (slot / 3) * 48, 64, 40);
            entry.parent = QStringLiteral("card-%1").arg(card);
        }
        registry.entries.append(entry);
    }
    return registry;
}

// The wave of delays for one focus switch over 300 staged views: has to fit
// well inside one frame (16.7 ms), since it runs when the switch starts.
void BM_FocusStageSchedule(benchmark::State& state)
{
    const FocusStageRegistry registry = stageBenchRegistry(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const FocusStageSchedule schedule = registry.schedule();
        benchmark::DoNotOptimize(schedule.hideTime);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FocusStageSchedule)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

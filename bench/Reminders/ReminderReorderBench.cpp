#include "FeatureUI/Reminders/ListIconCatalog.h"
#include "FeatureUI/Reminders/ListIconPickerModel.h"
#include "FeatureUI/Reminders/ReminderReorderDrag.h"

#include <benchmark/benchmark.h>

using namespace vantle;

namespace {

// 2,000 top-level reminders, every fifth with two subtasks shown, 30 points
// high with 4 between; every row laid out.
struct LongList {
    LongList()
    {
        double y = 0;
        for (int i = 0; i < 2000; ++i) {
            const int depth = i % 5 == 1 || i % 5 == 2 ? 1 : 0;
            Reminder r;
            r.id = ReminderID { QStringLiteral("r%1").arg(i), std::nullopt };
            if (depth > 0)
                r.parentID = ReminderID { QStringLiteral("r%1").arg(i - i % 5), std::nullopt };
            entries.append({ r, depth });
            frames.insert(r.id.calendarItemIdentifier, QRectF(0, y, 320, 30));
            y += 34;
        }
    }
    QList<ReminderEntry> entries;
    QHash<QString, QRectF> frames;
};

const LongList& longList()
{
    static const LongList list;
    return list;
}

// The lift of a row in the middle of the list.
void BM_ReminderReorderBegin(benchmark::State& state)
{
    const LongList& list = longList();
    const ReminderID dragged { QStringLiteral("r1000"), std::nullopt };
    for (auto _ : state)
        benchmark::DoNotOptimize(ReminderReorderDrag::begin(dragged, list.entries, list.frames, 4));
}
BENCHMARK(BM_ReminderReorderBegin)->Unit(benchmark::kMicrosecond);

// One pointer change: the move, the slot before and after, and the offsets of the 40 rows on screen.
void BM_ReminderReorderPointerStep(benchmark::State& state)
{
    const LongList& list = longList();
    ReminderReorderDrag drag
        = *ReminderReorderDrag::begin(ReminderID { QStringLiteral("r1000"), std::nullopt }, list.entries, list.frames, 4);
    QList<ReminderID> visible;
    for (int i = 980; i < 1020; ++i)
        visible.append(list.entries[i].reminder.id);
    double pull = 0;
    for (auto _ : state) {
        pull = pull > 400 ? -400 : pull + 7;
        benchmark::DoNotOptimize(drag.targetSlot());
        drag.pull = pull;
        drag.move(pull);
        benchmark::DoNotOptimize(drag.targetSlot());
        double sum = 0;
        for (const ReminderID& id : visible)
            sum += drag.offset(id);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReminderReorderPointerStep)->Unit(benchmark::kMicrosecond);

// Reading the emoji catalogue the first time splits every run into characters.
void BM_ListIconCatalogEmoji(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ListIconCatalog::emojiSections().size());
}
BENCHMARK(BM_ListIconCatalogEmoji)->Unit(benchmark::kMicrosecond);

// A keystroke in the picker's search on the emoji tab ("fac" and "face" in
// turn): the filter over the whole catalogue and the rows rebuilt. Cold:
// every emoji's name derived afresh; warm: the names already kept.
void BM_ListIconPickerEmojiKeystroke(benchmark::State& state)
{
    const bool cold = state.range(0) == 0;
    ListIconPickerModel picker;
    picker.setTab(QStringLiteral("emoji"));
    picker.setQuery(QStringLiteral("fac"));
    bool longer = true;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            ListIconCatalog::emojiNames().clear();
            state.ResumeTiming();
        }
        picker.setQuery(longer ? QStringLiteral("face") : QStringLiteral("fac"));
        benchmark::DoNotOptimize(picker.rows().size());
        longer = !longer;
    }
}
BENCHMARK(BM_ListIconPickerEmojiKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

#include "FeatureUI/Services/QuickAddComposer.h"

#include "QuickAddEventTable.h"
#include "QuickAddTestSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>

// The live preview runs on every keystroke of the quick-add field, so one
// call must fit well inside a frame (16.7 ms at 60 Hz). Measured over every
// line of the quick-add table for all three kinds, and for the longest line
// alone, the case a frame budget has to hold for.

using namespace vantle;
using namespace vantle::test;

namespace {

const QStringList& listNames()
{
    static const QStringList names { QStringLiteral("Errands"), QStringLiteral("Work"), QStringLiteral("Groceries") };
    return names;
}

QStringList tableLines()
{
    QStringList lines;
    for (const EventRow& row : eventTable())
        lines << QString::fromUtf8(row.text);
    return lines;
}

void previewAll(benchmark::State& state, QuickAddKind kind)
{
    const QStringList lines = tableLines();
    const CalendarHelper calendar = berlinCalendar();
    const QDateTime now = pinnedNow();
    for (auto _ : state) {
        for (const QString& line : lines)
            benchmark::DoNotOptimize(QuickAddComposer::preview(kind, line, now, std::nullopt, listNames(), calendar));
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
}

void BM_QuickAddPreviewTableEvent(benchmark::State& state)
{
    previewAll(state, QuickAddKind::event);
}
void BM_QuickAddPreviewTableReminder(benchmark::State& state)
{
    previewAll(state, QuickAddKind::reminder);
}

void BM_QuickAddPreviewLongestLine(benchmark::State& state)
{
    const QStringList lines = tableLines();
    const QString longest
        = *std::max_element(lines.cbegin(), lines.cend(), [](const QString& a, const QString& b) { return a.size() < b.size(); });
    const CalendarHelper calendar = berlinCalendar();
    const QDateTime now = pinnedNow();
    const auto kind = static_cast<QuickAddKind>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(QuickAddComposer::preview(kind, longest, now, std::nullopt, listNames(), calendar));
    state.SetLabel(std::to_string(longest.size()) + " characters");
}

} // namespace

BENCHMARK(BM_QuickAddPreviewTableEvent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuickAddPreviewTableReminder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuickAddPreviewLongestLine)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

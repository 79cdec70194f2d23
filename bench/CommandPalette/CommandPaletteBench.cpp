#include "FeatureUI/CommandPalette/FuzzyMatcher.h"
#include "FeatureUI/CommandPalette/PaletteItems.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

// The palette's keystroke budget is one frame (16.7 ms): ranking 10,000
// titles of mixed scripts (30 characters on average) as a six-character
// query is typed one character at a time, the first keystroke preparing the
// targets; and one keystroke's whole rebuild of the rows (the catalogue,
// three quick-add parses, the list completion over 200 lists).

using namespace vantle;

namespace {

QString randomTitle(QRandomGenerator& random)
{
    static const QStringList words { QStringLiteral("plan"), QStringLiteral("Review"), QStringLiteral("café"), QStringLiteral("Straße"),
        QStringLiteral("ΟΔΟΣ"), QStringLiteral("встреча"), QStringLiteral("会議"), QStringLiteral("déjà"), QStringLiteral("budget"),
        QStringLiteral("🇩🇪"), QStringLiteral("call-back"), QStringLiteral("Quarterly"), QStringLiteral("notes"), QStringLiteral("ilk") };
    QString title;
    const int target = 15 + int(random.bounded(31));
    while (title.size() < target) {
        if (!title.isEmpty())
            title += u' ';
        title += words[random.bounded(int(words.size()))];
    }
    return title;
}

QStringList titles()
{
    static const QStringList made = [] {
        QRandomGenerator random(42);
        QStringList result;
        for (int i = 0; i < 10000; ++i)
            result.append(randomTitle(random));
        return result;
    }();
    return made;
}

// Per keystroke: the first prepares every target, the others reuse them.
void BM_FuzzyRankTyping(benchmark::State& state)
{
    const QStringList texts = titles();
    const QString query = QStringLiteral("planrv");
    for (auto _ : state) {
        QList<FuzzyTarget> targets;
        targets.reserve(texts.size());
        for (const QString& text : texts)
            targets.append(FuzzyTarget(text));
        for (qsizetype typed = 1; typed <= query.size(); ++typed)
            benchmark::DoNotOptimize(FuzzyMatcher::rank(query.left(typed), targets));
    }
    state.counters["ms_per_keystroke"]
        = benchmark::Counter(double(state.iterations()) * double(query.size()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FuzzyRankTyping)->Unit(benchmark::kMillisecond);

// The first keystroke alone: every target prepared, then one ranking.
void BM_FuzzyFirstKeystroke(benchmark::State& state)
{
    const QStringList texts = titles();
    for (auto _ : state) {
        QList<FuzzyTarget> targets;
        targets.reserve(texts.size());
        for (const QString& text : texts)
            targets.append(FuzzyTarget(text));
        benchmark::DoNotOptimize(FuzzyMatcher::rank(QStringLiteral("p"), targets));
    }
}
BENCHMARK(BM_FuzzyFirstKeystroke)->Unit(benchmark::kMillisecond);

void BM_PaletteKeystrokeRebuild(benchmark::State& state)
{
    PaletteInputs inputs;
    inputs.query = QStringLiteral("lunch tomorrow at noon #Wor");
    inputs.now = QDateTime(QDate(2026, 12, 16), QTime(9, 0), QTimeZone::utc());
    inputs.calendar = CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
    for (int i = 0; i < 200; ++i) {
        CalendarSummary list;
        list.id = QStringLiteral("list-%1").arg(i);
        list.title = i % 7 == 0 ? QStringLiteral("Work %1").arg(i) : QStringLiteral("List %1").arg(i);
        list.colorHex = QStringLiteral("#3478F6");
        inputs.reminderLists.append(list);
    }
    for (auto _ : state) {
        const QList<CommandPaletteItem> items = PaletteItems::filteredItems(inputs);
        benchmark::DoNotOptimize(PaletteItems::grouped(items, PaletteItems::groupOrder(inputs)));
    }
}
BENCHMARK(BM_PaletteKeystrokeRebuild)->Unit(benchmark::kMillisecond);

} // namespace

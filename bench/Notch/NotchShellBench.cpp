// The panel's per-keystroke work (preview, suggestion and list completion of
// a long line against many lists) and one search through the panel model's
// default index query, each to stay well inside one frame (16.7 ms).
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SearchDocument.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/Clock.h"

#include <QCoroTask>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <random>

using namespace vantle;

namespace {

CalendarHelper benchCalendar()
{
    return CalendarHelper(QTimeZone::utc(), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday);
}

// Joins three syllables, so a word has six to nine letters. The generator comes in by reference
// and moves on with each call; with a fixed seed, every run builds the same words.
QString benchWord(std::mt19937& random)
{
    static const char* syllables[] = { "pla", "me", "ta", "ro", "ki", "an", "so", "lu", "ver", "da", "ni", "col" };
    // Both bounds are inclusive, hence the minus one: twelve syllables give 0 to 11.
    std::uniform_int_distribution<int> pick(0, int(std::size(syllables)) - 1);
    QString word;
    for (int i = 0; i < 3; ++i)
        word += QLatin1String(syllables[pick(random)]);
    return word;
}

void BM_NotchQuickAddKeystroke(benchmark::State& state)
{
    // A fixed now, so that "tomorrow at 5pm" in the line is read against the same moment on every
    // run.
    const auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), QTimeZone::utc()));
    NotchPanelModel model(NotchTab::Reminders, clock, benchCalendar());
    std::mt19937 random(3);
    QList<CalendarSummary> lists;
    for (int i = 0; i < 100; ++i) {
        CalendarSummary list;
        // Words can repeat; the index at the end keeps each title distinct.
        list.title = benchWord(random) + QString::number(i);
        list.colorHex = QStringLiteral("#33AA55");
        lists.append(list);
    }
    model.setReminderLists(lists);
    QString line = QStringLiteral("Pay the rent and call the landlord about the heating tomorrow at 5pm ");
    // Filled up and cut to exactly 196 characters, then four more for " #ro": a 200-character line
    // ending in a half-typed tag. "ro" is one of the syllables the list titles are made from.
    while (line.size() < 196)
        line += benchWord(random) + QLatin1Char(' ');
    line = line.left(196) + QStringLiteral(" #ro");
    model.setQuickAddText(line);
    model.setFieldText(line);
    // The text is set once, before the loop, so the timing covers the three reads and not the
    // setters.
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.quickAddPreview(clock->now(), benchCalendar()));
        benchmark::DoNotOptimize(model.quickAddSuggestion(clock->now()));
        benchmark::DoNotOptimize(model.listCompletion());
    }
}
BENCHMARK(BM_NotchQuickAddKeystroke)->Unit(benchmark::kMillisecond);

void BM_NotchSearchLimit50(benchmark::State& state)
{
    // Static because the library may call this function several times while it settles the
    // iteration count; the 20,000 documents are indexed once. Statics go in reverse order, so the
    // store is destroyed before the database, and the directory last.
    static QTemporaryDir dir;
    static std::shared_ptr<AppDatabase> database = AppDatabase::open(dir.filePath(QStringLiteral("Vantle/vantle.sqlite")));
    static std::unique_ptr<SearchIndexStore> store = [] {
        auto s = std::make_unique<SearchIndexStore>(*database);
        std::mt19937 random(5);
        QList<SearchDocument> documents;
        const QDateTime base(QDate(2025, 1, 1), QTime(9, 0), QTimeZone::utc());
        for (int i = 0; i < 20000; ++i) {
            SearchDocument document;
            document.item = ItemRef { i % 2 ? ItemKind::note : ItemKind::reminder, QStringLiteral("item-%1").arg(i) };
            document.updatedAt = base.addSecs(i);
            document.title = benchWord(random) + QLatin1Char(' ') + benchWord(random);
            // With the title, a document has 42 words, each starting with "pla" one time in
            // twelve, so about 97% of documents contain such a word.
            for (int w = 0; w < 40; ++w)
                document.body += benchWord(random) + QLatin1Char(' ');
            documents.append(document);
        }
        // Waited for inside the initializer, so indexing is over before the first timed search.
        QCoro::waitFor(s->upsert(documents));
        return s;
    }();
    for (auto _ : state) {
        QList<SearchHit> hits = QCoro::waitFor(store->search(QStringLiteral("pla"), std::nullopt, NotchPanelModel::searchLimit));
        benchmark::DoNotOptimize(hits);
    }
}
// The query runs on a reader thread of the store: the CPU column counts the
// whole process, so it holds the query's own work, not only the waiting.
BENCHMARK(BM_NotchSearchLimit50)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

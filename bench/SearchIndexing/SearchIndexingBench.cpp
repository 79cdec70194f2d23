#include "EventBenchStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/Clock.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "Providers/EventStoreActor.h"
#include "Providers/LiveCalendarProvider.h"
#include "SearchIndexing/EventIndexer.h"
#include "SearchIndexing/NoteIndexer.h"

#include <QCoroTask>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace vantle;

const QDateTime kNow(QDate(2026, 6, 15), QTime(12, 0), Qt::UTC);

// A temporary application database file with its search index store.
struct BenchIndex {
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> database = AppDatabase::open(dir.filePath(QStringLiteral("vantle.sqlite")));
    std::shared_ptr<SearchIndexStore> store = std::make_shared<SearchIndexStore>(*database);
};

// The event store with its actor and the live calendar provider over it.
struct EventBenchTree {
    bench::EventBenchStore events;
    std::unique_ptr<EventStoreActor> actor;
    std::shared_ptr<LiveCalendarProvider> provider;

    explicit EventBenchTree(int count)
        : events(count, kNow)
        , actor(std::make_unique<EventStoreActor>(events.store(), QTimeZone("Europe/Berlin")))
        , provider(std::make_shared<LiveCalendarProvider>(*actor))
    {
        QCoro::waitFor(provider->requestAccess());
    }
};

// A full pass from scratch over the Linux event store: 49 month queries over
// the two years either side of now, every occurrence written in one upsert.
void BM_EventIndexerFullPass(benchmark::State& state)
{
    EventBenchTree tree(static_cast<int>(state.range(0)));
    BenchIndex index;
    auto indexer = std::make_shared<EventIndexer>(tree.provider, index.store, 2, 2, std::make_shared<FixedClock>(kNow),
        CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QLocale::German), Weekday::monday));
    QCoro::waitFor(indexer->rebuild()); // parse cache filled, as after the first pass of a run
    for (auto _ : state)
        QCoro::waitFor(indexer->rebuild());
    state.counters["entries"] = static_cast<double>(indexer->indexed().size());
}
BENCHMARK(BM_EventIndexerFullPass)->Arg(5000)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

NoteDocument benchBody(int i)
{
    QString text = QStringLiteral("Note %1\n").arg(i);
    for (int line = 0; line < 20; ++line)
        text += QStringLiteral("Line %1 of note %2 with a few words to search for\n").arg(line).arg(i);
    return NoteDocument::fromPlainText(text);
}

// A full pass over 2,000 notes: one list call and 2,000 body loads, 16 at a
// time, then one upsert.
void BM_NoteIndexerFullPass(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    NoteFolder folder;
    folder.id.appleScriptID = QStringLiteral("folder");
    folder.name = QStringLiteral("Notes");
    QList<MockNotesProvider::Note> notes;
    for (int i = 0; i < count; ++i) {
        MockNotesProvider::Note note;
        note.summary.id.appleScriptID = QStringLiteral("note-%1").arg(i);
        note.summary.title = QStringLiteral("Note %1").arg(i);
        note.summary.modificationDate = kNow.addSecs(-i);
        note.summary.folderID = folder.id;
        note.document = benchBody(i);
        notes.append(note);
    }
    auto provider = std::make_shared<MockNotesProvider>(QList<NoteAccount> {}, QList<NoteFolder> { folder }, notes, QSet<NotesObjectID> {},
        NotesAccessMode::full(), std::make_shared<FixedClock>(kNow));
    BenchIndex index;
    auto indexer = std::make_shared<NoteIndexer>(provider, index.store, 16, std::make_shared<FixedClock>(kNow));
    for (auto _ : state)
        QCoro::waitFor(indexer->rebuild());
    state.counters["entries"] = static_cast<double>(indexer->indexed().size());
}
BENCHMARK(BM_NoteIndexerFullPass)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

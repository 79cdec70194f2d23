/*
 * Times the database stores: searches, bulk and single-document index writes, settings reads
 * during an upsert, a log purge, and batch against single estimate reads. The generated text comes
 * from fixed seeds, so runs work on the same data. The search and changed-document benchmarks
 * share one 50,000-document corpus, built on first use, and the second also writes to it; the
 * others create databases of their own. Tasks are mostly awaited with QCoro::waitFor, but the
 * settings benchmark pumps events itself so it can take samples while the upsert runs.
 */
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabasePool.h"
#include "Persistence/SearchIndexStore.h"
#include "Persistence/SettingsStore.h"
#include "Persistence/TaskEstimateStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace vantle;

namespace {

// Deterministic text: pseudo-words built from syllables, so prefixes of one
// to three letters match realistic shares of the index.
class TextMaker
{
public:
    // Fills the vocabulary with 3,000 words of two to four syllables. Repeated words are kept,
    // which only makes them more frequent in the text.
    TextMaker()
    {
        static const char* syllables[] = { "pla", "me", "ta", "ro", "ki", "an", "so", "lu", "ver", "da", "ni", "col", "ex", "tri", "bo",
            "mal", "ze", "fi", "gor", "pe", "wu", "sal", "ja", "qui" };
        std::mt19937 random(42);
        std::uniform_int_distribution<int> count(2, 4);
        std::uniform_int_distribution<int> pick(0, int(std::size(syllables)) - 1);
        for (int i = 0; i < 3000; ++i) {
            QString word;
            for (int s = count(random); s > 0; --s)
                word += QLatin1String(syllables[pick(random)]);
            m_words.append(word);
        }
    }
    QString text(int words)
    {
        QString result;
        for (int i = 0; i < words; ++i) {
            if (i)
                result += QLatin1Char(' ');
            result += m_words.at(m_pick(m_random));
        }
        return result;
    }
    // Builds sentences of twelve words until `size` is reached, then cuts the excess, possibly
    // inside a word. The syllables are ASCII, so the count of characters is also the size in UTF-8
    // bytes.
    QString bytes(int size)
    {
        QString result;
        while (result.size() < size)
            result += text(12) + QStringLiteral(". ");
        return result.left(size);
    }

private:
    QStringList m_words;
    std::mt19937 m_random { 7 };
    // Both bounds are inclusive and must follow the 3,000 words made in the constructor, or text()
    // would index past the list.
    std::uniform_int_distribution<int> m_pick { 0, 2999 };
};

// Kinds rotate event, reminder, note, so 50,000 documents hold 16,667 events, 16,667 reminders and
// 16,666 notes. `seedOffset` shifts only the number in the ids; the text is the same for any
// offset, as each call starts a new TextMaker.
QList<SearchDocument> makeDocuments(int count, int seedOffset = 0)
{
    TextMaker maker;
    const QDateTime base(QDate(2025, 1, 1), QTime(9, 0), QTimeZone::utc());
    QList<SearchDocument> documents;
    documents.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int kind = i % 3;
        SearchDocument document;
        document.updatedAt = base.addSecs(i);
        document.title = maker.text(4);
        if (kind == 0) {
            document.item = ItemRef { ItemKind::event, QStringLiteral("event-%1").arg(i + seedOffset) };
            document.body = maker.text(15);
            document.container = QStringLiteral("Work");
            // Events start one hour apart and last half an hour: document 3 runs from 12:00 to
            // 12:30 on the first day. The products are int; at 50,000 documents they stay below
            // 180 million.
            document.dateStart = base.addSecs(3600 * i);
            document.dateEnd = base.addSecs(3600 * i + 1800);
        } else if (kind == 1) {
            document.item = ItemRef { ItemKind::reminder, QStringLiteral("reminder-%1").arg(i + seedOffset) };
            document.body = maker.text(10);
            document.container = QStringLiteral("Errands");
        } else {
            document.item = ItemRef { ItemKind::note, QStringLiteral("note-%1").arg(i + seedOffset) };
            document.body = maker.bytes(2048); // 2 KB bodies
            document.container = QStringLiteral("Notes");
        }
        documents.append(document);
    }
    return documents;
}

// Members are destroyed in reverse order: the store goes before the database it was built on, and
// the folder holding the file goes last.
struct Corpus {
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> database;
    std::unique_ptr<SearchIndexStore> store;
};

Corpus& searchCorpus()
{
    // Built once, by whichever benchmark asks first. Callers fetch it ahead of their timed loop,
    // so the long first upsert is not measured.
    static Corpus corpus = [] {
        Corpus c;
        c.database = AppDatabase::open(c.dir.filePath(QStringLiteral("Vantle/vantle.sqlite")));
        c.store = std::make_unique<SearchIndexStore>(*c.database);
        QCoro::waitFor(c.store->upsert(makeDocuments(50000)));
        return c;
    }();
    return corpus;
}

// Takes the samples by value because it sorts them.
void reportPercentiles(benchmark::State& state, std::vector<double> samples)
{
    // Without samples, size() - 1 would wrap around and back() would have no element to return.
    if (samples.empty())
        return;
    std::sort(samples.begin(), samples.end());
    // The index is p times the count, rounded down: with 40 samples, p50 reads index 20 and p95
    // index 38 of the sorted list.
    const auto at = [&](double p) { return samples[std::min(samples.size() - 1, size_t(p * double(samples.size())))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p95_ms"] = at(0.95);
    state.counters["max_ms"] = samples.back();
}

const char* const kQueries[] = { "p", "pl", "pla", "pla me" };

} // namespace

// The notch's search field: 50 hits over 50k documents, with and without a kind filter.
static void BM_SearchIndexSearch(benchmark::State& state)
{
    Corpus& corpus = searchCorpus();
    const QString query = QString::fromLatin1(kQueries[state.range(0)]);
    // Left empty, the optional means no filter, which differs from a set with no kinds in it.
    std::optional<QSet<ItemKind>> kinds;
    if (state.range(1))
        kinds = QSet<ItemKind> { ItemKind::note };
    // The library reports a mean over the iterations, so single times are kept here to show the
    // spread.
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto hits = QCoro::waitFor(corpus.store->search(query, kinds, 50));
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        benchmark::DoNotOptimize(hits);
    }
    state.SetLabel(QStringLiteral("\"%1\"%2").arg(query, kinds ? QStringLiteral(" notes only") : QString()).toStdString());
    reportPercentiles(state, samples);
}
// The first argument indexes kQueries and the second switches the notes filter, giving eight runs
// of 40 samples each.
BENCHMARK(BM_SearchIndexSearch)->ArgsProduct({ { 0, 1, 2, 3 }, { 0, 1 } })->Iterations(40)->Unit(benchmark::kMillisecond);

// A full indexing pass: one upsert call, which holds the writer for its whole transaction.
static void BM_SearchIndexFullPassUpsert(benchmark::State& state)
{
    const QList<SearchDocument> documents = makeDocuments(int(state.range(0)));
    for (auto _ : state) {
        // Each iteration starts on an empty database, so the upsert inserts every document and
        // replaces none.
        state.PauseTiming();
        QTemporaryDir dir;
        auto database = AppDatabase::open(dir.filePath(QStringLiteral("Vantle/vantle.sqlite")));
        SearchIndexStore store(*database);
        state.ResumeTiming();
        QCoro::waitFor(store.upsert(documents));
    }
}
BENCHMARK(BM_SearchIndexFullPassUpsert)->Arg(5000)->Arg(20000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the GUI thread sees while a 50k upsert holds the writer: settings reads
// go to a reader connection and do not wait for it.
static void BM_SettingsReadDuringUpsert(benchmark::State& state)
{
    const QList<SearchDocument> documents = makeDocuments(50000, 1000000);
    std::vector<double> samples;
    qint64 upsertMs = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        auto database = AppDatabase::open(dir.filePath(QStringLiteral("Vantle/vantle.sqlite")));
        SettingsStore settings(database->writer());
        settings.set(QStringLiteral("Vantle Meeting Notes"), AppSettingKey::notesMeetingNotesFolderName);
        SearchIndexStore store(*database);
        QElapsedTimer whole;
        whole.start();
        auto upsert = store.upsert(documents);
        // Polling instead of waitFor leaves this thread free to time reads while the upsert is
        // under way.
        while (!upsert.isReady()) {
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(settings.value<QString>(AppSettingKey::notesMeetingNotesFolderName));
            samples.push_back(double(timer.nsecsElapsed()) / 1e6);
            // Lets events run for at most 5 ms, so work posted to this thread, such as a task's
            // continuation, can proceed. It comes after the sample is taken and is not part of the
            // read's time.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // Wall time of the upsert as seen from this thread, with the interleaved reads and event
        // handling included.
        upsertMs = whole.elapsed();
    }
    state.counters["reads"] = double(samples.size());
    state.counters["upsert_ms"] = double(upsertMs);
    reportPercentiles(state, samples);
}
BENCHMARK(BM_SettingsReadDuringUpsert)->Iterations(1)->Unit(benchmark::kMillisecond);

// The retention task on a 100k-row log, half of it past the 30 days.
static void BM_ActivityLogPurge100k(benchmark::State& state)
{
    // A fixed date, used both for the rows and for the purge, keeps the number of expired rows the
    // same on any day.
    const QDateTime now(QDate(2025, 7, 31), QTime(12, 0), QTimeZone::utc());
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto database = AppDatabase::open(dir.filePath(QStringLiteral("Vantle/vantle.sqlite")));
        database->writer()->write([&](DatabaseConnection& db) {
            // Rows lie 52 seconds apart and reach back about 60 days. Thirty days are 2,592,000
            // seconds, so rows from i = 49,847 on are older than that: 50,153 of them.
            for (int i = 0; i < 100000; ++i) {
                db.execute(
                    QStringLiteral("INSERT INTO activity_log (timestamp, origin, action_type, item_kind, item_id, before_json, after_json, "
                                   "summary) VALUES (?, 'ui', 'updateNote', 'note', ?, ?, ?, ?)"),
                    { now.addSecs(-qint64(i) * 52), QStringLiteral("note-%1").arg(i), QStringLiteral("{\"title\":\"before\"}"),
                        QStringLiteral("{\"title\":\"after\"}"), QStringLiteral("Edited note 'x'") });
            }
        });
        ActivityLogStore store(*database);
        state.ResumeTiming();
        const int purged = QCoro::waitFor(store.purgeExpired(now));
        state.counters["purged"] = purged;
    }
}
BENCHMARK(BM_ActivityLogPurge100k)->Iterations(2)->Unit(benchmark::kMillisecond);

// One changed document on the 50,000-document index, through the store (the
// incremental pass's write), beside the least the database can do for it in
// the same run: a delete by rowid plus an insert in one transaction, and the
// delete that matches the unindexed item columns instead.
static void BM_SearchIndexOneChangedDocument(benchmark::State& state)
{
    Corpus& corpus = searchCorpus();
    const int mode = int(state.range(0));
    // Index 1 is the reminder of the three kinds, which the 'reminder' literals in the SQL below
    // depend on.
    SearchDocument document = makeDocuments(3).at(1);
    // An id per mode keeps the three runs from replacing each other's document.
    document.item.id = QStringLiteral("changed-%1").arg(mode);
    // Puts the document in place first, so the rowid lookup below finds a row and the first timed
    // round already replaces something.
    QCoro::waitFor(corpus.store->upsert({ document }));
    const QString insert = QStringLiteral("INSERT INTO search_index\n"
                                          "    (item_kind, item_id, title, body, container, date_start, date_end, updated_at)\n"
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    // Captures by reference, so each call picks up the round's new title. The order must match the
    // column list of `insert`.
    const auto values = [&] {
        return QList<SqlValue> { QStringLiteral("reminder"), document.item.id, document.title, document.body, document.container,
            document.dateStart, document.dateEnd, document.updatedAt };
    };
    qint64 rowid = corpus.database->writer()->read([&](DatabaseConnection& db) {
        return db
            .queryOne(QStringLiteral("SELECT index_rowid FROM search_item_rows WHERE item_kind = 'reminder' AND item_id = ?"),
                { document.item.id })
            ->integer(QStringLiteral("index_rowid"));
    });
    int round = 0;
    std::vector<double> samples;
    for (auto _ : state) {
        document.title = QStringLiteral("changed title %1").arg(++round);
        QElapsedTimer timer;
        timer.start();
        if (mode == 0) {
            QCoro::waitFor(corpus.store->upsert({ document }));
        } else if (mode == 1) {
            rowid = corpus.database->writer()->write([&](DatabaseConnection& db) {
                db.execute(QStringLiteral("DELETE FROM search_index WHERE rowid = ?"), { rowid });
                db.execute(insert, values());
                // The next round deletes by this rowid. With a stale one the delete would miss the
                // row just inserted, and copies would pile up.
                return db.lastInsertRowId();
            });
        } else {
            corpus.database->writer()->write([&](DatabaseConnection& db) {
                db.execute(QStringLiteral("DELETE FROM search_index WHERE (item_kind, item_id) IN (VALUES (?, ?))"),
                    { QStringLiteral("reminder"), document.item.id });
                db.execute(insert, values());
            });
        }
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    if (mode == 1) // leave the raw rows as the store knows them
        corpus.database->writer()->write([&](DatabaseConnection& db) {
            // The raw inserts went past search_item_rows, which still holds the rowid read before
            // the loop.
            db.execute(QStringLiteral("UPDATE search_item_rows SET index_rowid = ? WHERE item_kind = 'reminder' AND item_id = ?"),
                { rowid, document.item.id });
        });
    static const char* const labels[] = { "store upsert", "raw delete by rowid + insert", "raw delete by item columns + insert" };
    // The mode indexes the labels, so the DenseRange below has to stay within 0 to 2.
    state.SetLabel(labels[mode]);
    reportPercentiles(state, samples);
}
BENCHMARK(BM_SearchIndexOneChangedDocument)->DenseRange(0, 2)->Iterations(200)->Unit(benchmark::kMicrosecond);

namespace {

// The calendar reads the estimates of the reminders it shows: 500 of them
// (two thirds stored) in one batch read against 500 single reads of the
// same store. The goal: the batch takes at most a fifth of the singles.
struct EstimatesStore {
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    QList<ReminderID> ids;

    // Every third reminder gets no estimate, leaving 333 stored and 167 absent, so both reads also
    // meet ids without a row. Stored values run from 16 to 134 minutes.
    EstimatesStore()
    {
        TaskEstimateStore store(*database);
        for (int i = 0; i < 500; ++i) {
            ids.append(ReminderID { QStringLiteral("r-%1").arg(i), std::nullopt });
            if (i % 3 != 0)
                store.setMinutes(15 + i % 120, ids.last());
        }
    }
};

void BM_TaskEstimatesBatchRead(benchmark::State& state)
{
    const EstimatesStore estimates;
    // A new store on the filled database; the one that wrote the estimates ended with the
    // constructor.
    const TaskEstimateStore store(*estimates.database);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.storedMinutes(estimates.ids).size());
}
BENCHMARK(BM_TaskEstimatesBatchRead)->Unit(benchmark::kMillisecond);

void BM_TaskEstimatesSingleReads(benchmark::State& state)
{
    const EstimatesStore estimates;
    const TaskEstimateStore store(*estimates.database);
    for (auto _ : state) {
        // Summing uses the result of each read, and one iteration covers all 500 ids, so its time
        // compares directly with one batch read.
        int total = 0;
        for (const ReminderID& id : estimates.ids)
            total += store.minutes(id);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_TaskEstimatesSingleReads)->Unit(benchmark::kMillisecond);

} // namespace

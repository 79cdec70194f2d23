#include "../ProcessTime.h"
#include "EventBenchStore.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabasePool.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/Clock.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "Providers/ChangeBroadcaster.h"
#include "Providers/EventStoreActor.h"
#include "Providers/LiveCalendarProvider.h"
#include "Providers/RemindersProviding.h"
#include "SearchIndexing/EventIndexer.h"
#include "SearchIndexing/NoteIndexer.h"
#include "SearchIndexing/ReminderIndexer.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include <time.h>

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

// A reminders provider that answers from a prepared list, so a pass costs
// what the indexer and the index do: all incomplete, in one list.
class PreparedReminders final : public RemindersProviding
{
public:
    explicit PreparedReminders(int count)
    {
        m_list.id = QStringLiteral("home");
        m_list.title = QStringLiteral("Home");
        m_list.entity = CalendarEntity::reminder;
        m_list.allowsContentModifications = true;
        m_reminders.reserve(count);
        for (int i = 0; i < count; ++i) {
            Reminder reminder;
            reminder.id.calendarItemIdentifier = QStringLiteral("reminder-%1").arg(i);
            reminder.title = QStringLiteral("Task %1 for the garden and the house").arg(i);
            reminder.notes = QStringLiteral("Remember item %1: compost, seeds, paint, hinges, the blue ladder").arg(i);
            reminder.listID = m_list.id;
            reminder.lastModifiedDate = kNow.addSecs(-i);
            m_reminders.append(reminder);
        }
    }
    QCoro::Task<ProviderAuthorization> authorizationStatus() override { co_return ProviderAuthorization::fullAccess; }
    QCoro::Task<bool> requestAccess() override { co_return true; }
    QCoro::Task<QList<CalendarSummary>> lists() override { co_return QList<CalendarSummary> { m_list }; }
    QCoro::Task<std::optional<QString>> defaultListID() override { co_return m_list.id; }
    QCoro::Task<std::optional<Reminder>> reminder(ReminderID) override { co_return std::nullopt; }
    QCoro::Task<QList<Reminder>> reminders(ReminderQuery query) override
    {
        QList<Reminder> answer; // a copy: co_return would move a member away
        if (std::holds_alternative<ReminderQuery::Incomplete>(query.value))
            answer = m_reminders;
        co_return answer;
    }
    ChangeStream changes() override { return m_changes.subscribe(); }
    [[nodiscard]] const QList<Reminder>& all() const { return m_reminders; }

private:
    CalendarSummary m_list;
    QList<Reminder> m_reminders;
    ChangeBroadcaster m_changes;
};

std::shared_ptr<ReminderIndexer> reminderIndexer(std::shared_ptr<RemindersProviding> provider, std::shared_ptr<SearchIndexStore> store)
{
    return std::make_shared<ReminderIndexer>(std::move(provider), std::move(store), 90, std::make_shared<FixedClock>(kNow),
        CalendarHelper(QTimeZone::utc(), QLocale(QLocale::English), Weekday::monday));
}

struct PassTime {
    double wallMs = 0;
    double cpuMs = 0;
};

// Starts the indexer and waits, without spinning, for its first full pass.
PassTime firstPass(ReminderIndexer& indexer)
{
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = 1e3 * bench::processCpuSeconds();
    indexer.start();
    while (indexer.finishedPasses() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return { double(timer.nsecsElapsed()) / 1e6, 1e3 * bench::processCpuSeconds() - cpuBefore };
}

double firstPassMs(ReminderIndexer& indexer)
{
    return firstPass(indexer).wallMs;
}

// Rows the writer inserted, deleted or changed since the counter started.
qint64 rowsWritten(DatabasePool& pool)
{
    return pool.write([](DatabaseConnection& db) { return qint64(sqlite3_total_changes64(db.handle())); });
}

// The first full pass of a run over 50,000 reminders into an empty index,
// then the first full pass of the next run (a new indexer, nothing in memory)
// over the same, unchanged reminders.
void BM_FullPassFirstAndUnchanged(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    auto provider = std::make_shared<PreparedReminders>(count);
    PassTime first;
    PassTime second;
    qint64 secondRows = 0;
    for (auto _ : state) {
        BenchIndex index;
        first = firstPass(*reminderIndexer(provider, index.store));
        const qint64 before = rowsWritten(*index.database->writer());
        second = firstPass(*reminderIndexer(provider, index.store));
        secondRows = rowsWritten(*index.database->writer()) - before;
    }
    state.counters["first_ms"] = first.wallMs;
    state.counters["second_ms"] = second.wallMs;
    state.counters["second_rows_written"] = double(secondRows);
    state.counters["second_share_pct"] = 100.0 * second.wallMs / first.wallMs;
    // The same in CPU time, which a loaded machine does not inflate; the
    // first pass's waits for the disk are not in it.
    state.counters["first_cpu_ms"] = first.cpuMs;
    state.counters["second_cpu_ms"] = second.cpuMs;
    state.counters["second_cpu_share_pct"] = 100.0 * second.cpuMs / first.cpuMs;
}
BENCHMARK(BM_FullPassFirstAndUnchanged)->Arg(50000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Activity-log appends issued every 10 ms from their own thread while the
// first full pass over 50,000 reminders writes the index: how long each
// append waits for the writer. Second argument 1: the same documents written
// in one upsert, as one transaction.
void BM_ActivityAppendsDuringFullPass(benchmark::State& state)
{
    auto provider = std::make_shared<PreparedReminders>(static_cast<int>(state.range(0)));
    std::vector<double> latencies;
    double passMs = 0;
    for (auto _ : state) {
        BenchIndex index;
        ActivityLogStore log(*index.database);
        std::atomic<bool> stop = false;
        std::mutex mutex;
        QThread* appender = QThread::create([&] {
            // The n-th append is due n x 10 ms after the start and its latency
            // counts from then, so an append stuck behind the writer also
            // charges the ones that could not be issued meanwhile.
            QElapsedTimer clock;
            clock.start();
            for (int n = 0; !stop; ++n) {
                const qint64 due = qint64(n) * 10;
                if (clock.elapsed() < due)
                    QThread::msleep(static_cast<unsigned long>(due - clock.elapsed()));
                ActivityEntry entry;
                entry.timestamp = kNow;
                entry.actionType = QStringLiteral("updateReminder");
                entry.item = ItemRef { ItemKind::reminder, QStringLiteral("reminder-%1").arg(n) };
                entry.summary = QStringLiteral("Edited reminder 'x'");
                QCoro::waitFor(log.append(entry));
                const double latency = double(clock.nsecsElapsed()) / 1e6 - double(due);
                std::lock_guard lock(mutex);
                latencies.push_back(latency);
            }
        });
        appender->start();
        if (state.range(1) == 0) {
            passMs = firstPassMs(*reminderIndexer(provider, index.store));
        } else {
            // The earlier shape of a pass: every document in one upsert, one
            // write transaction.
            QList<SearchDocument> documents;
            const CalendarHelper calendar(QTimeZone::utc(), QLocale(QLocale::English), Weekday::monday);
            for (const Reminder& reminder : provider->all())
                documents.append(ReminderIndexer::document(reminder, QStringLiteral("Home"), calendar, kNow));
            QElapsedTimer timer;
            timer.start();
            QCoro::waitFor(index.store->upsert(documents));
            passMs = double(timer.nsecsElapsed()) / 1e6;
        }
        stop = true;
        appender->wait();
        delete appender;
    }
    std::sort(latencies.begin(), latencies.end());
    const auto at = [&](double p) {
        return latencies.empty() ? 0.0 : latencies[std::min(latencies.size() - 1, size_t(p * double(latencies.size())))];
    };
    state.counters["appends"] = double(latencies.size());
    state.counters["pass_ms"] = passMs;
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = latencies.empty() ? 0.0 : latencies.back();
}
BENCHMARK(BM_ActivityAppendsDuringFullPass)
    ->Args({ 50000, 0 })
    ->Args({ 50000, 1 })
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

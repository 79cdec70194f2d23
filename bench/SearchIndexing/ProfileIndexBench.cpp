// A start's search index pass over the heavy profile's stores
// (support/BenchProfile.h) at 1x, 5x and 20x, as the application runs it:
// the event and reminder indexers over the real event store, into a
// database file. Per size, in one run so the machine's load falls on all
// alike:
// - "first_*": the first start, into an empty index;
// - "second_*": the next start, an hour later, over the same unchanged files
//   (a new store, nothing in memory, as after a restart);
// - "edited_*": a start after another program rewrote one event's file;
// - "next_day_*": a start the next day over the same files, whose windows
//   moved;
// - "db_mb_1" … "db_mb_4": the database after each of those four starts;
// - "read_floor_*": a third new store answering the same reads with no
//   index at all, what any pass costs before it compares or writes;
// - "wal_peak_mb" beside "db_mb": the largest the database's log grew during
//   the first pass, sampled every millisecond, and the database it produced.
// Events and to-dos of the profile carry no modification date, so each
// entry's time is that of the pass that wrote it.
//
// Beside it, the calendar page's model over the same files: its first
// month from a new store alone and with a start's index pass under way
// ("first_month_*"), its month asked while a pass reads month after month
// ("month_during_pass_*"), each with the pass letting the page's read go
// first ("*_yielding_ms", as the application wires them) and without, then
// month after month once the store is warm ("BM_ProfileMonthSwitch"), and
// the heap the store, the model and an index pass hold after loading.
#include "../ProcessTime.h"
#include "../support/BenchProfile.h"
#include "FeatureUI/Calendar/CalendarModel.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabasePool.h"
#include "Persistence/SearchIndexStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Clock.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/UserDefaults.h"
#include "Providers/EventStoreActor.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveCalendarProvider.h"
#include "Providers/LiveRemindersProvider.h"
#include "RemindersStore/ReminderExtrasReader.h"
#include "SearchIndexing/EventIndexer.h"
#include "SearchIndexing/ReminderIndexer.h"
#include "SearchIndexing/VisibleReads.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <string>

namespace {

using namespace vantle;

const QTimeZone kBerlin("Europe/Berlin");
const QDate kToday(2026, 12, 16);

// The profile's files in a home of their own.
struct ProfileFiles {
    QTemporaryDir dir;
    QString dataHome = dir.filePath(QStringLiteral("data"));

    explicit ProfileFiles(int factor)
    {
        qputenv("XDG_DATA_HOME", dataHome.toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        bench::ProfileShape shape = bench::scaledProfile(factor);
        shape.contacts = 0;
        bench::writeProfileStores(dataHome, kToday, shape);
        // Past the moments in which a fresh file's stamps are not trusted,
        // as a user's files are at a start.
        QThread::msleep(200);
    }
};

// One start's event store over the files, with the providers the indexers read.
struct StoreTree {
    UserDefaults defaults;
    AccessConsent consent { defaults };
    std::unique_ptr<CalendarStore> store;
    std::unique_ptr<EventStoreActor> actor;
    FeatureSwitches switches { {} };
    std::shared_ptr<LiveCalendarProvider> calendar;
    std::shared_ptr<LiveRemindersProvider> reminders;

    explicit StoreTree(const ProfileFiles& files)
        : defaults(files.dir.filePath(QStringLiteral("store-preferences.json")))
    {
        consent.request(ConsentEntity::events);
        consent.request(ConsentEntity::reminders);
        EventStoreActor::resetGrantedThisLaunch();
        CalendarStore::Options options;
        options.localZone = kBerlin;
        store = std::make_unique<CalendarStore>(defaults, consent, options);
        actor = std::make_unique<EventStoreActor>(*store, kBerlin);
        QCoro::waitFor(actor->requestFullAccessToEvents());
        QCoro::waitFor(actor->requestFullAccessToReminders());
        calendar = std::make_shared<LiveCalendarProvider>(*actor);
        reminders
            = std::make_shared<LiveRemindersProvider>(*actor, ReminderExtrasReader(files.dir.filePath(QStringLiteral("extras"))), switches);
    }
};

struct PassFigures {
    double wallMs = 0;
    double cpuMs = 0;
    qint64 rows = 0;
};

qint64 totalChanges(DatabasePool& pool)
{
    return pool.write([](DatabaseConnection& db) { return qint64(sqlite3_total_changes64(db.handle())); });
}

CalendarHelper berlinCalendar()
{
    return CalendarHelper(kBerlin, QLocale(QLocale::German), Weekday::monday);
}

// One start: new indexers of both kinds over a new store, until both first
// passes have ended.
PassFigures start(
    const ProfileFiles& files, AppDatabase& database, const std::shared_ptr<SearchIndexStore>& index, const std::shared_ptr<Clock>& clock)
{
    StoreTree tree(files);
    const qint64 before = totalChanges(*database.writer());
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = bench::processCpuSeconds();
    auto events = std::make_shared<EventIndexer>(tree.calendar, index, 2, 2, clock, berlinCalendar());
    auto reminders = std::make_shared<ReminderIndexer>(tree.reminders, index, 90, clock, berlinCalendar());
    events->start();
    reminders->start();
    while (events->finishedPasses() == 0 || reminders->finishedPasses() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    PassFigures figures { double(timer.nsecsElapsed()) / 1e6, 1e3 * (bench::processCpuSeconds() - cpuBefore), 0 };
    figures.rows = totalChanges(*database.writer()) - before;
    QCoro::waitFor(events->stop());
    QCoro::waitFor(reminders->stop());
    return figures;
}

// What reading the stores alone costs a start: the event indexer's month
// queries over its window and the reminder indexer's two queries.
PassFigures readFloor(const ProfileFiles& files, const std::shared_ptr<Clock>& clock)
{
    StoreTree tree(files);
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = bench::processCpuSeconds();
    const QDateTime now = clock->now();
    const EventIndexer windowOf(nullptr, nullptr, 2, 2, clock, berlinCalendar());
    for (const EventIndexer::Interval& chunk : EventIndexer::monthChunks(windowOf.window(now), berlinCalendar())) {
        const QList<CalendarEvent> events = QCoro::waitFor(tree.calendar->events(chunk.start, chunk.end, std::nullopt));
        benchmark::DoNotOptimize(events.size());
    }
    QCoro::waitFor(tree.reminders->lists());
    QCoro::waitFor(tree.reminders->reminders(ReminderQuery::incomplete(std::nullopt, std::nullopt, std::nullopt)));
    const ReminderIndexer spanOf(nullptr, nullptr, 90, clock, berlinCalendar());
    const auto [cutoff, until] = spanOf.completedSpan(now);
    QCoro::waitFor(tree.reminders->reminders(ReminderQuery::completed(cutoff, until, std::nullopt)));
    return { double(timer.nsecsElapsed()) / 1e6, 1e3 * (bench::processCpuSeconds() - cpuBefore), 0 };
}

// Another program's edit of one event between two starts: its title
// changed in place, then a pause until its stamps can be trusted, as any
// later start would find them.
void editOneEvent(const ProfileFiles& files)
{
    QDirIterator it(
        QDir(files.dataHome).filePath(QStringLiteral("calendars")), { QStringLiteral("*.ics") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadWrite))
            continue;
        QByteArray bytes = file.readAll();
        const qsizetype at = bytes.indexOf("\nSUMMARY:");
        if (!bytes.contains("BEGIN:VEVENT") || at < 0)
            continue;
        bytes.insert(at + 9, "Edited ");
        file.seek(0);
        file.write(bytes);
        file.close();
        QThread::msleep(200);
        return;
    }
}

double megabytes(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

void BM_ProfileIndexStarts(benchmark::State& state)
{
    const int factor = static_cast<int>(state.range(0));
    const ProfileFiles files(factor);
    const auto clock = std::make_shared<FixedClock>(QDateTime(kToday, QTime(10, 0), kBerlin).toUTC());
    PassFigures first;
    PassFigures second;
    PassFigures floor;
    PassFigures edited;
    PassFigures nextDay;
    std::array<qint64, 4> dbSizes {};
    qint64 walPeak = 0;
    qint64 dbSize = 0;
    qint64 walAfter = 0;
    for (auto _ : state) {
        QTemporaryDir databaseDir;
        const QString path = databaseDir.filePath(QStringLiteral("vantle.sqlite"));
        auto database = AppDatabase::open(path);
        auto index = std::make_shared<SearchIndexStore>(*database);

        std::atomic<bool> sampling = true;
        std::atomic<qint64> peak = 0;
        QThread* sampler = QThread::create([&] {
            while (sampling) {
                peak = std::max(peak.load(), QFileInfo(path + QStringLiteral("-wal")).size());
                QThread::msleep(1);
            }
        });
        sampler->start();
        first = start(files, *database, index, clock);
        sampling = false;
        sampler->wait();
        delete sampler;
        walPeak = peak;
        walAfter = QFileInfo(path + QStringLiteral("-wal")).size();
        dbSize = QFileInfo(path).size();

        clock->advance(3600 * 1000);
        second = start(files, *database, index, clock);
        dbSizes[1] = QFileInfo(path).size();
        floor = readFloor(files, clock);

        editOneEvent(files);
        edited = start(files, *database, index, clock);
        dbSizes[2] = QFileInfo(path).size();
        clock->advance(24 * 3600 * 1000);
        nextDay = start(files, *database, index, clock);
        dbSizes[3] = QFileInfo(path).size();
    }
    dbSizes[0] = dbSize;
    state.counters["first_ms"] = first.wallMs;
    state.counters["first_cpu_ms"] = first.cpuMs;
    state.counters["first_rows_written"] = double(first.rows);
    state.counters["second_ms"] = second.wallMs;
    state.counters["second_cpu_ms"] = second.cpuMs;
    state.counters["second_rows_written"] = double(second.rows);
    state.counters["second_share_pct"] = 100.0 * second.wallMs / first.wallMs;
    state.counters["read_floor_ms"] = floor.wallMs;
    state.counters["read_floor_cpu_ms"] = floor.cpuMs;
    // The index's own part of each start, the reads taken out.
    state.counters["second_over_floor_share_pct"]
        = 100.0 * std::max(0.0, second.cpuMs - floor.cpuMs) / std::max(1.0, first.cpuMs - floor.cpuMs);
    state.counters["edited_ms"] = edited.wallMs;
    state.counters["edited_rows_written"] = double(edited.rows);
    state.counters["next_day_ms"] = nextDay.wallMs;
    state.counters["next_day_rows_written"] = double(nextDay.rows);
    for (int i = 0; i < 4; ++i)
        state.counters["db_mb_" + std::to_string(i + 1)] = megabytes(dbSizes[size_t(i)]);
    state.counters["wal_peak_mb"] = megabytes(walPeak);
    state.counters["wal_after_mb"] = megabytes(walAfter);
    state.counters["db_mb"] = megabytes(dbSize);
    state.counters["wal_peak_over_db"] = dbSize > 0 ? double(walPeak) / double(dbSize) : 0;
}
BENCHMARK(BM_ProfileIndexStarts)->ArgName("x")->Arg(1)->Arg(5)->Arg(20)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

CalendarHelper pageCalendar()
{
    return CalendarHelper(kBerlin, QLocale(QStringLiteral("en_US")), Weekday::monday);
}

// The calendar page's model over a store, in month view.
struct PageModel {
    std::shared_ptr<AppDatabase> settingsDatabase = AppDatabase::inMemory();
    std::unique_ptr<CalendarModel> model;

    explicit PageModel(StoreTree& tree)
        : model(std::make_unique<CalendarModel>(
            tree.calendar, std::make_shared<SettingsStore>(settingsDatabase->writer()), pageCalendar(), tree.defaults))
    {
        model->setViewMode(CalendarModel::ViewMode::month);
    }

    double reloadMs(const QDateTime& date)
    {
        QElapsedTimer timer;
        timer.start();
        QCoro::waitFor(model->reload(date));
        return double(timer.nsecsElapsed()) / 1e6;
    }
};

// The event provider, counting the month queries asked of it. It gives no
// content stamp, so a pass over it reads every month, as a start after a
// change does.
class CountingCalendar final : public CalendarProviding
{
public:
    explicit CountingCalendar(std::shared_ptr<CalendarProviding> inner)
        : m_inner(std::move(inner))
    { }
    std::atomic<int> eventQueries = 0;

    QCoro::Task<ProviderAuthorization> authorizationStatus() override { return m_inner->authorizationStatus(); }
    QCoro::Task<bool> requestAccess() override { return m_inner->requestAccess(); }
    QCoro::Task<QList<CalendarSummary>> calendars() override { return m_inner->calendars(); }
    QCoro::Task<std::optional<QString>> defaultCalendarID() override { return m_inner->defaultCalendarID(); }
    QCoro::Task<QList<CalendarEvent>> events(QDateTime start, QDateTime end, std::optional<QSet<QString>> calendarIDs) override
    {
        ++eventQueries;
        return m_inner->events(std::move(start), std::move(end), std::move(calendarIDs));
    }
    QCoro::Task<std::optional<CalendarEvent>> event(EventID id) override { return m_inner->event(std::move(id)); }
    ChangeStream changes() override { return m_inner->changes(); }

private:
    std::shared_ptr<CalendarProviding> m_inner;
};

// The page's first month from a new store with an index start begun just
// before it (`duringPass` false), or once the pass has read a few months
// (true, as when the page opens while indexing runs); with `yielding` the
// pass lets the page's read go first.
double monthBesideIndex(const ProfileFiles& files, const std::shared_ptr<SearchIndexStore>& index, const std::shared_ptr<Clock>& clock,
    bool duringPass, bool yielding)
{
    StoreTree tree(files);
    PageModel page(tree);
    auto counting = std::make_shared<CountingCalendar>(tree.calendar);
    auto events = std::make_shared<EventIndexer>(counting, index, 2, 2, clock, berlinCalendar());
    if (yielding) {
        auto reads = std::make_shared<VisibleReads>();
        page.model->setVisibleReads(reads);
        events->setVisibleReads(reads);
    }
    events->start();
    while (duringPass && counting->eventQueries < 4)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ms = page.reloadMs(clock->now());
    while (events->finishedPasses() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoro::waitFor(events->stop());
    return ms;
}

double heapInUseMb()
{
    malloc_trim(0);
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// The page's first month from a new store over the files: alone, then with
// a start's index pass (into an index that already holds the files, so it
// only compares, as at any start after the first) begun just before, as the
// application starts both. And the heap that one store, the page's model
// and a full pass hold once done, per item of the profile.
void BM_ProfileCalendarFirstMonth(benchmark::State& state)
{
    const int factor = static_cast<int>(state.range(0));
    const ProfileFiles files(factor);
    const auto clock = std::make_shared<FixedClock>(QDateTime(kToday, QTime(10, 0), kBerlin).toUTC());
    const QDateTime today = clock->now();
    QTemporaryDir databaseDir;
    auto database = AppDatabase::open(databaseDir.filePath(QStringLiteral("vantle.sqlite")));
    auto index = std::make_shared<SearchIndexStore>(*database);
    start(files, *database, index, clock);
    double alone = 0;
    double beside = 0;
    double besideYielding = 0;
    double during = 0;
    double duringYielding = 0;
    double heapGrowth = 0;
    qsizetype shown = 0;
    for (auto _ : state) {
        {
            StoreTree tree(files);
            PageModel page(tree);
            alone = page.reloadMs(today);
            shown = page.model->events().size();
        }
        besideYielding = monthBesideIndex(files, index, clock, false, true);
        during = monthBesideIndex(files, index, clock, true, false);
        duringYielding = monthBesideIndex(files, index, clock, true, true);
        const double heapBefore = heapInUseMb();
        StoreTree tree(files);
        PageModel page(tree);
        auto events = std::make_shared<EventIndexer>(tree.calendar, index, 2, 2, clock, berlinCalendar());
        events->start();
        beside = page.reloadMs(today);
        while (events->finishedPasses() == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoro::waitFor(events->stop());
        heapGrowth = heapInUseMb() - heapBefore;
    }
    const bench::ProfileShape shape = bench::scaledProfile(factor);
    state.counters["first_month_alone_ms"] = alone;
    state.counters["first_month_beside_index_ms"] = beside;
    state.counters["beside_over_alone"] = beside / std::max(0.001, alone);
    state.counters["first_month_beside_index_yielding_ms"] = besideYielding;
    state.counters["month_during_pass_ms"] = during;
    state.counters["month_during_pass_yielding_ms"] = duringYielding;
    state.counters["month_occurrences"] = double(shown);
    state.counters["heap_after_load_mb"] = heapGrowth;
    state.counters["heap_per_event_kib"] = 1024.0 * heapGrowth / double(shape.events);
}
BENCHMARK(BM_ProfileCalendarFirstMonth)->ArgName("x")->Arg(1)->Arg(5)->Arg(20)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Month after month on a warm store, three on and three back from today's,
// as the page's arrows step: the model's reload of the month's grid
// (provider read, sort, publication), no layout or paint.
void BM_ProfileMonthSwitch(benchmark::State& state)
{
    const ProfileFiles files(static_cast<int>(state.range(0)));
    StoreTree tree(files);
    PageModel page(tree);
    const QDateTime today = QDateTime(kToday, QTime(10, 0), kBerlin).toUTC();
    page.reloadMs(today);
    static constexpr int kMonths[] = { 1, 2, 3, 2, 1, 0 };
    int turn = 0;
    double worst = 0;
    for (auto _ : state) {
        const double ms = page.reloadMs(*pageCalendar().addingMonths(kMonths[turn++ % 6], today));
        worst = std::max(worst, ms);
    }
    state.counters["worst_ms"] = worst;
    state.counters["month_occurrences"] = double(page.model->events().size());
}
BENCHMARK(BM_ProfileMonthSwitch)->ArgName("x")->Arg(1)->Arg(5)->Arg(20)->Iterations(12)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

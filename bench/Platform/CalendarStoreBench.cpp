#include "CalendarBenchTree.h"

#include "../ProcessTime.h"

#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <libical/ical.h>

#include <ctime>
#include <memory>
#include <vector>

namespace {

using namespace vantle;
using namespace vantle::bench;

const QDateTime kMonthStart(QDate(2024, 6, 1), QTime(0, 0), Qt::UTC);
const QDateTime kMonthEnd(QDate(2024, 7, 1), QTime(0, 0), Qt::UTC);

// Resident and peak memory of the process, in bytes.
qint64 statusField(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(qstrlen(name)).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// One event edited and one reminder completed in a store of `count` items,
// half events and half reminders: what an edit costs once the files are
// known. The item is found by its identifier, so the figure should not grow
// with the store.
void BM_CalendarUpdateEvent(benchmark::State& state)
{
    CalendarBenchTree tree;
    const int half = static_cast<int>(state.range(0)) / 2;
    tree.addYearOfEvents(half);
    tree.addReminders(half);
    tree.settle();
    QCoro::waitFor(tree.store->events(kMonthStart, kMonthEnd, std::nullopt));
    const QString identifier = QStringLiteral("bench-%1").arg(half / 2 + 1); // a single event
    auto existing = QCoro::waitFor(tree.store->event({ identifier, std::nullopt }));
    StoreEventDraft draft;
    draft.title = existing->title;
    draft.start = existing->start;
    draft.end = existing->end;
    draft.timeZoneId = existing->timeZoneId;
    int n = 0;
    for (auto _ : state) {
        draft.title = QStringLiteral("Edit %1").arg(++n);
        benchmark::DoNotOptimize(QCoro::waitFor(tree.store->updateEvent({ identifier, std::nullopt }, draft, StoreSpan::thisEvent)));
    }
}
BENCHMARK(BM_CalendarUpdateEvent)->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CalendarCompleteReminder(benchmark::State& state)
{
    CalendarBenchTree tree;
    const int half = static_cast<int>(state.range(0)) / 2;
    tree.addYearOfEvents(half);
    tree.addReminders(half);
    tree.settle();
    QCoro::waitFor(tree.store->reminders(StoreReminderQuery {}));
    const QString identifier = QStringLiteral("todo-%1").arg(half / 2);
    bool completed = false;
    for (auto _ : state) {
        completed = !completed;
        benchmark::DoNotOptimize(QCoro::waitFor(tree.store->setCompleted(identifier, completed)));
    }
}
BENCHMARK(BM_CalendarCompleteReminder)->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

// Expanding 1,000 events (a third weekly over the year) into one month, with
// the files already parsed: what the agenda pays on every reload.
void BM_CalendarWarmMonthQuery(benchmark::State& state)
{
    CalendarBenchTree tree(DirectoryWatcher::Mode::automatic);
    tree.addYearOfEvents(static_cast<int>(state.range(0)));
    tree.settle();
    QCoro::waitFor(tree.store->events(kMonthStart, kMonthEnd, std::nullopt)); // fills the cache
    qsizetype found = 0;
    for (auto _ : state)
        found = QCoro::waitFor(tree.store->events(kMonthStart, kMonthEnd, std::nullopt)).size();
    state.counters["occurrences"] = static_cast<double>(found);
}
// The work runs on the store's queue thread: the CPU time counted is the
// whole process's, which a loaded machine does not inflate as it does wall
// time (compare the CPU columns of the store and of raw libical).
BENCHMARK(BM_CalendarWarmMonthQuery)->Arg(1000)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The same query on a fresh store: every file read and parsed.
void BM_CalendarColdMonthQuery(benchmark::State& state)
{
    CalendarBenchTree tree(DirectoryWatcher::Mode::automatic);
    tree.addYearOfEvents(static_cast<int>(state.range(0)));
    qsizetype found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto cold = tree.freshStore();
        state.ResumeTiming();
        found = QCoro::waitFor(cold->events(kMonthStart, kMonthEnd, std::nullopt)).size();
        state.PauseTiming();
        cold.reset();
        state.ResumeTiming();
    }
    state.counters["occurrences"] = static_cast<double>(found);
}
BENCHMARK(BM_CalendarColdMonthQuery)->Arg(1000)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// A start's first week over `count` files (a third weekly over the year):
// with the summaries the last start kept (kept:1), it reads only the files
// the week reaches; without (kept:0, its floor's opposite: every file read
// and parsed, as a first start does). Resident memory once loaded is
// reported beside it.
void BM_CalendarStartWeek(benchmark::State& state)
{
    CalendarBenchTree tree(DirectoryWatcher::Mode::automatic);
    tree.addYearOfEvents(static_cast<int>(state.range(0)));
    tree.settle();
    const bool kept = state.range(1) != 0;
    const QString summaries = kept ? tree.dir.filePath(QStringLiteral("data/Vantle/calendar-files.cache")) : QString();
    const QDateTime weekStart(QDate(2024, 6, 10), QTime(0, 0), Qt::UTC);
    if (kept) {
        auto first = tree.freshStore(summaries);
        QCoro::waitFor(first->events(weekStart, weekStart.addDays(7), std::nullopt));
    }
    qsizetype found = 0;
    qint64 resident = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto start = tree.freshStore(summaries);
        const qint64 before = statusField("VmRSS:");
        state.ResumeTiming();
        found = QCoro::waitFor(start->events(weekStart, weekStart.addDays(7), std::nullopt)).size();
        state.PauseTiming();
        resident = statusField("VmRSS:") - before;
        start.reset();
        state.ResumeTiming();
    }
    state.counters["occurrences"] = static_cast<double>(found);
    state.counters["rss_growth_MiB"] = static_cast<double>(resident) / (1024.0 * 1024.0);
}
BENCHMARK(BM_CalendarStartWeek)
    ->ArgNames({ "files", "kept" })
    ->Args({ 2600, 0 })
    ->Args({ 2600, 1 })
    ->Args({ 13000, 0 })
    ->Args({ 13000, 1 })
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The reference: libical alone over the same files, its own expansion of
// every VEVENT into the month, start and end kept per occurrence.
struct RawOccurrences {
    std::vector<std::pair<time_t, time_t>> spans;
};

void collectSpan(icalcomponent*, struct icaltime_span* span, void* data)
{
    static_cast<RawOccurrences*>(data)->spans.emplace_back(span->start, span->end);
}

std::vector<icalcomponent*> parseRaw(const QStringList& files)
{
    std::vector<icalcomponent*> parsed;
    parsed.reserve(static_cast<size_t>(files.size()));
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (icalcomponent* root = icalparser_parse_string(file.readAll().constData()))
            parsed.push_back(root);
    }
    return parsed;
}

size_t expandRaw(const std::vector<icalcomponent*>& parsed)
{
    icaltimezone* utc = icaltimezone_get_utc_timezone();
    const icaltimetype from = icaltime_from_timet_with_zone(kMonthStart.toSecsSinceEpoch(), 0, utc);
    const icaltimetype to = icaltime_from_timet_with_zone(kMonthEnd.toSecsSinceEpoch(), 0, utc);
    RawOccurrences found;
    for (icalcomponent* root : parsed) {
        for (icalcomponent* e = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT))
            icalcomponent_foreach_recurrence(e, from, to, collectSpan, &found);
    }
    return found.spans.size();
}

void BM_RawLibicalMonthExpansion(benchmark::State& state)
{
    CalendarBenchTree tree;
    tree.addYearOfEvents(static_cast<int>(state.range(0)));
    const auto parsed = parseRaw(tree.files);
    size_t found = 0;
    for (auto _ : state)
        found = expandRaw(parsed);
    for (icalcomponent* root : parsed)
        icalcomponent_free(root);
    state.counters["occurrences"] = static_cast<double>(found);
}
BENCHMARK(BM_RawLibicalMonthExpansion)->Arg(1000)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_RawLibicalParseAndMonthExpansion(benchmark::State& state)
{
    CalendarBenchTree tree;
    tree.addYearOfEvents(static_cast<int>(state.range(0)));
    size_t found = 0;
    for (auto _ : state) {
        const auto parsed = parseRaw(tree.files);
        found = expandRaw(parsed);
        for (icalcomponent* root : parsed)
            icalcomponent_free(root);
    }
    state.counters["occurrences"] = static_cast<double>(found);
}
BENCHMARK(BM_RawLibicalParseAndMonthExpansion)->Arg(1000)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The cold store query and raw libical's parse and expansion of the same
// files taken in turns, each iteration both, so the machine's changing load
// falls on the two alike: "cpu_ratio" (the goal: at most 1.2) and "ratio"
// (wall) are the store's over libical's. Each store is fresh, made outside
// the timed runs (the manual time counts only those), in the app's watch mode.
// The argument is the set: 0 the year of events (about 730 occurrences in
// the month), 1 the heavy calendar (about 4,300).
void BM_CalendarColdMonthVersusRaw(benchmark::State& state)
{
    CalendarBenchTree tree(DirectoryWatcher::Mode::automatic);
    if (state.range(0) == 0)
        tree.addYearOfEvents(1000);
    else
        tree.addHeavyYearOfEvents(1000);
    tree.settle();
    TimedSide store;
    TimedSide raw;
    {
        const auto parsed = parseRaw(tree.files);
        state.counters["occurrences"] = static_cast<double>(expandRaw(parsed));
        for (icalcomponent* root : parsed)
            icalcomponent_free(root);
    }
    for (auto _ : state) {
        auto cold = tree.freshStore();
        // A fresh store may queue its watch set-up to the event loop; it
        // belongs to making the store, not to the query.
        QCoreApplication::sendPostedEvents();
        state.SetIterationTime(
            store.time([&] { benchmark::DoNotOptimize(QCoro::waitFor(cold->events(kMonthStart, kMonthEnd, std::nullopt)).size()); }));
        cold.reset();
        raw.time([&] {
            const auto parsed = parseRaw(tree.files);
            benchmark::DoNotOptimize(expandRaw(parsed));
            for (icalcomponent* root : parsed)
                icalcomponent_free(root);
        });
    }
    reportInTurns(state, "store", store, raw);
}
BENCHMARK(BM_CalendarColdMonthVersusRaw)->ArgName("heavy")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// A rule repeating every second without end, started months before the
// window: one month of it on a fresh store each time. `extra_MB` is the
// peak memory the query added.
void BM_CalendarEverySecondRuleMonth(benchmark::State& state)
{
    CalendarBenchTree tree;
    tree.addEvent(QStringLiteral("flood.ics"),
        QStringLiteral("BEGIN:VEVENT\r\nUID:flood\r\nSUMMARY:Tick\r\nDTSTART:20240101T000000Z\r\nDTEND:20240101T000001Z\r\n"
                       "RRULE:FREQ=SECONDLY\r\nEND:VEVENT\r\n"));
    qsizetype found = 0;
    qint64 extra = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto cold = tree.freshStore();
        resetPeakMemory();
        const qint64 before = statusField("VmRSS:");
        state.ResumeTiming();
        found = QCoro::waitFor(cold->events(kMonthStart, kMonthEnd, std::nullopt)).size();
        state.PauseTiming();
        extra = std::max(extra, statusField("VmHWM:") - before);
        cold.reset();
        state.ResumeTiming();
    }
    state.counters["occurrences"] = static_cast<double>(found);
    state.counters["extra_MB"] = static_cast<double>(extra) / (1024.0 * 1024.0);
}
BENCHMARK(BM_CalendarEverySecondRuleMonth)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One weekly series with 9,999 moved occurrences in one 1.3 MB file: a month
// of it, on a fresh store (parse included) and warm.
void addManyOverrides(CalendarBenchTree& tree)
{
    QString text = QStringLiteral("BEGIN:VEVENT\r\nUID:moved\r\nSUMMARY:Weekly\r\nDTSTART:20000103T090000Z\r\nDTEND:20000103T100000Z\r\n"
                                  "RRULE:FREQ=WEEKLY\r\nEND:VEVENT\r\n");
    const QDateTime first(QDate(2000, 1, 3), QTime(9, 0), Qt::UTC);
    for (int i = 1; i < 10000; ++i) {
        const QDateTime id = first.addDays(7 * i);
        const QDateTime moved = id.addSecs(1800);
        text += QStringLiteral("BEGIN:VEVENT\r\nUID:moved\r\nRECURRENCE-ID:%1\r\nSUMMARY:Moved %2\r\nDTSTART:%3\r\nDTEND:%4\r\n"
                               "DESCRIPTION:Moved half an hour later\r\nEND:VEVENT\r\n")
                    .arg(id.toString(QStringLiteral("yyyyMMddThhmmssZ")))
                    .arg(i)
                    .arg(moved.toString(QStringLiteral("yyyyMMddThhmmssZ")))
                    .arg(moved.addSecs(3600).toString(QStringLiteral("yyyyMMddThhmmssZ")));
    }
    tree.addEvent(QStringLiteral("moved.ics"), text);
}

void BM_CalendarManyOverridesColdMonth(benchmark::State& state)
{
    CalendarBenchTree tree;
    addManyOverrides(tree);
    qsizetype found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto cold = tree.freshStore();
        state.ResumeTiming();
        found = QCoro::waitFor(cold->events(kMonthStart, kMonthEnd, std::nullopt)).size();
        state.PauseTiming();
        cold.reset();
        state.ResumeTiming();
    }
    state.counters["occurrences"] = static_cast<double>(found);
}
BENCHMARK(BM_CalendarManyOverridesColdMonth)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_CalendarManyOverridesWarmMonth(benchmark::State& state)
{
    CalendarBenchTree tree;
    addManyOverrides(tree);
    tree.settle();
    QCoro::waitFor(tree.store->events(kMonthStart, kMonthEnd, std::nullopt));
    qsizetype found = 0;
    int shift = 0;
    for (auto _ : state) {
        // A different month each time, so the expansion itself is measured.
        const int months = shift++ % 12;
        found = QCoro::waitFor(tree.store->events(kMonthStart.addMonths(months), kMonthEnd.addMonths(months), std::nullopt)).size();
    }
    state.counters["occurrences"] = static_cast<double>(found);
}
BENCHMARK(BM_CalendarManyOverridesWarmMonth)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace

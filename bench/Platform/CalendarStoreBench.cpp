#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/UserDefaults.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace vantle;

// A calendar root with `count` events spread over 2024, a third of them
// repeating weekly for the whole year, in a temporary XDG tree.
struct CalendarBenchTree {
    QTemporaryDir dir;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<AccessConsent> consent;
    std::unique_ptr<CalendarStore> store;
    QString calendarPath;

    explicit CalendarBenchTree(int count)
    {
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        defaults = std::make_unique<UserDefaults>(dir.filePath(QStringLiteral("prefs.json")));
        consent = std::make_unique<AccessConsent>(*defaults);
        CalendarStore::Options options;
        options.localZone = QTimeZone("Europe/Berlin");
        options.watchMode = DirectoryWatcher::Mode::polling;
        store = std::make_unique<CalendarStore>(*defaults, *consent, options);
        QCoro::waitFor(store->requestAccess(StoreEntity::events));
        calendarPath = QCoro::waitFor(store->collections(StoreEntity::events)).first().path;
        const QDate first(2024, 1, 1);
        for (int i = 0; i < count; ++i) {
            const QDate day = first.addDays((i * 7) % 366);
            const QString stamp = day.toString(QStringLiteral("yyyyMMdd")) + QString::asprintf("T%02d0000", 8 + i % 10);
            QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\nBEGIN:VEVENT\r\nUID:bench-%1\r\n"
                                          "SUMMARY:Event %1\r\nDTSTART;TZID=Europe/Berlin:%2\r\nDURATION:PT1H\r\n")
                               .arg(i)
                               .arg(stamp);
            if (i % 3 == 0)
                text += QStringLiteral("RRULE:FREQ=WEEKLY;UNTIL=20241231T230000Z\r\n");
            text += QStringLiteral("END:VEVENT\r\nEND:VCALENDAR\r\n");
            QFile file(QDir(calendarPath).filePath(QStringLiteral("bench-%1.ics").arg(i)));
            if (file.open(QIODevice::WriteOnly))
                file.write(text.toUtf8());
        }
    }
};

const QDateTime kMonthStart(QDate(2024, 6, 1), QTime(0, 0), Qt::UTC);
const QDateTime kMonthEnd(QDate(2024, 7, 1), QTime(0, 0), Qt::UTC);

// Expanding 1,000 events (a third weekly over the year) into one month, with
// the files already parsed: what the agenda pays on every reload.
void BM_CalendarWarmMonthQuery(benchmark::State& state)
{
    CalendarBenchTree tree(static_cast<int>(state.range(0)));
    QCoro::waitFor(tree.store->events(kMonthStart, kMonthEnd, std::nullopt)); // fills the parse cache
    qsizetype found = 0;
    for (auto _ : state)
        found = QCoro::waitFor(tree.store->events(kMonthStart, kMonthEnd, std::nullopt)).size();
    state.counters["occurrences"] = static_cast<double>(found);
}
// The work runs on the store's queue thread, so wall time is what counts.
BENCHMARK(BM_CalendarWarmMonthQuery)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same query on a fresh store: every file read and parsed.
void BM_CalendarColdMonthQuery(benchmark::State& state)
{
    CalendarBenchTree tree(static_cast<int>(state.range(0)));
    qsizetype found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CalendarStore::Options options;
        options.localZone = QTimeZone("Europe/Berlin");
        options.watchMode = DirectoryWatcher::Mode::polling;
        auto cold = std::make_unique<CalendarStore>(*tree.defaults, *tree.consent, options);
        state.ResumeTiming();
        found = QCoro::waitFor(cold->events(kMonthStart, kMonthEnd, std::nullopt)).size();
        state.PauseTiming();
        cold.reset();
        state.ResumeTiming();
    }
    state.counters["occurrences"] = static_cast<double>(found);
}
BENCHMARK(BM_CalendarColdMonthQuery)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

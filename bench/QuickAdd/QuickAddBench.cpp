#include "QuickAdd/QuickAddParser.h"

#include "QuickAddEventTable.h"
#include "QuickAddTestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include <time.h>

// Parse time per line over the parser's test table, and the same lines through
// chrono-node, a natural-language date parser for JavaScript, in the same run
// (the script chrono-node-bench.js beside this file times it). The comparison
// needs Node.js on PATH and the package in a node_modules folder named by
// VANTLE_CHRONO_NODE_MODULES or NODE_PATH, for example:
//   npm install --prefix /tmp/chrono chrono-node
//   VANTLE_CHRONO_NODE_MODULES=/tmp/chrono/node_modules vantle_bench --benchmark_filter=QuickAdd
// Without them that benchmark reports itself skipped.

using namespace vantle;
using namespace vantle::test;

namespace {

struct Line {
    QString text;
    std::optional<QDateTime> start; // absent: no date in the line
    bool allDay = false;
};

// The table's lines that read the same with the detector and are resolved
// from the table's common "now" in US English.
const std::vector<Line>& lines()
{
    static const std::vector<Line> selected = [] {
        std::vector<Line> result;
        for (const EventRow& row : eventTable()) {
            if (row.modes == Modes::rulesOnly || std::string_view(row.now) != "2025-03-26 10:00" || std::string_view(row.locale) != "en_US")
                continue;
            result.push_back({ QString::fromUtf8(row.text), row.title ? std::optional(berlinTime(row.start)) : std::nullopt, row.allDay });
        }
        return result;
    }();
    return selected;
}

bool parsedAsExpected(const std::optional<ParsedEvent>& event, const Line& line)
{
    if (!line.start)
        return !event;
    return event && event->start == *line.start && event->isAllDay == line.allDay;
}

QuickAddParser makeParser()
{
    return QuickAddParser(pinnedNow(), berlinCalendar(), {});
}

double ourShare()
{
    const QuickAddParser parser = makeParser();
    const auto expected = std::count_if(
        lines().begin(), lines().end(), [&](const Line& line) { return parsedAsExpected(parser.parseEvent(line.text), line); });
    return static_cast<double>(expected) / static_cast<double>(lines().size());
}

void BM_QuickAddParseEvent(benchmark::State& state)
{
    const QuickAddParser parser = makeParser();
    for (auto _ : state) {
        for (const Line& line : lines())
            benchmark::DoNotOptimize(parser.parseEvent(line.text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines().size()));
    state.counters["expected_share"] = ourShare();
}
BENCHMARK(BM_QuickAddParseEvent);

void BM_QuickAddBuildAndParseEvent(benchmark::State& state)
{
    const CalendarHelper calendar = berlinCalendar();
    const QDateTime now = pinnedNow();
    for (auto _ : state) {
        for (const Line& line : lines())
            benchmark::DoNotOptimize(QuickAddParser(now, calendar, {}).parseEvent(line.text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines().size()));
}
BENCHMARK(BM_QuickAddBuildAndParseEvent);

void BM_QuickAddParseReminder(benchmark::State& state)
{
    const QuickAddParser parser(pinnedNow(), berlinCalendar(), { QStringLiteral("Home"), QStringLiteral("Work") });
    for (auto _ : state) {
        for (const Line& line : lines())
            benchmark::DoNotOptimize(parser.parseReminder(line.text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines().size()));
}
BENCHMARK(BM_QuickAddParseReminder);

bool chronoAsExpected(const nlohmann::json& result, const Line& line)
{
    if (!line.start)
        return result.is_null();
    if (result.is_null())
        return false;
    if (line.allDay) {
        const QDate day = line.start->toTimeZone(berlin()).date();
        return !result.at("hourCertain").get<bool>() && result.at("year").get<int>() == day.year()
            && result.at("month").get<int>() == day.month() && result.at("day").get<int>() == day.day();
    }
    return result.at("ms").get<qint64>() == line.start->toMSecsSinceEpoch();
}

void BM_QuickAddVersusChronoNode(benchmark::State& state)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString modules = environment.value(QStringLiteral("VANTLE_CHRONO_NODE_MODULES"), environment.value(QStringLiteral("NODE_PATH")));
    if (node.isEmpty() || modules.isEmpty()) {
        state.SkipWithError("skipped: needs node on PATH and VANTLE_CHRONO_NODE_MODULES naming a node_modules with chrono-node");
        return;
    }
    environment.insert(QStringLiteral("NODE_PATH"), modules);
    // chrono-node reads and writes wall-clock times in the process's zone.
    environment.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));

    // Each side reports its fastest round.
    constexpr int rounds = 10;
    constexpr int passes = 40;
    nlohmann::json input { { "now", pinnedNow().toMSecsSinceEpoch() }, { "rounds", rounds }, { "passes", passes },
        { "lines", nlohmann::json::array() } };
    for (const Line& line : lines())
        input["lines"].push_back(line.text.toStdString());

    nlohmann::json output;
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(node, { QStringLiteral(VANTLE_CHRONO_BENCH_SCRIPT) });
        process.write(QByteArray::fromStdString(input.dump()));
        process.closeWriteChannel();
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            state.SkipWithError("skipped: chrono-node did not run (is it installed in VANTLE_CHRONO_NODE_MODULES?)");
            return;
        }
        output = nlohmann::json::parse(process.readAllStandardOutput().toStdString(), nullptr, false);
    }
    if (output.is_discarded() || !output.contains("results") || output.at("results").size() != lines().size()) {
        state.SkipWithError("skipped: chrono-node gave no readable answer");
        return;
    }

    // A parser for each line, as callers make one per parse (and as chrono-node
    // is handed the reference moment with each line).
    const CalendarHelper calendar = berlinCalendar();
    const QDateTime now = pinnedNow();
    // CPU time of this thread (the parser runs on one), as chrono-node's side
    // counts its process's.
    const auto cpuNow = [] {
        timespec spec {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spec);
        return static_cast<double>(spec.tv_sec) * 1e9 + static_cast<double>(spec.tv_nsec);
    };
    double ourNs = std::numeric_limits<double>::infinity();
    for (int round = 0; round < rounds; ++round) {
        const double begin = cpuNow();
        for (int pass = 0; pass < passes; ++pass) {
            for (const Line& line : lines())
                benchmark::DoNotOptimize(QuickAddParser(now, calendar, {}).parseEvent(line.text));
        }
        ourNs = std::min(ourNs, (cpuNow() - begin) / (passes * static_cast<double>(lines().size())));
    }

    qsizetype chronoExpected = 0;
    for (size_t i = 0; i < lines().size(); ++i)
        chronoExpected += chronoAsExpected(output.at("results").at(i), lines().at(i)) ? 1 : 0;

    const double chronoNs = output.at("nsPerLine").get<double>();
    state.counters["ours_us_per_line"] = ourNs / 1000.0;
    state.counters["chrono_us_per_line"] = chronoNs / 1000.0;
    state.counters["chrono_over_ours"] = chronoNs / ourNs;
    state.counters["ours_expected_share"] = ourShare();
    state.counters["chrono_expected_share"] = static_cast<double>(chronoExpected) / static_cast<double>(lines().size());
    state.counters["lines"] = static_cast<double>(lines().size());
}
BENCHMARK(BM_QuickAddVersusChronoNode)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// Start to first main-window frame of the application next to a minimal Qt
// Quick app (the "ratio" counter should stay at 2 or below), and the
// application's memory after 30 s and its processor use over the next 60 s
// while idle. Every process runs in folders of its own (offscreen, or on the
// X server of scripts/with-x11 when there is one): fresh ones
// for a first start (caches empty: shaders built at run time, for one, are
// built then), or kept from an earlier start, as a user's usual start.
#include "AppProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace vantle::bench;

// Milliseconds from start to "First frame" on stderr; -1 when it never came.
double millisecondsToFirstFrame(const QString& program, const QString& root)
{
    QProcess process;
    process.setProcessEnvironment(isolatedEnvironment(root));
    // The line comes on stderr: waiting on the default channel (stdout) would
    // only notice it when each wait timed out, in steps of 50 ms.
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    QByteArray output;
    double elapsed = -1;
    while (clock.elapsed() < 30000 && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(50);
        output += process.readAllStandardError();
        if (output.contains("First frame")) {
            elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            break;
        }
    }
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(5000);
    return elapsed;
}

double millisecondsToFirstFrame(const QString& program)
{
    const QTemporaryDir root;
    return millisecondsToFirstFrame(program, root.path());
}

// Both programs alternate; `warm` keeps each one's folders from a first,
// unmeasured start on. The yardstick of the goal is the minimal Qt Quick
// window; the minimal QML app beside it also pays for a QML engine, and the
// minimal Controls app for what any window of Qt Quick Controls pays.
// VANTLE_BENCH_APP names another build of the application to start in its
// place (an earlier one, to compare in turns on a loaded machine).
QString applicationBinary()
{
    const QString other = qEnvironmentVariable("VANTLE_BENCH_APP");
    return other.isEmpty() ? QStringLiteral(VANTLE_APP_BINARY) : other;
}

// Starts each of `programs` in turn every iteration (warm: each in its own
// folders, kept from a first, unmeasured start) and gives each one's mean
// milliseconds; empty, with the run marked, when one never drew.
std::vector<double> meanStartsInTurns(benchmark::State& state, bool warm, const QStringList& programs)
{
    std::vector<std::unique_ptr<QTemporaryDir>> roots;
    for (qsizetype i = 0; i < programs.size(); ++i)
        roots.push_back(std::make_unique<QTemporaryDir>());
    const auto start = [&](qsizetype i) {
        return warm ? millisecondsToFirstFrame(programs[i], roots[static_cast<size_t>(i)]->path()) : millisecondsToFirstFrame(programs[i]);
    };
    std::vector<double> totals(static_cast<size_t>(programs.size()), 0.0);
    for (qsizetype i = 0; warm && i < programs.size(); ++i) {
        if (start(i) < 0) {
            state.SkipWithError("no first frame");
            return {};
        }
    }
    int runs = 0;
    for (auto _ : state) {
        for (qsizetype i = 0; i < programs.size(); ++i) {
            const double ms = start(i);
            if (ms < 0) {
                state.SkipWithError("no first frame");
                return {};
            }
            totals[static_cast<size_t>(i)] += ms;
        }
        ++runs;
    }
    for (double& total : totals)
        total /= runs;
    return totals;
}

void startToFirstFrame(benchmark::State& state, bool warm, const QString& minimalBinary = QStringLiteral(VANTLE_MINIMAL_QUICK_BINARY),
    const QString& appBinary = applicationBinary())
{
    const std::vector<double> means = meanStartsInTurns(state, warm, { appBinary, minimalBinary });
    if (means.empty())
        return;
    state.counters["app_ms"] = means[0];
    state.counters["minimal_ms"] = means[1];
    state.counters["ratio"] = means[0] / means[1];
}

// The figure and its floor from the same load: the application, the window
// drawing with only the GL programs of Qt Quick's own items that the
// application's first frame also needs (fresh: each program compiled), and
// the minimal window start in turns. "ratio" is the
// application's against the minimal window, "floor_ratio" the floor's.
void startBesideItsFloor(benchmark::State& state, bool warm)
{
    const std::vector<double> means = meanStartsInTurns(
        state, warm, { applicationBinary(), QStringLiteral(VANTLE_MINIMAL_PROGRAMS_BINARY), QStringLiteral(VANTLE_MINIMAL_QUICK_BINARY) });
    if (means.empty())
        return;
    state.counters["app_ms"] = means[0];
    state.counters["floor_ms"] = means[1];
    state.counters["minimal_ms"] = means[2];
    state.counters["ratio"] = means[0] / means[2];
    state.counters["floor_ratio"] = means[1] / means[2];
}

void BM_StartBesideQtProgramsFloor(benchmark::State& state)
{
    startBesideItsFloor(state, false);
}
BENCHMARK(BM_StartBesideQtProgramsFloor)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WarmStartBesideQtProgramsFloor(benchmark::State& state)
{
    startBesideItsFloor(state, true);
}
BENCHMARK(BM_WarmStartBesideQtProgramsFloor)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartToFirstFrameVersusMinimalQuick(benchmark::State& state)
{
    startToFirstFrame(state, false);
}
BENCHMARK(BM_StartToFirstFrameVersusMinimalQuick)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WarmStartToFirstFrameVersusMinimalQuick(benchmark::State& state)
{
    startToFirstFrame(state, true);
}
BENCHMARK(BM_WarmStartToFirstFrameVersusMinimalQuick)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WarmStartToFirstFrameVersusMinimalQml(benchmark::State& state)
{
    startToFirstFrame(state, true, QStringLiteral(VANTLE_MINIMAL_QML_BINARY));
}
BENCHMARK(BM_WarmStartToFirstFrameVersusMinimalQml)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: a window with one Qt Quick Controls button against the same
// yardstick ("app_ms" here is the Controls app).
void BM_WarmControlsFloorVersusMinimalQuick(benchmark::State& state)
{
    startToFirstFrame(state, true, QStringLiteral(VANTLE_MINIMAL_QUICK_BINARY), QStringLiteral(VANTLE_MINIMAL_CONTROLS_BINARY));
}
BENCHMARK(BM_WarmControlsFloorVersusMinimalQuick)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// With the focus timer, the floor (a minimal window whose one text changes
// every second) runs beside the app over the same minute, on the same load:
// "floor_cpu_percent" is what a second's redraw costs any window here.
void appIdle(benchmark::State& state, bool focusTimer)
{
    for (auto _ : state) {
        QTemporaryDir root;
        QTemporaryDir floorRoot;
        storePreferences(root.path(), focusTimer);
        QProcess process;
        process.setProcessEnvironment(isolatedEnvironment(root.path()));
        process.start(QStringLiteral(VANTLE_APP_BINARY), {});
        process.waitForStarted(10000);
        QProcess floor;
        if (focusTimer) {
            floor.setProcessEnvironment(isolatedEnvironment(floorRoot.path()));
            floor.start(QStringLiteral(VANTLE_MINIMAL_TICK_BINARY), {});
            floor.waitForStarted(10000);
        }
        QThread::sleep(30);
        const double rss = residentMegabytes(process.processId());
        const double before = cpuSeconds(process.processId());
        const double floorBefore = focusTimer ? cpuSeconds(floor.processId()) : 0;
        QThread::sleep(60);
        const double after = cpuSeconds(process.processId());
        state.counters["rss_mb"] = rss;
        state.counters["idle_cpu_percent"] = (after - before) / 60.0 * 100.0;
        if (focusTimer) {
            state.counters["floor_cpu_percent"] = (cpuSeconds(floor.processId()) - floorBefore) / 60.0 * 100.0;
            state.counters["floor_rss_mb"] = residentMegabytes(floor.processId());
            stop(floor);
        }
        stop(process);
    }
}

void BM_AppIdle(benchmark::State& state)
{
    appIdle(state, false);
}
BENCHMARK(BM_AppIdle)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The same with a focus timer counting down in the main window's top bar.
void BM_AppIdleWithFocusTimer(benchmark::State& state)
{
    appIdle(state, true);
}
BENCHMARK(BM_AppIdleWithFocusTimer)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

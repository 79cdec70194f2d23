// Resident memory after 30 s idle: the application with its main window
// shown (home page, clock ticking) and the floor (one Qt Quick Controls
// button in a window of the same size), each drawn by Qt Quick's GL renderer
// and by its software renderer, one after another in the same run.
//
// On a machine without a GPU, GL is Mesa's software rasteriser, which brings
// its compiler and keeps every texture, render target and linked program in
// the process's own memory. The software renderer has none of that, so the
// pair of floors says what GL costs any window here, and the pair of apps
// what the app holds beyond the floor with GL left out: "app_gl_floor_mb"
// adds the two, the least the app could hold on GL if what it draws cost
// no more GL memory than one button does.
#include "AppProcess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

using namespace vantle::bench;

constexpr int kIdleSeconds = 30;
constexpr int kFirstStartSeconds = 10;
constexpr int kClosedSeconds = 10;

struct Resident {
    double total = -1; // VmRSS
    double anonymous = -1; // RssAnon: heap, driver buffers, stacks
    double file = -1; // RssFile: code and data of the binary, libraries, fonts
};

double megabytes(const QByteArray& status, const QByteArray& field)
{
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

Resident residentOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray status = file.readAll();
    return { megabytes(status, "VmRSS:"), megabytes(status, "RssAnon:"), megabytes(status, "RssFile:") };
}

// The program started as a user past the first-run tour starts it, in
// folders of its own, read after it has been idle for half a minute. A
// second start finds the driver's shader cache a first start (left running
// for a few seconds) wrote: the compiler then keeps less in memory.
Resident residentAfterIdle(const QString& program, bool software, bool secondStart)
{
    QTemporaryDir root;
    storePreferences(root.path(), false);
    QProcessEnvironment env = isolatedEnvironment(root.path());
    if (software)
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    QProcess process;
    process.setProcessEnvironment(env);
    if (secondStart) {
        process.start(program, {});
        if (!process.waitForStarted(10000))
            return {};
        QThread::sleep(kFirstStartSeconds);
        stop(process);
    }
    process.start(program, {});
    if (!process.waitForStarted(10000))
        return {};
    QThread::sleep(kIdleSeconds);
    const Resident resident = process.state() == QProcess::Running ? residentOf(process.processId()) : Resident {};
    stop(process);
    return resident;
}

// VANTLE_BENCH_APP names another build of the application to measure in
// its place (an earlier one, to compare in turns).
QString applicationBinary()
{
    const QString other = qEnvironmentVariable("VANTLE_BENCH_APP");
    return other.isEmpty() ? QStringLiteral(VANTLE_APP_BINARY) : other;
}

// Argument 1: a second start in the same folders (0: a fresh profile).
void BM_AppIdleMemoryBesideFloor(benchmark::State& state)
{
    const bool secondStart = state.range(0) != 0;
    const QString app = applicationBinary();
    const QString floor = QStringLiteral(VANTLE_MINIMAL_CONTROLS_BINARY);
    for (auto _ : state) {
        const Resident appGl = residentAfterIdle(app, false, secondStart);
        const Resident floorGl = residentAfterIdle(floor, false, secondStart);
        const Resident appSoftware = residentAfterIdle(app, true, secondStart);
        const Resident floorSoftware = residentAfterIdle(floor, true, secondStart);
        state.counters["app_rss_mb"] = appGl.total;
        state.counters["app_anon_mb"] = appGl.anonymous;
        state.counters["app_file_mb"] = appGl.file;
        state.counters["floor_rss_mb"] = floorGl.total;
        state.counters["floor_anon_mb"] = floorGl.anonymous;
        state.counters["floor_file_mb"] = floorGl.file;
        state.counters["app_software_rss_mb"] = appSoftware.total;
        state.counters["floor_software_rss_mb"] = floorSoftware.total;
        // What GL costs a window on this machine, what the app holds beyond
        // the floor without GL, and the two together.
        state.counters["gl_stack_mb"] = floorGl.total - floorSoftware.total;
        state.counters["app_own_mb"] = appSoftware.total - floorSoftware.total;
        state.counters["app_gl_floor_mb"] = floorGl.total + appSoftware.total - floorSoftware.total;
    }
}
BENCHMARK(BM_AppIdleMemoryBesideFloor)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The app idle with its main window shown, then closed to the tray (Alt+F4
// through the window manager of scripts/with-x11, as a user closes it): the
// closed window gives back its scene graph and GL context.
void BM_AppIdleMemoryClosedToTray(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X server with a window manager (scripts/with-x11)");
        return;
    }
    for (auto _ : state) {
        QTemporaryDir root;
        storePreferences(root.path(), false);
        QProcess process;
        process.setProcessEnvironment(isolatedEnvironment(root.path()));
        process.start(applicationBinary(), {});
        process.waitForStarted(10000);
        QThread::sleep(kIdleSeconds);
        const Resident shown = residentOf(process.processId());
        const int closed = QProcess::execute(QStringLiteral("xdotool"),
            { QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                QStringLiteral("--pid"), QString::number(process.processId()), QStringLiteral("--name"), QStringLiteral("^Vantle$"),
                QStringLiteral("windowactivate"), QStringLiteral("--sync"), QStringLiteral("key"), QStringLiteral("alt+F4") });
        QThread::sleep(kClosedSeconds);
        const Resident hidden = residentOf(process.processId());
        stop(process);
        if (closed != 0) {
            state.SkipWithError("the main window could not be closed (xdotool)");
            return;
        }
        state.counters["shown_rss_mb"] = shown.total;
        state.counters["shown_anon_mb"] = shown.anonymous;
        state.counters["closed_rss_mb"] = hidden.total;
        state.counters["closed_anon_mb"] = hidden.anonymous;
    }
}
BENCHMARK(BM_AppIdleMemoryClosedToTray)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

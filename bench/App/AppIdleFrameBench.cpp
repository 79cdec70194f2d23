// What an idle second costs the renderer: the application (home page, its
// clock ticking each second, with or without a focus timer counting down)
// and the floor (a minimal window whose one text changes each second) each
// drawn by Qt Quick's GL renderer, which draws the whole window for every
// frame, and by its software renderer, which repaints only the changed
// region. The four run in turns in the same run, so the load is shared.
#include "AppProcess.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

using namespace vantle::bench;

constexpr int kSettleSeconds = 15;
constexpr int kMeasureSeconds = 20;

// A started process in folders of its own, past the first-run tour, on the
// X server of scripts/with-x11 (offscreen without one).
class IdleProcess
{
public:
    IdleProcess(const QString& program, bool focusTimer, bool software)
    {
        QProcessEnvironment env = isolatedEnvironment(m_root.path());
        if (software)
            env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        storePreferences(m_root.path(), focusTimer);
        m_process.setProcessEnvironment(env);
        m_process.start(program, {});
        m_process.waitForStarted(10000);
    }
    IdleProcess(const IdleProcess&) = delete;
    IdleProcess& operator=(const IdleProcess&) = delete;
    ~IdleProcess() { stop(m_process); }

    // Processor seconds used so far (user and system).
    [[nodiscard]] double cpuSeconds() const { return vantle::bench::cpuSeconds(m_process.processId()); }

private:
    QTemporaryDir m_root;
    QProcess m_process;
};

// Percent of one core used while idle, after settling.
double idleCpuPercent(const QString& program, bool focusTimer, bool software)
{
    const IdleProcess process(program, focusTimer, software);
    QThread::sleep(kSettleSeconds);
    const double before = process.cpuSeconds();
    QThread::sleep(kMeasureSeconds);
    return (process.cpuSeconds() - before) / kMeasureSeconds * 100.0;
}

// Argument 1: with a focus timer counting down in the top bar (the floor
// has its own countdown either way).
void BM_AppIdleFrameGlVersusSoftware(benchmark::State& state)
{
    const bool focusTimer = state.range(0) != 0;
    const QString app = applicationBinary();
    const QString floor = QStringLiteral(VANTLE_MINIMAL_TICK_BINARY);
    for (auto _ : state) {
        state.counters["app_gl_cpu_percent"] = idleCpuPercent(app, focusTimer, false);
        state.counters["floor_gl_cpu_percent"] = idleCpuPercent(floor, false, false);
        state.counters["app_software_cpu_percent"] = idleCpuPercent(app, focusTimer, true);
        state.counters["floor_software_cpu_percent"] = idleCpuPercent(floor, false, true);
    }
}
BENCHMARK(BM_AppIdleFrameGlVersusSoftware)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

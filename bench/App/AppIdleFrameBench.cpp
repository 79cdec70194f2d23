// What an idle second costs the renderer: the application (home page, its
// clock ticking each second, with or without a focus timer counting down)
// and the floor (a minimal window whose one text changes each second) each
// drawn by Qt Quick's GL renderer, which draws the whole window for every
// frame, and by its software renderer, which repaints only the changed
// region. The four run in turns in the same run, so the load is shared.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

constexpr int kSettleSeconds = 15;
constexpr int kMeasureSeconds = 20;

// A started process in folders of its own, past the first-run tour, on the
// X server of scripts/with-x11 (offscreen without one).
class IdleProcess
{
public:
    IdleProcess(const QString& program, bool focusTimer, bool software)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_root.path());
        for (const char* name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR" }) {
            const QString folder = m_root.path() + QLatin1Char('/') + QString::fromLatin1(name);
            QDir().mkpath(folder);
            env.insert(QString::fromLatin1(name), folder);
        }
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
            qEnvironmentVariableIsEmpty("DISPLAY") ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("com.vantle.app.*.debug=false"));
        if (software)
            env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        writePreferences(focusTimer);
        m_process.setProcessEnvironment(env);
        m_process.start(program, {});
        m_process.waitForStarted(10000);
    }
    IdleProcess(const IdleProcess&) = delete;
    IdleProcess& operator=(const IdleProcess&) = delete;
    ~IdleProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Processor seconds used so far (user and system).
    [[nodiscard]] double cpuSeconds() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(m_process.processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        return (fields.value(11).toDouble() + fields.value(12).toDouble()) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }

private:
    // A focus timer, when asked, runs for the next hour as the timer keeps it.
    void writePreferences(bool focusTimer) const
    {
        const QString folder = m_root.path() + QStringLiteral("/XDG_CONFIG_HOME/Vantle");
        QDir().mkpath(folder);
        QFile preferences(folder + QStringLiteral("/preferences.json"));
        if (!preferences.open(QIODevice::WriteOnly))
            return;
        const double endsAt = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 + 3600;
        const QString timer = QStringLiteral(R"(, "focus.timer.duration": 3600, "focus.timer.state": "running", "focus.timer.endsAt": %1)")
                                  .arg(endsAt, 0, 'f', 3);
        preferences.write(QStringLiteral(R"({"onboarding.completed": true%1})").arg(focusTimer ? timer : QString()).toUtf8());
    }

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

// VANTLE_BENCH_APP names another build of the application to measure in
// its place (an earlier one, to compare in turns).
QString applicationBinary()
{
    const QString other = qEnvironmentVariable("VANTLE_BENCH_APP");
    return other.isEmpty() ? QStringLiteral(VANTLE_APP_BINARY) : other;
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

// What a screen left alone costs, as a user meets it: the application
// started in folders of its own on each long-lived screen (the welcome step
// and every other onboarding step of a first start; home, the calendar's
// week, reminders, notes and the focus page with a timer running past the
// tour; the notch panel expanded under the pointer; the main window
// minimised), then, after 5 s of settling, 30 s of processor time (user and
// system, all threads: Mesa's rasteriser threads included), frames drawn
// and context switches. Beside them, in the same run, the floor: a window of
// the same area with one rectangle animated over all of it, and the same
// window standing still. Run it under scripts/with-x11 (it needs xdotool and
// an X server); on a machine without a GPU driver, GL is Mesa's llvmpipe.
//
// Goals: at most 10 % of one core on the onboarding steps, 2 % elsewhere,
// 0 % minimised, at most 100 context switches a second.
#include "AppProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using namespace vantle::bench;

constexpr int kSettleSeconds = 5;
constexpr int kMeasureSeconds = 30;

struct Screen {
    const char* name;
    // The onboarding step shown (the tour resumed there); none: past the tour.
    const char* step = nullptr;
    // Typed into the command palette to go to the section; none: home.
    const char* section = nullptr;
    bool focusTimer = false;
    bool notch = false;
    bool minimised = false;
};

const Screen kScreens[] = {
    { "welcome", "welcome" },
    { "onboarding_notch", "notch" },
    { "onboarding_tour", "tour" },
    { "onboarding_privacy", "privacy" },
    { "onboarding_calendars", "calendars" },
    { "onboarding_reminders", "reminders" },
    { "onboarding_fullDiskAccess", "fullDiskAccess" },
    { "onboarding_hotkeys", "hotkeys" },
    { "onboarding_appearance", "appearance" },
    { "onboarding_finish", "finish" },
    { "home" },
    { "calendar_week", nullptr, "Calendar" },
    { "reminders", nullptr, "Reminders" },
    { "notes", nullptr, "Notes" },
    { "focus_timer_running", nullptr, "Focus", true },
    { "notch_expanded", nullptr, nullptr, false, true },
    { "welcome_minimised", "welcome", nullptr, false, false, true },
    { "home_minimised", nullptr, nullptr, false, false, true },
};

// The main window's size at a first start: the floor takes it.
constexpr QSize kWindowSize(1440, 900);

QString xdotool(const QStringList& arguments, int ms = 10000)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(ms);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The first visible window of `pid` titled exactly `title`, within 30 s.
QString windowOf(qint64 pid, const QString& title)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        const QString found = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
            QString::number(pid), QStringLiteral("--name"), QStringLiteral("^%1$").arg(title) });
        if (!found.isEmpty())
            return found.split(QLatin1Char('\n')).constFirst();
        QThread::msleep(200);
    }
    return {};
}

// Context switches of each thread of `pid` so far, by thread.
QHash<QString, double> contextSwitches(qint64 pid)
{
    QHash<QString, double> byThread;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task) + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                byThread[task] += line.mid(line.indexOf(':') + 1).trimmed().toDouble();
        }
    }
    return byThread;
}

// The switches made between two readings: a thread that ended in between
// (a pool's idle thread expires) counts with none, one begun with all its own.
double switchesBetween(const QHash<QString, double>& before, const QHash<QString, double>& after)
{
    double total = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        total += it.value() - before.value(it.key(), 0);
    return total;
}

// Frames the scene graph's render loop has reported on stderr so far.
qint64 framesIn(const QString& log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = file.readAll();
    // The threaded loop's render thread says "frame rendered", the basic loop "Frame rendered".
    return text.count("frame rendered") + text.count("Frame rendered");
}

struct Idle {
    double cpuPercent = -1;
    double framesPerSecond = -1;
    double switchesPerSecond = -1;
    double residentMb = -1;
};

// Settles, then measures the idle window of `process`.
Idle measure(const QProcess& process, const QString& log)
{
    QThread::sleep(kSettleSeconds);
    const qint64 pid = process.processId();
    const double cpu = cpuSeconds(pid);
    const QHash<QString, double> switches = contextSwitches(pid);
    const qint64 frames = framesIn(log);
    QThread::sleep(kMeasureSeconds);
    Idle idle;
    idle.cpuPercent = (cpuSeconds(pid) - cpu) / kMeasureSeconds * 100.0;
    idle.switchesPerSecond = switchesBetween(switches, contextSwitches(pid)) / kMeasureSeconds;
    idle.framesPerSecond = static_cast<double>(framesIn(log) - frames) / kMeasureSeconds;
    idle.residentMb = residentMegabytes(pid);
    return idle;
}

QProcessEnvironment framesLogged(QProcessEnvironment env)
{
    const QString rules = env.value(QStringLiteral("QT_LOGGING_RULES"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), rules + QStringLiteral(";qt.scenegraph.time.renderloop.debug=true"));
    return env;
}

void writePreferences(const QString& root, const Screen& screen)
{
    const QString folder = root + QStringLiteral("/XDG_CONFIG_HOME/Vantle");
    QDir().mkpath(folder);
    QStringList entries;
    entries.append(QStringLiteral(R"("onboarding.completed": %1)").arg(screen.step ? QStringLiteral("false") : QStringLiteral("true")));
    if (screen.step && QLatin1String(screen.step) != QLatin1String("welcome"))
        entries.append(QStringLiteral(R"("onboarding.resumeStep": "%1")").arg(QLatin1String(screen.step)));
    if (screen.focusTimer) {
        const double endsAt = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 + 3600;
        entries.append(QStringLiteral(R"("focus.timer.duration": 3600, "focus.timer.state": "running", "focus.timer.endsAt": %1)")
                           .arg(endsAt, 0, 'f', 3));
    }
    QFile preferences(folder + QStringLiteral("/preferences.json"));
    if (preferences.open(QIODevice::WriteOnly))
        preferences.write(QStringLiteral("{%1}").arg(entries.join(QStringLiteral(", "))).toUtf8());
}

void goToSection(const QString& window, const QString& section)
{
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    QThread::msleep(500);
    xdotool({ QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+k") });
    QThread::msleep(1000);
    xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), section });
    QThread::msleep(800);
    xdotool({ QStringLiteral("key"), QStringLiteral("Return") });
}

void report(benchmark::State& state, const Idle& idle)
{
    state.counters["cpu_percent"] = idle.cpuPercent;
    state.counters["frames_per_s"] = idle.framesPerSecond;
    state.counters["switches_per_s"] = idle.switchesPerSecond;
    state.counters["rss_mb"] = idle.residentMb;
}

bool onX11(benchmark::State& state)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return true;
    state.SkipWithError("needs an X server and xdotool: run under scripts/with-x11");
    return false;
}

// The floor, first in the run (so nothing a screen left behind covers it): one rectangle animated over the area of the
// main window (argument 0), and the same window standing still (argument 1).
void BM_AppScreenIdleFloor(benchmark::State& state)
{
    const bool still = state.range(0) != 0;
    state.SetLabel(still ? "floor_still" : "floor_animated");
    if (!onX11(state))
        return;
    for (auto _ : state) {
        QTemporaryDir root;
        const QString log = root.filePath(QStringLiteral("stderr.log"));
        QProcess process;
        process.setProcessEnvironment(framesLogged(isolatedEnvironment(root.path())));
        process.setStandardErrorFile(log);
        QStringList arguments { QString::number(kWindowSize.width()), QString::number(kWindowSize.height()) };
        if (still)
            arguments.append(QStringLiteral("--still"));
        process.start(QStringLiteral(VANTLE_MINIMAL_ANIMATED_BINARY), arguments);
        if (!process.waitForStarted(10000)) {
            state.SkipWithError("the floor did not start");
            return;
        }
        const Idle idle = measure(process, log);
        stop(process);
        report(state, idle);
    }
}
BENCHMARK(BM_AppScreenIdleFloor)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_AppScreenIdle(benchmark::State& state)
{
    const Screen& screen = kScreens[state.range(0)];
    state.SetLabel(screen.name);
    if (!onX11(state))
        return;
    for (auto _ : state) {
        QTemporaryDir root;
        writePreferences(root.path(), screen);
        const QString log = root.filePath(QStringLiteral("stderr.log"));
        QProcess process;
        process.setProcessEnvironment(framesLogged(isolatedEnvironment(root.path())));
        process.setStandardErrorFile(log);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(applicationBinary(), {});
        if (!process.waitForStarted(10000)) {
            state.SkipWithError("the application did not start");
            return;
        }
        const QString window = windowOf(process.processId(), QStringLiteral("Vantle"));
        if (window.isEmpty()) {
            stop(process);
            state.SkipWithError("no main window showed");
            return;
        }
        // The tour's first entrance, the home page's loads.
        QThread::sleep(3);
        if (screen.section)
            goToSection(window, QString::fromLatin1(screen.section));
        if (screen.notch)
            xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("960"), QStringLiteral("2") });
        else
            xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("1900"), QStringLiteral("1060") });
        if (screen.minimised)
            xdotool({ QStringLiteral("windowminimize"), QStringLiteral("--sync"), window });
        const Idle idle = measure(process, log);
        stop(process);
        report(state, idle);
    }
}
BENCHMARK(BM_AppScreenIdle)->DenseRange(0, std::size(kScreens) - 1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

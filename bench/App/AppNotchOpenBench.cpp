// The notch panel opened in the assembled application, as a user opens it:
// the application started in folders of its own over the heavy everyday
// profile (AppProcess.h: about 1,970 events, 600 to-dos, 300 cards, the
// stores granted; argument 1 its scale, 1× unless VANTLE_BENCH_HEAVY asks
// for more) and its live services, on a desktop of its own (run it
// under scripts/with-x11), the notch opened by the pointer moved onto it
// (hover, argument 0), a click on it (1), the notch hotkey pressed (2) or
// `--toggle-notch` run (3), each through the X server. The application logs
// every frame of the panel ("vantle.notch.frames"): when it was swapped,
// whether the panel was expanded and whether its content was complete. From
// the action, the frames are read until the content is complete and shown;
// then the panel is closed as it was opened (the pointer moved away, the
// hotkey or the toggle again) and opened again.
//
// Counters, for the first opening after a start (first_*) and for the later
// ones (later_*, medians): the action to the first expanded frame
// (expanded_ms), to the first expanded frame with complete content
// (complete_ms), the expanded frames drawn before it (empty_frames; goal 0)
// and the longest time between two frames from the action until complete
// (stall_ms). ratio: the first hover's expanded_ms over the later ones'
// (goal: at most 1.2). xdotool's and a second start's own time are in every
// figure alike. missed: openings that showed nothing within 10 s.
#include "../support/BenchProfile.h"
#include "AppDesktop.h"
#include "AppProcess.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace {

using namespace vantle::bench;

enum class OpenedBy { hover, click, hotkey, toggle };

const char* nameOf(OpenedBy by)
{
    switch (by) {
    case OpenedBy::hover:
        return "hover";
    case OpenedBy::click:
        return "click";
    case OpenedBy::hotkey:
        return "hotkey";
    case OpenedBy::toggle:
        return "toggle";
    }
    return "";
}

// The notch hotkey the profile sets: Ctrl+Alt+N.
constexpr const char* kHotkey = "ctrl+alt+n";
// Four starts: the first opening of each is one sample, and two left its
// median to the noise of a single frame.
constexpr int kLaunches = 4;
constexpr int kLaterOpens = 3;

struct Frame {
    double at = 0;
    bool expanded = false;
    bool complete = false;
    bool revealed = false;
};

// The panel's frames in the application's log, in order.
std::vector<Frame> framesIn(const QString& log)
{
    std::vector<Frame> frames;
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return frames;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype start = line.indexOf("notch frame at=");
        if (start < 0)
            continue;
        Frame frame;
        for (const QByteArray& field : line.mid(start + 12).split(' ')) {
            const qsizetype equals = field.indexOf('=');
            if (equals < 0)
                continue;
            const QByteArray key = field.left(equals);
            const QByteArray value = field.mid(equals + 1).trimmed();
            if (key == "at")
                frame.at = value.toDouble();
            else if (key == "expanded")
                frame.expanded = value == "1";
            else if (key == "complete")
                frame.complete = value == "1";
            else if (key == "revealed")
                frame.revealed = value == "1";
        }
        frames.push_back(frame);
    }
    return frames;
}

struct Opening {
    double expanded = -1;
    double complete = -1;
    int emptyFrames = 0;
    double stall = 0;
};

// The opening the frames after `since` show, once its content is shown;
// nothing while it is not.
std::optional<Opening> openingAfter(const std::vector<Frame>& frames, double since)
{
    Opening opening;
    double previous = since;
    for (const Frame& frame : frames) {
        if (frame.at < since)
            continue;
        opening.stall = std::max(opening.stall, frame.at - previous);
        previous = frame.at;
        if (!frame.expanded)
            continue;
        if (opening.expanded < 0)
            opening.expanded = frame.at - since;
        if (frame.complete && opening.complete < 0)
            opening.complete = frame.at - since;
        if (!frame.complete)
            ++opening.emptyFrames;
        if (frame.complete && frame.revealed)
            return opening;
    }
    return std::nullopt;
}

// Whether the last frame after `since` shows the panel collapsed, and at least `quiet` ms passed since the last frame.
bool collapsedAfter(const std::vector<Frame>& frames, double since, double quiet)
{
    const auto last = std::find_if(frames.rbegin(), frames.rend(), [&](const Frame& f) { return f.at >= since; });
    return last != frames.rend() && !last->expanded && monotonicMs() - last->at >= quiet;
}

bool writeProfile(const QString& root, int scale)
{
    if (!writeAppProfile(root, { ProfileKind::everyday, scale }))
        return false;
    // Ctrl+Alt+N as a user records it.
    storeProfilePreferences(root,
        QStringLiteral(R"("hotkeys.toggleNotch": "{\"key\":%1,\"modifiers\":%2}")")
            .arg(int(Qt::Key_N))
            .arg(int(Qt::ControlModifier | Qt::AltModifier)));
    return true;
}

// A session bus of the run's own, so a second start reaches the first; its process.
std::unique_ptr<QProcess> startBus(const QString& root, QProcessEnvironment& env)
{
    const QString address = QStringLiteral("unix:path=%1/bus").arg(root);
    auto bus = std::make_unique<QProcess>();
    bus->start(
        QStringLiteral("dbus-daemon"), { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--address=") + address });
    if (!bus->waitForStarted(5000))
        return nullptr;
    waitFor([&] { return QFile::exists(root + QStringLiteral("/bus")); }, 5000);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    return bus;
}

void away()
{
    // A synchronous move onto where the pointer already is waits forever.
    if (xdotool({ QStringLiteral("getmouselocation") }).startsWith(QStringLiteral("x:1900 y:1060 ")))
        return;
    xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("1900"), QStringLiteral("1060") });
}

// Performs `by` (to open or to close the panel).
void act(OpenedBy by, const QProcessEnvironment& env)
{
    switch (by) {
    case OpenedBy::hover:
        xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("1") });
        break;
    case OpenedBy::click:
        xdotool({ QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("1"), QStringLiteral("click"), QStringLiteral("1") });
        break;
    case OpenedBy::hotkey:
        xdotool({ QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QString::fromLatin1(kHotkey) });
        break;
    case OpenedBy::toggle: {
        QProcess second;
        second.setProcessEnvironment(env);
        second.setStandardOutputFile(QProcess::nullDevice());
        second.setStandardErrorFile(QProcess::nullDevice());
        second.start(applicationBinary(), { QStringLiteral("--toggle-notch") });
        second.waitForFinished(10000);
        break;
    }
    }
}

void closeAgain(OpenedBy by, const QProcessEnvironment& env)
{
    if (by == OpenedBy::hover || by == OpenedBy::click)
        away();
    else
        act(by, env);
}

// For profiling a run: VANTLE_BENCH_LOGGING_RULES adds logging rules to the
// application's (";qt.scenegraph.time.renderloop.debug=true"), and
// VANTLE_BENCH_LOGS names a folder each start's log is copied into.
QString extraLoggingRules()
{
    const QString rules = qEnvironmentVariable("VANTLE_BENCH_LOGGING_RULES");
    return rules.isEmpty() ? QString() : QLatin1Char(';') + rules;
}

void keepLog(const QString& log, OpenedBy by, int launch, const QStringList& marks)
{
    const QString folder = qEnvironmentVariable("VANTLE_BENCH_LOGS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString kept = QStringLiteral("%1/notch-%2-%3.log").arg(folder, QString::fromLatin1(nameOf(by))).arg(launch);
    QFile::remove(kept);
    QFile::copy(log, kept);
    QFile file(kept);
    if (file.open(QIODevice::Append))
        file.write(marks.join(QLatin1Char('\n')).toUtf8() + '\n');
}

void BM_AppNotchOpen(benchmark::State& state)
{
    const auto by = static_cast<OpenedBy>(state.range(0));
    const int scale = static_cast<int>(state.range(1));
    state.SetLabel(
        QStringLiteral("%1 %2").arg(QString::fromLatin1(nameOf(by)), nameOf(AppProfile { ProfileKind::everyday, scale })).toStdString());
    if (!onX11(state))
        return;
    std::vector<Opening> firsts;
    std::vector<Opening> laters;
    int missed = 0;
    for (auto _ : state) {
        for (int launch = 0; launch < kLaunches; ++launch) {
            QTemporaryDir root;
            if (!writeProfile(root.path(), scale)) {
                state.SkipWithError("the everyday profile could not be made (VANTLE_BENCH_PROFILE_TOOLS)");
                return;
            }
            QProcessEnvironment env = isolatedEnvironment(root.path());
            env.insert(QStringLiteral("QT_LOGGING_RULES"),
                env.value(QStringLiteral("QT_LOGGING_RULES")) + QStringLiteral(";vantle.notch.frames.debug=true") + extraLoggingRules());
            const std::unique_ptr<QProcess> bus = startBus(root.path(), env);
            const QString log = root.filePath(QStringLiteral("stderr.log"));
            away();
            QProcess process;
            process.setProcessEnvironment(env);
            process.setStandardErrorFile(log);
            process.setStandardOutputFile(QProcess::nullDevice());
            process.start(applicationBinary(), {});
            if (!process.waitForStarted(10000) || windowOf(process.processId(), QStringLiteral("Vantle")).isEmpty()) {
                stop(process);
                state.SkipWithError("the application did not show its window");
                return;
            }
            // What start-up leaves to do once the notch is up, as a user
            // would reach for it a few seconds after the start.
            if (!waitFor([&] { return !framesIn(log).empty(); }, 30000)) {
                stop(process);
                state.SkipWithError("the notch never drew");
                return;
            }
            QThread::sleep(4);
            QStringList marks;
            for (int open = 0; open <= kLaterOpens; ++open) {
                const double since = monotonicMs();
                marks << QStringLiteral("bench open at=%1").arg(since, 0, 'f', 3);
                act(by, env);
                std::optional<Opening> opening;
                waitFor([&] { return (opening = openingAfter(framesIn(log), since)).has_value(); }, 10000);
                if (!opening) {
                    // Noted and left: the next opening starts from a collapsed notch again.
                    ++missed;
                    marks << QStringLiteral("bench missed at=%1 running=%2").arg(monotonicMs(), 0, 'f', 3).arg(int(process.state()));
                    closeAgain(by, env);
                    away();
                    QThread::msleep(2000);
                    continue;
                }
                (open == 0 ? firsts : laters).push_back(*opening);
                // The fade-in ends, then the panel closes as it opened.
                QThread::msleep(400);
                const double closing = monotonicMs();
                marks << QStringLiteral("bench close at=%1").arg(closing, 0, 'f', 3);
                closeAgain(by, env);
                if (!waitFor([&] { return collapsedAfter(framesIn(log), closing, 600); }, 10000)) {
                    stop(process);
                    state.SkipWithError("the panel did not collapse");
                    return;
                }
                away();
                // The collapsed notch takes the pointer again once it has settled.
                QThread::msleep(1200);
            }
            stop(process);
            if (bus)
                stop(*bus);
            keepLog(log, by, launch, marks);
        }
    }
    const auto report = [&](const char* prefix, const std::vector<Opening>& openings) {
        std::vector<double> expanded, complete, empty, stall;
        for (const Opening& o : openings) {
            expanded.push_back(o.expanded);
            complete.push_back(o.complete);
            empty.push_back(o.emptyFrames);
            stall.push_back(o.stall);
        }
        const std::string p(prefix);
        state.counters[p + "expanded_ms"] = median(expanded);
        state.counters[p + "complete_ms"] = median(complete);
        state.counters[p + "empty_frames"] = median(empty);
        state.counters[p + "empty_frames_max"] = empty.empty() ? -1 : *std::max_element(empty.begin(), empty.end());
        state.counters[p + "stall_ms"] = median(stall);
    };
    // Openings whose content never showed within 10 s (the pointer's or
    // key's event not taken): left out of the figures above.
    state.counters["missed"] = missed;
    report("first_", firsts);
    report("later_", laters);
    const double later = state.counters["later_expanded_ms"];
    state.counters["ratio"] = later > 0 ? state.counters["first_expanded_ms"] / later : 0;
}
BENCHMARK(BM_AppNotchOpen)
    ->ArgNames({ "by", "scale" })
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int scale : benchedProfileScales())
            for (int by = 0; by <= 3; ++by)
                b->Args({ by, scale });
    })
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

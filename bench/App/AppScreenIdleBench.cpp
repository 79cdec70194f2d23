// What a screen left alone costs, as a user meets it: the application
// started in folders of its own on each long-lived screen (the welcome step
// and every other onboarding step of a first start; home, the calendar's
// week, reminders, notes and the focus page past the tour, the last with a
// five-minute timer started by a click on its Start button; the notch panel
// expanded under the pointer; the main window minimised, covered by
// another, or closed to the tray), then, after 15 s of rest (past a text
// caret's ten seconds of blinking), 30 s of
// processor time (user and system, all threads: Mesa's rasteriser threads
// included), frames drawn and context switches. Past the tour the stores hold the bench profile
// (support/BenchProfile.h: 2,000 events, 600 reminders, 300 contacts).
// Beside them, in the same run, the floors: a window of the same area with
// one rectangle animated over all of it, the same window standing still,
// and one whose only change is a line of text each second (what a seconds
// clock or a countdown costs at least). Run it under scripts/with-x11 (it
// needs xdotool and an X server); on a machine without a GPU driver, GL is
// Mesa's llvmpipe. VANTLE_BENCH_APP names an earlier build to compare.
//
// Goals: at most 10 % of one core on the onboarding steps, 2 % elsewhere
// (5 % on the focus page with its timer running), 0 % minimised or
// covered, at most 100 context switches a second.
#include "../support/BenchProfile.h"
#include "AppDesktop.h"
#include "AppProcess.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>
#include <vector>

namespace {

using namespace vantle::bench;

constexpr int kSettleSeconds = 15;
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
    bool covered = false;
    // The main window closed to the tray (Alt+F4, as a user closes it).
    bool closed = false;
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
    { "focus_timer_running", nullptr, nullptr, true },
    { "notch_expanded", nullptr, nullptr, false, true },
    { "welcome_minimised", "welcome", nullptr, false, false, true },
    { "home_minimised", nullptr, nullptr, false, false, true },
    { "home_covered", nullptr, nullptr, false, false, false, true },
    { "home_closed", nullptr, nullptr, false, false, false, false, true },
};

// The main window's size at a first start: the floor takes it.
constexpr QSize kWindowSize(1440, 900);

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

// The notch panel's own frames so far (its frame lines; see AppNotchOpenBench).
qint64 notchFramesIn(const QString& log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().count("notch frame at=");
}

struct Idle {
    double cpuPercent = -1;
    double framesPerSecond = -1;
    double switchesPerSecond = -1;
    double residentMb = -1;
    double notchFramesPerSecond = -1;
};

// Settles, then measures the idle window of `process`.
Idle measure(const QProcess& process, const QString& log)
{
    QThread::sleep(kSettleSeconds);
    const qint64 pid = process.processId();
    const double cpu = cpuSeconds(pid);
    const QHash<QString, double> switches = contextSwitches(pid);
    const qint64 frames = framesIn(log);
    const qint64 notchFrames = notchFramesIn(log);
    QThread::sleep(kMeasureSeconds);
    Idle idle;
    idle.cpuPercent = (cpuSeconds(pid) - cpu) / kMeasureSeconds * 100.0;
    idle.switchesPerSecond = switchesBetween(switches, contextSwitches(pid)) / kMeasureSeconds;
    idle.framesPerSecond = static_cast<double>(framesIn(log) - frames) / kMeasureSeconds;
    idle.notchFramesPerSecond = static_cast<double>(notchFramesIn(log) - notchFrames) / kMeasureSeconds;
    idle.residentMb = residentMegabytes(pid);
    return idle;
}

QProcessEnvironment framesLogged(QProcessEnvironment env)
{
    const QString rules = env.value(QStringLiteral("QT_LOGGING_RULES"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
        rules + QStringLiteral(";qt.scenegraph.time.renderloop.debug=true;vantle.notch.frames.debug=true"));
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
    if (!screen.step) {
        entries.append(profileGrants());
        writeProfileStores(root + QStringLiteral("/XDG_DATA_HOME"), QDate::currentDate());
    }
    // The length a user set before; the bench clicks Start.
    if (screen.focusTimer)
        entries.append(QStringLiteral(R"("focus.timerMinutes": 5)"));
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

// The centre of the largest round patch of strong colour in `image`: the
// dial's play button, a disc filled with the accent (the arc beside it is a
// thin curve, the knob a ring, the ticks and track grey).
std::optional<QPoint> roundColouredPatch(const QImage& shot)
{
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const auto coloured = [&](int x, int y) {
        const QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
        const int high = std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
        const int low = std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
        return high - low >= 70 && high >= 90;
    };
    std::vector<char> seen(static_cast<size_t>(width) * height, 0);
    std::optional<QPoint> best;
    int bestCount = 0;
    for (int y0 = 0; y0 < height; ++y0) {
        for (int x0 = 0; x0 < width; ++x0) {
            if (seen[static_cast<size_t>(y0) * width + x0] || !coloured(x0, y0))
                continue;
            QRect box(x0, y0, 1, 1);
            int count = 0;
            std::deque<QPoint> queue { QPoint(x0, y0) };
            seen[static_cast<size_t>(y0) * width + x0] = 1;
            while (!queue.empty()) {
                const QPoint p = queue.front();
                queue.pop_front();
                ++count;
                box = box.united(QRect(p, QSize(1, 1)));
                for (const QPoint step : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                    const QPoint q = p + step;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= width || q.y() >= height)
                        continue;
                    char& mark = seen[static_cast<size_t>(q.y()) * width + q.x()];
                    if (mark || !coloured(q.x(), q.y()))
                        continue;
                    mark = 1;
                    queue.push_back(q);
                }
            }
            const int side = std::max(box.width(), box.height());
            const bool round
                = side >= 28 && side <= 240 && std::abs(box.width() - box.height()) <= side / 7 && count >= box.width() * box.height() / 2;
            if (round && count > bestCount) {
                bestCount = count;
                best = box.center();
            }
        }
    }
    return best;
}

// Clicks the top bar's "Enter Focus mode" button, as a user does (the
// palette has no such command): the first of the bar's three buttons at the
// window's top right, 112 points in from the edge at the default theme.
void enterFocusMode(const QString& window)
{
    const QRect frame = geometryOf(window);
    xdotool({ QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(frame.width() - 112), QStringLiteral("62"),
        QStringLiteral("click"), QStringLiteral("1") });
}

// Clicks the focus dial's Start button, as a user does; false when no such
// button could be seen.
bool clickStart(const QString& window)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QImage shot = screen->grabWindow(window.toULongLong()).toImage();
    const std::optional<QPoint> button = roundColouredPatch(shot);
    if (!button)
        return false;
    xdotool({ QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(button->x()), QString::number(button->y()),
        QStringLiteral("click"), QStringLiteral("1") });
    return true;
}

// Lays a still window of the floor over `window`, as another application's would; gives its process.
std::unique_ptr<QProcess> coverWith(const QString& window)
{
    const QRect frame = geometryOf(window);
    auto cover = std::make_unique<QProcess>();
    cover->start(QStringLiteral(VANTLE_MINIMAL_ANIMATED_BINARY),
        { QString::number(frame.width() + 40), QString::number(frame.height() + 80), QStringLiteral("--still") });
    if (!cover->waitForStarted(10000))
        return cover;
    const QString found = windowOf(cover->processId(), QString());
    if (!found.isEmpty()) {
        xdotool({ QStringLiteral("windowmove"), QStringLiteral("--sync"), found, QString::number(frame.x() - 20),
            QString::number(frame.y() - 60) });
        xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), found });
    }
    return cover;
}

// Starts the application in `env` with its errors in `log`; gives its main
// window, or nothing (the process stopped, the error noted).
QString startApplication(benchmark::State& state, QProcess& process, const QProcessEnvironment& env, const QString& log)
{
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(log);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(applicationBinary(), {});
    if (!process.waitForStarted(10000)) {
        state.SkipWithError("the application did not start");
        return {};
    }
    const QString window = windowOf(process.processId(), QStringLiteral("Vantle"));
    if (window.isEmpty()) {
        stop(process);
        state.SkipWithError("no main window showed");
    }
    return window;
}

void report(benchmark::State& state, const Idle& idle)
{
    state.counters["cpu_percent"] = idle.cpuPercent;
    state.counters["frames_per_s"] = idle.framesPerSecond;
    // Of them, the notch panel's (the main window draws the rest).
    state.counters["notch_frames_per_s"] = idle.notchFramesPerSecond;
    state.counters["switches_per_s"] = idle.switchesPerSecond;
    state.counters["rss_mb"] = idle.residentMb;
}

// The floor, first in the run (so nothing a screen left behind covers it): one rectangle animated over the area of the
// main window (argument 0), the same window standing still (argument 1), and a window of that size whose only change is
// a line of text each second (argument 2).
void BM_AppScreenIdleFloor(benchmark::State& state)
{
    const bool still = state.range(0) == 1;
    const bool text = state.range(0) == 2;
    state.SetLabel(text ? "floor_seconds_text" : still ? "floor_still" : "floor_animated");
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
        process.start(text ? QStringLiteral(VANTLE_MINIMAL_TICK_BINARY) : QStringLiteral(VANTLE_MINIMAL_ANIMATED_BINARY), arguments);
        if (!process.waitForStarted(10000)) {
            state.SkipWithError("the floor did not start");
            return;
        }
        const Idle idle = measure(process, log);
        stop(process);
        report(state, idle);
    }
}
BENCHMARK(BM_AppScreenIdleFloor)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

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
        const QString window = startApplication(state, process, framesLogged(isolatedEnvironment(root.path())), log);
        if (window.isEmpty())
            return;
        // The tour's first entrance, the home page's loads.
        QThread::sleep(3);
        if (screen.section)
            goToSection(window, QString::fromLatin1(screen.section));
        if (screen.focusTimer) {
            enterFocusMode(window);
            // The switch into focus mode plays out first.
            QThread::sleep(3);
            if (!clickStart(window)) {
                stop(process);
                state.SkipWithError("the focus dial's Start button was not found");
                return;
            }
        }
        if (screen.notch)
            xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("960"), QStringLiteral("2") });
        else
            xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("1900"), QStringLiteral("1060") });
        if (screen.minimised)
            xdotool({ QStringLiteral("windowminimize"), QStringLiteral("--sync"), window });
        std::unique_ptr<QProcess> cover;
        if (screen.covered)
            cover = coverWith(window);
        if (screen.closed)
            xdotool(
                { QStringLiteral("windowactivate"), QStringLiteral("--sync"), window, QStringLiteral("key"), QStringLiteral("alt+F4") });
        const Idle idle = measure(process, log);
        stop(process);
        if (cover)
            stop(*cover);
        report(state, idle);
    }
}
BENCHMARK(BM_AppScreenIdle)->DenseRange(0, std::size(kScreens) - 1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// How far the sidebar strip of `shot` is from that of `reference`: the share
// of its pixels off by more than a faint blur's change (0: the same).
double sidebarDistance(const QImage& shot, const QImage& reference)
{
    if (shot.size() != reference.size())
        return 1.0;
    const QRect strip(0, 60, std::min(200, reference.width()), reference.height() - 80);
    qint64 off = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        for (int x = strip.left(); x <= strip.right(); ++x) {
            const int d = std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) + std::abs(qBlue(a[x]) - qBlue(b[x]));
            off += d > 24 ? 1 : 0;
        }
    }
    return static_cast<double>(off) / (static_cast<double>(strip.width()) * strip.height());
}

// Whether the sidebar strip of `shot` shows nothing but the backdrop, whose
// colour changes only from top to bottom there.
bool sidebarBlank(const QImage& shot)
{
    const QRect strip(0, 60, std::min(200, shot.width()), shot.height() - 80);
    qint64 off = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        const QRgb backdrop = row[strip.left()];
        for (int x = strip.left(); x <= strip.right(); ++x) {
            const int d = std::abs(qRed(row[x]) - qRed(backdrop)) + std::abs(qGreen(row[x]) - qGreen(backdrop))
                + std::abs(qBlue(row[x]) - qBlue(backdrop));
            off += d > 24 ? 1 : 0;
        }
    }
    return off < static_cast<qint64>(strip.width()) * strip.height() / 200;
}

// Leaving focus mode, as a user sees it: the application on home with the
// bench profile, focus mode entered by the top bar's button, then Escape,
// either once the focus page has come in whole (0) or as soon as the
// shell's views have all gone, the focus page in but its views not yet
// back, the switch still under way (1). From the key, the
// window is grabbed as fast as the server gives it: "sidebar_first_ms" is
// when the sidebar strip starts to come back (a fifth of it as before
// focus mode), "sidebar_whole_ms" when it is as it was (under 1 % of its
// pixels off). The choreography's own length with this many views is about
// 4.25 s: a hide wave of 1.35 s, the window's move, a 0.15 s pause and a
// reveal wave of 1.7 s plus its spring.
void BM_FocusModeLeave(benchmark::State& state)
{
    if (!onX11(state))
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    for (auto _ : state) {
        QTemporaryDir root;
        writePreferences(root.path(), Screen { "focus_leave" });
        QProcess process;
        const QString window = startApplication(state, process, isolatedEnvironment(root.path()), QProcess::nullDevice());
        if (window.isEmpty())
            return;
        QThread::sleep(4);
        xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("1900"), QStringLiteral("1060") });
        QThread::sleep(1);
        const auto grab = [&] { return screen->grabWindow(window.toULongLong()).toImage().convertToFormat(QImage::Format_RGB32); };
        const QImage reference = grab();
        enterFocusMode(window);
        xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("1900"), QStringLiteral("1060") });
        if (state.range(0) == 0) {
            QThread::sleep(6);
        } else {
            // The shell's last views have gone: the focus page is in, its
            // views still hidden, while the window moves and pauses.
            QElapsedTimer waited;
            waited.start();
            while (!sidebarBlank(grab()) && waited.elapsed() < 10000) { }
        }
        if (sidebarDistance(grab(), reference) < 0.2) {
            stop(process);
            state.SkipWithError("focus mode did not come in");
            return;
        }
        // The window kept the keyboard since the click: early, nothing may delay the key.
        xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
        QElapsedTimer clock;
        clock.start();
        double first = -1;
        double whole = -1;
        while (clock.elapsed() < 12000 && whole < 0) {
            const double distance = sidebarDistance(grab(), reference);
            const double at = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            if (first < 0 && distance < 0.8)
                first = at;
            if (distance < 0.01)
                whole = at;
        }
        stop(process);
        if (whole < 0) {
            state.SkipWithError("the sidebar never came back as it was");
            return;
        }
        state.counters["sidebar_first_ms"] = first;
        state.counters["sidebar_whole_ms"] = whole;
    }
}
BENCHMARK(BM_FocusModeLeave)->ArgName("early")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

namespace {

// Resident memory through use: the application with the bench profile, then
// rounds of what a day's use does, each through the command palette as a
// user types it: home; the calendar, three weeks on and back; reminders;
// notes; contacts; the clipboard; focus mode, left with Escape. A round takes
// about half a minute of typing and waiting; the argument is the number of
// rounds (24: some 150 page visits, what an hour of steady use makes).
// Counters: RSS after the first settle, after the rounds, and the growth of
// the last half (what keeps growing once every page was seen). On the error
// stream, a line a round: what each visit added, and the RSS after it.
void BM_AppSessionMemory(benchmark::State& state)
{
    const auto rounds = static_cast<int>(state.range(0));
    if (!onX11(state))
        return;
    for (auto _ : state) {
        QTemporaryDir root;
        writePreferences(root.path(), Screen { "session" });
        QProcess process;
        const QString window = startApplication(state, process, isolatedEnvironment(root.path()), QProcess::nullDevice());
        if (window.isEmpty())
            return;
        QThread::sleep(10);
        const double start = residentMegabytes(process.processId());
        double half = start;
        const auto key = [&](const char* name) {
            xdotool({ QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QString::fromLatin1(name) });
            QThread::msleep(400);
        };
        double last = start;
        const auto visited = [&](QString& line, const char* name) {
            const double now = residentMegabytes(process.processId());
            line += QStringLiteral(" %1 %2").arg(QLatin1String(name)).arg(now - last, 0, 'f', 1);
            last = now;
        };
        for (int round = 0; round < rounds; ++round) {
            QString line = QStringLiteral("round %1:").arg(round + 1);
            for (const char* section : { "Home", "Calendar", "Reminders", "Notes", "Contacts", "Clipboard" }) {
                goToSection(window, QString::fromLatin1(section));
                QThread::msleep(1500);
                if (qstrcmp(section, "Calendar") == 0) {
                    for (int step = 0; step < 3; ++step)
                        key("Right");
                    for (int step = 0; step < 3; ++step)
                        key("Left");
                }
                visited(line, section);
            }
            enterFocusMode(window);
            QThread::sleep(3);
            key("Escape");
            QThread::sleep(3);
            visited(line, "Focus");
            qInfo("%s = %.1f MB", qPrintable(line), last);
            if (round + 1 == rounds / 2)
                half = residentMegabytes(process.processId());
        }
        QThread::sleep(5);
        const double end = residentMegabytes(process.processId());
        stop(process);
        state.counters["rss_start_mb"] = start;
        state.counters["rss_end_mb"] = end;
        state.counters["rss_last_half_growth_mb"] = end - half;
    }
}
BENCHMARK(BM_AppSessionMemory)->Arg(24)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

// The calendar page's view switches in the assembled application, as a user
// makes them: the application started in folders of its own over the heavy
// everyday profile (AppProcess.h; argument 0 its scale, 1× unless
// VANTLE_BENCH_HEAVY asks for more) on the calendar page, on a desktop of
// its own (run it under scripts/with-x11), the views switched by their keys
// ("1" week, "2" month, "3" agenda) through the X server, every one of the
// six switches (week → agenda → week → month → agenda → month → week)
// VANTLE_BENCH_SWITCHES times (30 unless set). The application logs every
// frame of the main window ("vantle.window.frames"): the view on screen, its
// empty state and the range title over it.
//
// Counters: the key to the first frame of the new view (switch_ms, median;
// switch_max_ms), and the wrong frames drawn on the way (wrong_frames; goal
// 0): a frame whose title is not the one its view shows at rest (a new
// title over the old view) or an agenda showing its empty state. Beside
// them, the floor from the same run: the pointer moved onto a row of the
// sidebar to the first frame after (hover_ms, median), and switch_ratio,
// switch_ms over hover_ms. missed: switches that never showed their view
// within 10 s.
#include "AppDesktop.h"
#include "AppProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace vantle::bench;

struct WindowFrame {
    double at = 0;
    QString view;
    bool empty = false;
    QString title;
};

// The main window's frames in the application's log, in order.
std::vector<WindowFrame> windowFramesIn(const QString& log)
{
    std::vector<WindowFrame> frames;
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return frames;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype start = line.indexOf("window frame at=");
        if (start < 0)
            continue;
        const QString fields = QString::fromUtf8(line.mid(start + 13));
        const qsizetype titleAt = fields.indexOf(QLatin1String(" title="));
        WindowFrame frame;
        frame.title = titleAt < 0 ? QString() : fields.mid(titleAt + 7);
        for (const QString& field : fields.left(titleAt).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qsizetype equals = field.indexOf(QLatin1Char('='));
            const QString key = field.left(equals);
            const QString value = field.mid(equals + 1);
            if (key == QLatin1String("at"))
                frame.at = value.toDouble();
            else if (key == QLatin1String("view"))
                frame.view = value;
            else if (key == QLatin1String("empty"))
                frame.empty = value == QLatin1String("1");
        }
        frames.push_back(frame);
    }
    return frames;
}

// Waits until the window has drawn no frame for `quiet` ms (at most 5 s).
void waitForRest(const QString& log, double quiet)
{
    waitFor(
        [&] {
            const std::vector<WindowFrame> frames = windowFramesIn(log);
            return !frames.empty() && monotonicMs() - frames.back().at >= quiet;
        },
        5000);
}

struct Switch {
    const char* key;
    const char* view;
};

// From week: every switch between the three views, each way.
constexpr Switch kSwitches[] = { { "3", "AgendaListView" }, { "1", "WeekView" }, { "2", "MonthView" }, { "3", "AgendaListView" },
    { "2", "MonthView" }, { "1", "WeekView" } };

int switchRounds()
{
    const int rounds = qEnvironmentVariableIntValue("VANTLE_BENCH_SWITCHES");
    return rounds > 0 ? rounds : 30;
}

void BM_AppCalendarSwitches(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    state.SetLabel(nameOf(AppProfile { ProfileKind::everyday, scale }).toStdString());
    if (!onX11(state))
        return;
    std::vector<double> switches;
    std::vector<double> hovers;
    int wrong = 0;
    int missed = 0;
    QStringList wrongSeen;
    for (auto _ : state) {
        QTemporaryDir root;
        if (!writeAppProfile(root.path(), { ProfileKind::everyday, scale })) {
            state.SkipWithError("the everyday profile could not be made (VANTLE_BENCH_PROFILE_TOOLS)");
            return;
        }
        storeProfilePreferences(root.path(), QStringLiteral(R"("scene.main.nav.section": "calendar")"));
        QProcessEnvironment env = isolatedEnvironment(root.path());
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
            env.value(QStringLiteral("QT_LOGGING_RULES")) + QStringLiteral(";vantle.window.frames.debug=true"));
        const QString log = root.filePath(QStringLiteral("stderr.log"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setStandardErrorFile(log);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(applicationBinary(), {});
        const QString window = process.waitForStarted(10000) ? windowOf(process.processId(), QStringLiteral("Vantle")) : QString();
        if (window.isEmpty()) {
            stop(process);
            state.SkipWithError("the application did not show its window");
            return;
        }
        xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
        if (!waitFor(
                [&] {
                    const auto f = windowFramesIn(log);
                    return !f.empty() && f.back().view == QLatin1String("WeekView");
                },
                30000)) {
            stop(process);
            state.SkipWithError("the calendar page's week never showed");
            return;
        }
        // What start-up leaves to do, as a user would switch a few seconds after the start.
        QThread::sleep(3);
        waitForRest(log, 400);
        const QRect frame = geometryOf(window);
        QHash<QString, QString> titles;
        for (int round = 0; round < switchRounds(); ++round) {
            for (const Switch& change : kSwitches) {
                const double since = monotonicMs();
                xdotool({ QStringLiteral("key"), QString::fromLatin1(change.key) });
                const QString target = QString::fromLatin1(change.view);
                double shownAt = -1;
                waitFor(
                    [&] {
                        for (const WindowFrame& f : windowFramesIn(log)) {
                            if (f.at >= since && f.view == target) {
                                shownAt = f.at;
                                return true;
                            }
                        }
                        return false;
                    },
                    10000);
                if (shownAt < 0) {
                    ++missed;
                    continue;
                }
                switches.push_back(shownAt - since);
                waitForRest(log, 300);
                // The title each view shows at rest, taken from the first rest in it.
                const std::vector<WindowFrame> frames = windowFramesIn(log);
                if (!frames.empty() && !titles.contains(frames.back().view))
                    titles.insert(frames.back().view, frames.back().title);
                for (const WindowFrame& f : frames) {
                    if (f.at < since)
                        continue;
                    const bool wrongTitle = titles.contains(f.view) && f.title != titles.value(f.view);
                    const bool emptyAgenda = f.view == QLatin1String("AgendaListView") && f.empty;
                    if (wrongTitle || emptyAgenda) {
                        ++wrong;
                        if (wrongSeen.size() < 5)
                            wrongSeen << QStringLiteral("%1 +%2ms: %3 %4")
                                             .arg(target)
                                             .arg(f.at - since, 0, 'f', 0)
                                             .arg(f.view, emptyAgenda ? QStringLiteral("empty") : f.title);
                    }
                }
            }
            // The floor: a sidebar row's hover look, from one row to the next.
            const double since = monotonicMs();
            xdotool({ QStringLiteral("mousemove"), QString::number(frame.x() + 80), QString::number(frame.y() + 160 + (round % 2) * 36) });
            double hoverAt = -1;
            waitFor(
                [&] {
                    for (const WindowFrame& f : windowFramesIn(log)) {
                        if (f.at >= since) {
                            hoverAt = f.at;
                            return true;
                        }
                    }
                    return false;
                },
                1000);
            if (hoverAt >= 0)
                hovers.push_back(hoverAt - since);
            waitForRest(log, 300);
        }
        stop(process);
    }
    for (const QString& seen : std::as_const(wrongSeen))
        std::fprintf(stderr, "wrong frame: %s\n", qUtf8Printable(seen));
    state.counters["switch_ms"] = median(switches);
    state.counters["switch_max_ms"] = switches.empty() ? -1 : *std::max_element(switches.begin(), switches.end());
    state.counters["hover_ms"] = median(hovers);
    state.counters["switch_ratio"] = median(hovers) > 0 ? median(switches) / median(hovers) : 0;
    state.counters["wrong_frames"] = wrong;
    state.counters["switches"] = static_cast<double>(switches.size());
    state.counters["missed"] = missed;
}
BENCHMARK(BM_AppCalendarSwitches)
    ->ArgName("scale")
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int scale : benchedProfileScales())
            b->Arg(scale);
    })
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

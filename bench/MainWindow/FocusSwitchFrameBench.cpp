// The switch into focus mode and back, in a real window (run it under
// scripts/with-x11; QT_SCALE_FACTOR=2 unless set): the main window's shell
// over the services harness, with a page of staged cards and rows as the
// pages of the app have them and a focus page of a few staged views. Each
// iteration switches in and back; timed from the change of the navigation
// model's flag to the first frame after it ("first"), and to the frame that
// ends the switch ("settled": the last frame before the window stands still
// for half a second). Beside it, the floor: one rectangle's colour changed,
// to its frame, in a window of the same size.
#include "../support/ShellServices.h"

#include <QTest>

#include <algorithm>

using namespace vantle;
using namespace vantle::bench;

namespace {

// Home's page: 12 staged cards of 8 staged rows each, some scrolled out of
// the card's clip, as the list pages have them.
const char* const kShell = R"(import QtQuick
import Vantle.Design
import Vantle.MainWindow
MainWindowView {
    pages: ({ "home": page })
    focusPage: focus
    Component {
        id: page
        Flow {
            padding: 20
            spacing: 16
            Repeater {
                model: 12
                Rectangle {
                    width: 340; height: 220; radius: 14; color: "#e8ecf4"; clip: true
                    FocusStage.staged: true
                    Column {
                        x: 12; y: 12; spacing: 6
                        Repeater {
                            model: 8
                            Rectangle {
                                width: 316; height: 30; radius: 6; color: "#c9d3e6"
                                FocusStage.staged: true
                                Text { x: 8; anchors.verticalCenter: parent.verticalCenter; text: "Row " + index }
                            }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: focus
        Item {
            Rectangle {
                FocusStage.staged: true; FocusStage.revealGroup: 0
                x: 520; y: 160; width: 400; height: 400; radius: 200; color: "#d6def0"
            }
            Repeater {
                model: 4
                Rectangle {
                    FocusStage.staged: true
                    x: 40; y: 120 + index * 70; width: 360; height: 56; radius: 10; color: "#e0e6f2"
                }
            }
        }
    }
})";

const char* const kFloor = R"(import QtQuick
Rectangle {
    color: "#f0f0f0"
    Rectangle { objectName: "swatch"; x: 400; y: 300; width: 200; height: 120; color: "#3060c0" }
})";

// Nanoseconds from `clock`'s start to the last frame before `quiet` ms
// pass with none, waiting at most `ms` in all.
qint64 settledFrame(FrameCounter& frames, const QElapsedTimer& clock, int quiet, int ms)
{
    qint64 last = 0;
    int seen = frames.frames;
    QElapsedTimer still;
    still.start();
    while (clock.elapsed() < ms && still.elapsed() < quiet) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (frames.frames != seen) {
            seen = frames.frames;
            last = clock.nsecsElapsed();
            still.restart();
        }
    }
    return last;
}

struct SwitchTimes {
    qint64 firstNs = 0;
    qint64 settledNs = 0;
};

// One switch to `target`: the first frame and the settled frame after the
// flag changes; zeros when no frame came.
SwitchTimes timeSwitch(ShellServices& services, FrameWindow& screen, bool target)
{
    SwitchTimes times;
    QElapsedTimer clock;
    screen.frames.start();
    clock.start();
    services.navigation.setFocusModeActive(target);
    times.firstNs = screen.frames.waitForFrame();
    if (times.firstNs > 0)
        times.settledNs = std::max(times.firstNs, settledFrame(screen.frames, clock, 500, 10000));
    return times;
}

// Into focus mode (0) and back out of it (1): the time is the first frame's,
// the settled frame a counter.
void BM_FocusSwitchFrames(benchmark::State& state)
{
    const bool entering = state.range(0) == 0;
    state.SetLabel(entering ? "enter" : "leave");
    // The page made, and the window left to stand as after a start: the
    // look of the switch warmed (the second frame after it) or five seconds.
    ShellScreen shell(state, kShell, QStringLiteral("qrc:/bench/FocusSwitch.qml"),
        [](QQuickItem* view) { return view->property("page").value<QObject*>() != nullptr; });
    if (!shell.view)
        return;
    spinUntil([&] { return shell.view->property("focusLookWarm").toBool(); }, 5000);
    QTest::qWait(500);
    ShellServices& services = shell.services;
    FrameWindow& screen = shell.screen;
    double settledMs = 0;
    double firstSwitchMs = -1;
    for (auto _ : state) {
        if (!entering)
            timeSwitch(services, screen, true);
        const SwitchTimes times = timeSwitch(services, screen, entering);
        if (times.firstNs == 0) {
            state.SkipWithError("no frame after the switch");
            return;
        }
        state.SetIterationTime(static_cast<double>(times.firstNs) / 1e9);
        if (firstSwitchMs < 0)
            firstSwitchMs = static_cast<double>(times.firstNs) / 1e6;
        settledMs += static_cast<double>(times.settledNs) / 1e6;
        if (entering)
            timeSwitch(services, screen, false);
    }
    state.counters["settledMs"] = benchmark::Counter(settledMs, benchmark::Counter::kAvgIterations);
    // The first frame of the bench's first switch alone: the first of a run
    // paid for what a run builds once.
    state.counters["firstSwitchMs"] = firstSwitchMs;
}
BENCHMARK(BM_FocusSwitchFrames)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

// The floor: a colour change to its frame in a window of the same size.
void BM_FocusSwitchFloor(benchmark::State& state)
{
    ShellScreen shell(state, kFloor, QStringLiteral("qrc:/bench/FocusSwitchFloor.qml"));
    if (!shell.view)
        return;
    FrameWindow& screen = shell.screen;
    QQuickItem* swatch = namedItem(shell.view, QStringLiteral("swatch"));
    bool blue = true;
    for (auto _ : state) {
        blue = !blue;
        if (!screen.timeToFrame(state, [&] { swatch->setProperty("color", blue ? QColor(0x3060c0) : QColor(0xc06030)); }))
            return;
    }
}
BENCHMARK(BM_FocusSwitchFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    return runShellBenches(argc, argv);
}

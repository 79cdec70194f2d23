// The event editor's hour strip on screen (run it under scripts/with-x11 so
// it draws with OpenGL): one pointer movement of a block drag, from the
// drag's step through the proposal, the host writing the dates back and the
// strip's relayout, to the frame that shows it.
#include "../support/FrameWindow.h"
#include "FeatureUI/EventEditor/EventTimelineModel.h"
#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "Theming/ThemeResources.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EditorKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EventEditorPlugin)

using namespace vantle;

namespace {

// The strip at the editor's width over a host that writes every proposal
// back, as the editor does.
const char* const kTimelineFrames = R"(
import QtQuick
import Vantle.EventEditor

Item {
    id: host
    width: 640; height: 200
    property date start: new Date(2026, 11, 16, 9, 0)
    property date end: new Date(2026, 11, 16, 10, 0)
    readonly property EventTimelineModel model: strip.model
    EventTimelineStrip {
        id: strip
        x: 12; y: 20; width: 600
        start: host.start
        end: host.end
        title: "Design review"
        onChangeProposed: (start, end) => {
            host.start = start;
            host.end = end;
        }
        EventDurationPillLabel { title: "1 hr" }
    }
}
)";

struct TimelineOnScreen {
    QTemporaryDir folder;
    UserDefaults defaults { folder.filePath(QStringLiteral("preferences.json")) };
    ThemeEngine theme { ThemeLoader(ThemeResources::folder()), defaults, nullptr };
    bench::FrameWindow display;

    TimelineOnScreen()
    {
        Theme::instance()->setEngine(&theme);
        display.load(kTimelineFrames, QStringLiteral("qrc:/bench/TimelineFrames.qml"));
        display.show(QSize(640, 200));
    }
    ~TimelineOnScreen()
    {
        display.view.reset();
        Theme::instance()->setEngine(nullptr);
    }

    [[nodiscard]] EventTimelineModel* model() const { return display.view->property("model").value<EventTimelineModel*>(); }
};

// One pointer movement a quarter hour further (a new snapped pair every
// step), back to the start after three hours.
void BM_TimelineDragStepToFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    TimelineOnScreen& screen = bench::sharedScreen<TimelineOnScreen>();
    EventTimelineModel* model = screen.model();
    if (!model || model->hourWidth() <= 0) {
        state.SkipWithError("the strip has no width");
        return;
    }
    const double quarter = model->hourWidth() / 4;
    double dx = 0;
    int proposals = 0;
    const auto counting = QObject::connect(model, &EventTimelineModel::changeProposed, model, [&] { ++proposals; });
    double cpu = 0;
    double synchronous = 0;
    for (auto _ : state) {
        dx = dx >= 12 * quarter ? 0 : dx + quarter;
        const QDateTime before = model->start();
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = bench::processCpuSeconds();
        model->dragMoved(EventTimelineModel::DragKind::Move, dx);
        synchronous += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (model->start() == before) {
            state.SkipWithError("the host did not write the proposal back");
            return;
        }
        if (!bench::nextFrame(screen.display.window)) {
            state.SkipWithError("no frame after the drag step");
            return;
        }
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        cpu += bench::processCpuSeconds() - cpuStart;
    }
    model->dragEnded();
    QObject::disconnect(counting);
    state.counters["processCpuMs"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
    // The step's own work: the proposal, the host's write and the bindings it wakes.
    state.counters["stepMs"] = benchmark::Counter(synchronous, benchmark::Counter::kAvgIterations);
    state.counters["proposals"] = benchmark::Counter(proposals, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TimelineDragStepToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

int main(int argc, char** argv)
{
    return bench::runFrameBenches(argc, argv);
}

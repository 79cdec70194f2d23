// The event editor's hour strip on screen (run it under scripts/with-x11 so
// it draws with OpenGL): one pointer movement of a block drag, from the
// drag's step through the proposal, the host writing the dates back and the
// strip's relayout, to the frame that shows it.
#include "../BenchRun.h"
#include "../FrameWait.h"
#include "../ProcessTime.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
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
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> view;

    TimelineOnScreen()
    {
        Theme::instance()->setEngine(&theme);
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        QQmlComponent component(&engine);
        component.setData(kTimelineFrames, QUrl(QStringLiteral("qrc:/bench/TimelineFrames.qml")));
        view.reset(component.create());
        auto* item = qobject_cast<QQuickItem*>(view.get());
        if (!item)
            qFatal("%s", qPrintable(component.errorString()));
        item->setParentItem(window.contentItem());
        window.resize(640, 200);
        window.show();
        bench::nextFrame(window);
        bench::nextFrame(window);
    }
    ~TimelineOnScreen() { Theme::instance()->setEngine(nullptr); }

    [[nodiscard]] EventTimelineModel* model() const { return view->property("model").value<EventTimelineModel*>(); }
};

std::unique_ptr<TimelineOnScreen> timelineScreenHolder;
TimelineOnScreen& timelineScreen()
{
    if (!timelineScreenHolder)
        timelineScreenHolder = std::make_unique<TimelineOnScreen>();
    return *timelineScreenHolder;
}

// One pointer movement a quarter hour further (a new snapped pair every
// step), back to the start after three hours.
void BM_TimelineDragStepToFrame(benchmark::State& state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X server: run under scripts/with-x11");
        return;
    }
    TimelineOnScreen& screen = timelineScreen();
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
        if (!bench::nextFrame(screen.window)) {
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
    if (!qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        qputenv("QSG_RHI_BACKEND", "opengl");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QGuiApplication app(argc, argv);
    const int result = bench::runBenchmarks(argc, argv);
    timelineScreenHolder.reset();
    return result;
}

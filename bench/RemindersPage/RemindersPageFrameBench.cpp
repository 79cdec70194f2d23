// The reminders page on screen (run it under scripts/with-x11 so it draws
// with OpenGL): from making the page over loaded models to its first frame,
// in the All view of 2,000 reminders and of 20, in turns in one run. The
// rows are one lazy list, so the long store should cost little more:
// "ratio" is the 2,000's wall time over the 20's (the goal: at most 1.5).
#include "RemindersBenchStore.h"

#include "../support/FrameWindow.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPagePlugin)

using namespace vantle;

namespace {

// `show(frame, page)` makes the page over the given models, `clear()` drops it.
const char* const kPage = R"(
import QtQuick
import Vantle.RemindersPage

Item {
    id: root
    width: 1240; height: 800
    property RemindersFrameModel frame
    property RemindersPageModel page
    readonly property Item shown: loader.item
    function show(frame, page) {
        root.frame = frame;
        root.page = page;
        loader.sourceComponent = pageComponent;
    }
    function clear() {
        loader.sourceComponent = null;
    }
    Loader {
        id: loader
        anchors.fill: parent
    }
    Component {
        id: pageComponent
        RemindersRootView {
            frame: root.frame
            page: root.page
        }
    }
}
)";

struct PageOnScreen {
    test::ServicesHarness harness;
    NavigationModel navigation;
    bench::FrameWindow display;
    bench::RemindersBenchPage few { 20 };
    bench::RemindersBenchPage many { 2000 };

    PageOnScreen()
    {
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
        display.load(kPage, QStringLiteral("qrc:/bench/RemindersPage.qml"));
        display.show(QSize(1240, 800));
        // Warm both once: the first page pays for compiling its components.
        for (bench::RemindersBenchPage* page : { &few, &many }) {
            firstFrame(*page);
            clear();
        }
    }
    ~PageOnScreen()
    {
        display.view.reset();
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }
    // Seconds from making the page to its first frame; 0 when none came.
    double firstFrame(bench::RemindersBenchPage& page)
    {
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(display.view.get(), "show", Q_ARG(QVariant, QVariant::fromValue(page.frame.get())),
            Q_ARG(QVariant, QVariant::fromValue(page.page.get())));
        if (!bench::nextFrame(display.window))
            return 0;
        return static_cast<double>(clock.nsecsElapsed()) / 1e9;
    }
    void clear()
    {
        QMetaObject::invokeMethod(display.view.get(), "clear");
        bench::nextFrame(display.window);
    }
};

void BM_RemindersPageFirstFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    PageOnScreen screen;
    double few = 0;
    double many = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double small = screen.firstFrame(screen.few);
        screen.clear();
        state.ResumeTiming();
        const double large = screen.firstFrame(screen.many);
        state.PauseTiming();
        screen.clear();
        state.ResumeTiming();
        if (small <= 0 || large <= 0) {
            state.SkipWithError("no frame");
            break;
        }
        few += small;
        many += large;
        state.SetIterationTime(large);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ratio"] = few > 0 ? many / few : 0;
    state.counters["few_ms"] = 1000 * few / runs;
    state.counters["rows"] = screen.many.page->rows()->count();
}
BENCHMARK(BM_RemindersPageFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char** argv)
{
    test::TemporaryXdg xdg;
    return bench::runFrameBenches(argc, argv);
}

#include "../support/BenchTheme.h"
#include "FeatureUI/Design/SteppingAnimationDriver.h"
#include "FeatureUI/Design/SymbolImageProvider.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Vantle_OnboardingSetupPlugin)

namespace {

// One frame of the finish page once its entrances are over: bindings, the
// scene graph and the render. With motion the rings turn (their blurred
// layers are not redrawn), the six stars move and the tile breathes. The
// animations run on a stepped clock, one 16 ms frame per grab, and both
// runs change one hidden point each frame, so the still page is drawn as
// often as the moving one and the difference is what the motion costs.
// Under QSG_RENDER_LOOP=basic the render runs on this thread, so the CPU
// column holds the whole frame's work; the real time of a moving frame also
// waits for the display's refresh at the swap.
// `ticker` (the floor): the badge stands still, and one hidden 1 × 1 point
// runs an endless animation, so the render loop treats the window as
// animated while the page costs what the still one does.
void finishFrame(benchmark::State& state, bool still, bool ticker = false)
{
    const vantle::bench::BenchTheme theme(still);
    vantle::SteppingAnimationDriver clock;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    vantle::SymbolImageProvider::install(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Vantle.OnboardingSetup\n"
                      "Window { property int beat: 0; property bool ticker: false; width: 1040; height: 560; visible: true\n"
                      "  FinishStepView { anchors.fill: parent }\n"
                      "  Rectangle { x: parent.beat % 2; width: 1; height: 1; opacity: 0.01 }\n"
                      "  Rectangle { width: 1; height: 1; opacity: 0.01\n"
                      "    NumberAnimation on y { running: ticker; loops: Animation.Infinite; from: 0; to: 2; duration: 1000 } }\n}\n",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    window->setProperty("ticker", ticker);
    for (int i = 0; i < 20; ++i) {
        clock.run(100);
        QCoreApplication::processEvents();
    }
    int beat = 0;
    for (auto _ : state) {
        window->setProperty("beat", ++beat);
        clock.step(16);
        QCoreApplication::processEvents();
        QImage frame = window->grabWindow();
        benchmark::DoNotOptimize(frame);
    }
}

} // namespace

static void BM_FinishFrameBadgeMoving(benchmark::State& state)
{
    finishFrame(state, false);
}
BENCHMARK(BM_FinishFrameBadgeMoving)->Unit(benchmark::kMillisecond);

static void BM_FinishFrameBadgeStill(benchmark::State& state)
{
    finishFrame(state, true);
}
BENCHMARK(BM_FinishFrameBadgeStill)->Unit(benchmark::kMillisecond);

static void BM_FinishFrameBadgeStillWindowAnimated(benchmark::State& state)
{
    finishFrame(state, true, true);
}
BENCHMARK(BM_FinishFrameBadgeStillWindowAnimated)->Unit(benchmark::kMillisecond);

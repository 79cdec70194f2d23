#include "FeatureUI/OnboardingKit/OnboardingSchedules.h"
#include "Theming/Theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_OnboardingKitPlugin)

namespace {

// A 1040 × 700 window of `body`, rendered (and read back) once per
// iteration while its `phase` property moves, so every frame draws anew.
void renderFrames(benchmark::State& state, const char* body)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    static_cast<void>(vantle::Theme::instance());
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nimport Vantle.Theming\nimport Vantle.OnboardingKit\n"
                                 "Window { width: 1040; height: 700; visible: true\n  property real phase: 0\n")
            + body + "\n}\n",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    double phase = 0;
    for (auto _ : state) {
        window->setProperty("phase", phase += 1);
        QImage frame = window->grabWindow();
        if (frame.isNull()) {
            state.SkipWithError("the window drew no frame");
            break;
        }
        benchmark::DoNotOptimize(frame);
    }
}

} // namespace

// The reference: the canvas gradient alone, recoloured each frame.
static void BM_OnboardingBareGradientFrame(benchmark::State& state)
{
    renderFrames(state, R"(
  Rectangle { anchors.fill: parent
    gradient: Gradient { GradientStop { position: 0; color: Qt.rgba(0.9, 0.9, 1, 1) }
                         GradientStop { position: 1; color: Qt.rgba(0.8, 0.85, 1 - (phase % 2) * 0.01, 1) } } })");
}
BENCHMARK(BM_OnboardingBareGradientFrame)->Unit(benchmark::kMillisecond);

// The whole backdrop (gradient, mesh, forty motes, hue glow, pointer light),
// the pointer moving each frame so the motes and the light redraw.
static void BM_OnboardingBackdropFrame(benchmark::State& state)
{
    renderFrames(state, R"(
  OnboardingPointer { id: pointer }
  onPhaseChanged: pointer.moveTo(Qt.point(300 + phase % 400, 300))
  OnboardingBackground { anchors.fill: parent; hue: "teal"; pointer: pointer })");
}
BENCHMARK(BM_OnboardingBackdropFrame)->Unit(benchmark::kMillisecond);

// The dates of one shimmer burst and pause: 29 next() calls per period.
static void BM_BurstScheduleNext(benchmark::State& state)
{
    const vantle::BurstSchedule schedule = vantle::shimmerSchedule();
    double t = 1000.5;
    for (auto _ : state) {
        t = *schedule.next(t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_BurstScheduleNext);

static void BM_CycleMarksScheduleNext(benchmark::State& state)
{
    const vantle::CycleMarksSchedule schedule { 2, { 0.1, 0.35, 0.6, 0.85 } };
    double t = 101;
    for (auto _ : state) {
        t = *schedule.next(t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_CycleMarksScheduleNext);

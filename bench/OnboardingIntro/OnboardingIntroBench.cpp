/*
 * Times whole rendered frames of two onboarding pages, each loaded through a small inline QML
 * window and read back with grabWindow. The tour benchmarks build a new window in each iteration,
 * so creation is part of their time, while the welcome benchmark keeps one window and times
 * successive frames of it. Both set up the theme, the engine and the image provider before
 * makeWindow, and skip the run with its error text when no window comes back.
 */
#include "../support/BenchTheme.h"
#include "FeatureUI/Design/SymbolImageProvider.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Vantle_OnboardingIntroPlugin)

namespace {

// Returns null and fills `error` if the QML cannot be created. The caller owns the root, which
// must be destroyed before `engine`.
std::unique_ptr<QObject> makeWindow(QQmlEngine& engine, const char* page, QString* error)
{
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nimport Vantle.OnboardingIntro\n"
                                 "Window { width: 1040; height: 560; visible: true\n  ")
            + page + " { anchors.fill: parent }\n}\n",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    if (!root)
        *error = component.errorString();
    return root;
}

// The tour page's first frame: made, laid out, rendered and read back. With
// motion, the ten entrances each draw through a blur layer in this frame.
void tourFirstFrame(benchmark::State& state, bool reduceMotion)
{
    const vantle::bench::BenchTheme theme(reduceMotion);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    vantle::SymbolImageProvider::install(engine);
    for (auto _ : state) {
        QString error;
        std::unique_ptr<QObject> root = makeWindow(engine, "TourStepView", &error);
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        if (!window) {
            state.SkipWithError(qPrintable(error));
            // SkipWithError does not leave the loop by itself.
            break;
        }
        QImage frame = window->grabWindow();
        benchmark::DoNotOptimize(frame);
        // Destroying the window and handling the events that follow stay off the clock, so no
        // iteration pays for the previous page.
        state.PauseTiming();
        root.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

} // namespace

static void BM_TourFirstFrameWithRevealBlur(benchmark::State& state)
{
    tourFirstFrame(state, false);
}
BENCHMARK(BM_TourFirstFrameWithRevealBlur)->Unit(benchmark::kMillisecond);

static void BM_TourFirstFrameWithoutBlur(benchmark::State& state)
{
    tourFirstFrame(state, true);
}
BENCHMARK(BM_TourFirstFrameWithoutBlur)->Unit(benchmark::kMillisecond);

// One frame of the welcome step while its orbit, rings and breathing move:
// the time the orbit's bindings, the scene graph and the render take.
static void BM_WelcomeOrbitFrame(benchmark::State& state)
{
    const vantle::bench::BenchTheme theme(false);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    vantle::SymbolImageProvider::install(engine);
    QString error;
    std::unique_ptr<QObject> root = makeWindow(engine, "WelcomeStepView", &error);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    // Past the entrances.
    for (int i = 0; i < 60; ++i) {
        benchmark::DoNotOptimize(window->grabWindow());
        QCoreApplication::processEvents();
    }
    for (auto _ : state) {
        QCoreApplication::processEvents();
        QImage frame = window->grabWindow();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_WelcomeOrbitFrame)->Unit(benchmark::kMillisecond);

#include "../BenchRun.h"
#include "../ProcessTime.h"
#include "FeatureUI/Design/SymbolImageCache.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Design/TextShadow.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "StaticCopy.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)

using namespace vantle;

namespace {

const char* const minimalWindow = "import QtQuick\nItem { Rectangle { anchors.fill: parent; color: \"#eef\" } }";
const char* const mainWindow = "import QtQuick\nimport Vantle.MainWindow\nMainWindowView {}";
// The floor: one Qt Quick Controls button, in the style the window's controls use.
const char* const oneButton = "import QtQuick\nimport QtQuick.Controls.Fusion\n"
                              "Item { Rectangle { anchors.fill: parent; color: \"#eef\" } Button { text: \"Calendar\" } }";

struct FirstFrame {
    double seconds = 0; // wall, start to the first frame out
    double created = 0; // wall, of which making the objects
    double cpu = 0; // processor seconds, start to the first frame
};

// Builds the item in a fresh engine and window, with the image providers
// the application installs, and waits for its first frame. The symbols'
// images are shared by the whole process: they are forgotten first, so
// each engine renders them as a start of the application does.
FirstFrame firstFrame(const QByteArray& source, const std::function<void(QQuickItem*)>& shown = {})
{
    SymbolImageCache::shared().clear();
    FirstFrame result;
    const double cpuStart = bench::processCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    SymbolImageProvider::install(engine);
    engine.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/bench/FirstFrame.qml")));
    QQuickWindow window;
    std::unique_ptr<QObject> object(component.create());
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (!item)
        qFatal("%s", qPrintable(component.errorString()));
    result.created = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(1280, 800));
    window.resize(1280, 800);
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    window.show();
    loop.exec();
    result.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    result.cpu = bench::processCpuSeconds() - cpuStart;
    if (shown)
        shown(item);
    object.reset();
    return result;
}

struct BenchServices {
    test::ServicesHarness harness;
    NavigationModel navigation;
    BenchServices()
    {
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
    }
};

// The three windows in turns in one run; the counter "ratio" is the main
// window's wall time over the minimal window's (the goal: at most 4),
// "cpu_ratio" the same in processor time. "floor_ratio" and
// "floor_cpu_ratio" are those of the main window's first frame written out
// as static QML (staticCopy): the same rectangles, texts, images and drawing
// items at the same places, with no layout, binding or control behind them.
// The copy is text compiled by each engine, where the window's files were
// compiled at build time: its figure holds that compile too, so the floor
// it shows lies above the true one. VANTLE_BENCH_PRINT_COPY=1 prints it,
// VANTLE_BENCH_PRINT_OBJECTS=1 the window's objects counted by type.
void BM_MainWindowFirstFrame(benchmark::State& state)
{
    static BenchServices services;
    // VANTLE_BENCH_WINDOW_QML=<QML text> times that in the main window's
    // place (a part of it, to find what a part costs).
    const QByteArray shellSource
        = qEnvironmentVariableIsSet("VANTLE_BENCH_WINDOW_QML") ? qgetenv("VANTLE_BENCH_WINDOW_QML") : QByteArray(mainWindow);
    // Warm each once: the first engine pays for loading the plugins.
    firstFrame(minimalWindow);
    QByteArray copy;
    QByteArray census;
    firstFrame(shellSource, [&copy, &census](QQuickItem* item) {
        copy = bench::staticCopy(item);
        census = bench::objectCensus(item);
    });
    if (qEnvironmentVariableIsSet("VANTLE_BENCH_PRINT_COPY"))
        fprintf(stderr, "%s", copy.constData());
    if (qEnvironmentVariableIsSet("VANTLE_BENCH_PRINT_OBJECTS"))
        fprintf(stderr, "%s", census.constData());
    firstFrame(copy);
    FirstFrame minimal;
    FirstFrame shell;
    FirstFrame floor;
    // VANTLE_BENCH_SHELL_ONLY=1 makes only the window's frames (for a
    // profiler: the other two windows' samples stay out of its report).
    const bool shellOnly = qEnvironmentVariableIsSet("VANTLE_BENCH_SHELL_ONLY");
    for (auto _ : state) {
        const FirstFrame m = shellOnly ? FirstFrame {} : firstFrame(minimalWindow);
        const FirstFrame f = shellOnly ? FirstFrame {} : firstFrame(copy);
        const FirstFrame s = firstFrame(shellSource);
        minimal.seconds += m.seconds;
        minimal.cpu += m.cpu;
        floor.seconds += f.seconds;
        floor.cpu += f.cpu;
        shell.seconds += s.seconds;
        shell.created += s.created;
        shell.cpu += s.cpu;
        state.SetIterationTime(s.seconds);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ratio"] = minimal.seconds > 0 ? shell.seconds / minimal.seconds : 0;
    state.counters["cpu_ratio"] = minimal.cpu > 0 ? shell.cpu / minimal.cpu : 0;
    state.counters["minimal_ms"] = 1000 * minimal.seconds / runs;
    state.counters["create_ms"] = 1000 * shell.created / runs;
    state.counters["cpu_ms"] = 1000 * shell.cpu / runs;
    state.counters["minimal_cpu_ms"] = 1000 * minimal.cpu / runs;
    state.counters["floor_ratio"] = minimal.seconds > 0 ? floor.seconds / minimal.seconds : 0;
    state.counters["floor_cpu_ratio"] = minimal.cpu > 0 ? floor.cpu / minimal.cpu : 0;
    state.counters["floor_cpu_ms"] = 1000 * floor.cpu / runs;
}
BENCHMARK(BM_MainWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The sidebar tagline's shadow image, made as its first frame makes it: a
// two-line text in the handwriting face, blurred over radius 6.
void BM_SidebarTaglineShadow(benchmark::State& state)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
        Text {
            width: 232
            text: "Every day is a fresh page,\nwrite it well."
            font.family: "Caveat"; font.pointSize: 22.75
            fontSizeMode: Text.Fit; minimumPointSize: 17; maximumLineCount: 4
            lineHeightMode: Text.FixedHeight; lineHeight: 25
            wrapMode: Text.NoWrap
        })",
        QUrl());
    std::unique_ptr<QObject> text(component.create());
    auto* item = qobject_cast<QQuickItem*>(text.get());
    if (!item)
        qFatal("%s", qPrintable(component.errorString()));
    TextShadow shadow;
    shadow.setSource(item);
    shadow.setColor(QColor::fromRgbF(0, 0, 0, 0.5F));
    shadow.setRadius(6);
    shadow.setVerticalOffset(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(shadow.render(1, nullptr));
}
BENCHMARK(BM_SidebarTaglineShadow)->Unit(benchmark::kMicrosecond);

// What one button of Qt Quick Controls costs against the same yardstick.
void BM_OneControlsButtonFloor(benchmark::State& state)
{
    firstFrame(minimalWindow);
    firstFrame(oneButton);
    double minimal = 0;
    double button = 0;
    for (auto _ : state) {
        minimal += firstFrame(minimalWindow).seconds;
        const double b = firstFrame(oneButton).seconds;
        button += b;
        state.SetIterationTime(b);
    }
    state.counters["ratio"] = minimal > 0 ? button / minimal : 0;
    state.counters["minimal_ms"] = 1000 * minimal / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OneControlsButtonFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    test::TemporaryXdg xdg;
    QGuiApplication app(argc, argv);
    return vantle::bench::runBenchmarks(argc, argv);
}

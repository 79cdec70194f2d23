#include "../BenchRun.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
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

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)

using namespace vantle;

namespace {

const char* const minimalWindow = "import QtQuick\nItem { Rectangle { anchors.fill: parent; color: \"#eef\" } }";
const char* const mainWindow = "import QtQuick\nimport Vantle.MainWindow\nMainWindowView {}";

// Builds the item in a fresh engine and window and waits for its first frame;
// returns the seconds it took.
double firstFrame(const char* source)
{
    QElapsedTimer timer;
    timer.start();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    SymbolImageProvider::install(engine);
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/bench/FirstFrame.qml")));
    QQuickWindow window;
    std::unique_ptr<QObject> object(component.create());
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (!item)
        qFatal("%s", qPrintable(component.errorString()));
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(1280, 800));
    window.resize(1280, 800);
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    window.show();
    loop.exec();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    object.reset();
    return seconds;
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

// Both windows in one run; the counter is the main window's time over the
// minimal window's (the goal: at most 2).
void BM_MainWindowFirstFrame(benchmark::State& state)
{
    static BenchServices services;
    // Warm both once: the first engine pays for loading the plugins.
    firstFrame(minimalWindow);
    firstFrame(mainWindow);
    double minimal = 0;
    double shell = 0;
    for (auto _ : state) {
        minimal += firstFrame(minimalWindow);
        const double seconds = firstFrame(mainWindow);
        shell += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["ratio"] = minimal > 0 ? shell / minimal : 0;
    state.counters["minimal_ms"] = 1000 * minimal / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MainWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    test::TemporaryXdg xdg;
    QGuiApplication app(argc, argv);
    return vantle::bench::runBenchmarks(argc, argv);
}

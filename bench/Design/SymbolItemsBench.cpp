// Symbols as views hold them, in a window on the offscreen platform (no
// display needed): making and taking away one symbol while a window already
// holds many, and making a page's worth at once. Views hold hundreds (a month
// of chips, an inspector's rows), so what one symbol costs to come and go must
// not grow with how many others the window holds.
#include "../BenchRun.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Theming/Theme.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)

using namespace vantle;

namespace {

struct SymbolWindow {
    QQmlEngine engine;
    QQuickWindow window;
    QQmlComponent component { &engine };
    std::vector<std::unique_ptr<QObject>> held;

    SymbolWindow()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        static_cast<void>(Theme::instance());
        component.setData("import QtQuick\nimport Vantle.Design\nSymbol { name: \"star\"; pointSize: 13; color: \"#336699\" }",
            QUrl(QStringLiteral("qrc:/bench/SymbolItems.qml")));
        window.resize(400, 400);
    }

    QObject* make()
    {
        QObject* symbol = component.beginCreate(engine.rootContext());
        if (!symbol)
            qFatal("%s", qPrintable(component.errorString()));
        qobject_cast<QQuickItem*>(symbol)->setParentItem(window.contentItem());
        component.completeCreate();
        return symbol;
    }

    void hold(int count)
    {
        held.clear();
        for (int i = 0; i < count; ++i)
            held.emplace_back(make());
    }
};

SymbolWindow& symbolWindow()
{
    static SymbolWindow window;
    return window;
}

// One symbol made in the window and taken away again, with range(0) others
// in it.
void BM_SymbolComesAndGoesAmongMany(benchmark::State& state)
{
    auto& window = symbolWindow();
    window.hold(int(state.range(0)));
    for (auto _ : state)
        delete window.make();
    window.hold(0);
}
BENCHMARK(BM_SymbolComesAndGoesAmongMany)->Arg(0)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A page's worth of symbols made in the window, then all taken away.
void BM_SymbolsMadeAndRemoved(benchmark::State& state)
{
    auto& window = symbolWindow();
    for (auto _ : state)
        window.hold(int(state.range(0)));
    window.hold(0);
}
BENCHMARK(BM_SymbolsMadeAndRemoved)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}

#pragma once

// What the frame benches share: a real window holding one view made from
// QML, shown and drawn before anything is timed, and the timing of one
// change to the frame that shows it. Run them under scripts/with-x11 (they
// draw with OpenGL unless QSG_RHI_BACKEND says otherwise).

#include "../BenchRun.h"
#include "../FrameWait.h"
#include "../ProcessTime.h"
#include "FeatureUI/Design/SymbolImageProvider.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace vantle::bench {

// True on an X server; otherwise the benchmark is skipped with the reason.
inline bool needsX11(benchmark::State& state)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return true;
    state.SkipWithError("needs an X server: run under scripts/with-x11");
    return false;
}

// Runs the event loop until `done` holds or `ms` have passed; gives `done()`.
inline bool spinUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// The first item named `name` at or under `item`, depth first; nullptr when none.
inline QQuickItem* namedItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = namedItem(child, name))
            return found;
    return nullptr;
}

// Notes `ns` (from a FrameCounter) as the iteration's time; false, with
// `missing` noted, when no frame came.
inline bool reportFrame(benchmark::State& state, qint64 ns, const char* missing)
{
    if (ns == 0) {
        state.SkipWithError(missing);
        return false;
    }
    state.SetIterationTime(static_cast<double>(ns) / 1e9);
    return true;
}

// One window with its engine (the qrc import path and the symbol images
// installed) and a frame counter. Members go in reverse: the view, then the
// window, then the engine, so a bench that owns the services declares its
// FrameWindow after them.
struct FrameWindow {
    QQmlEngine engine;
    QQuickWindow window;
    FrameCounter frames { window };
    std::unique_ptr<QObject> view;
    // The process CPU of every timed change so far, when they are counted.
    double cpuSeconds = 0;

    FrameWindow()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
    }
    ~FrameWindow() { view.reset(); }
    FrameWindow(const FrameWindow&) = delete;
    FrameWindow& operator=(const FrameWindow&) = delete;

    // Makes the view from `qml` (named `url` in errors and the engine's
    // cache) into the window's content, at `size` when one is given; fatal
    // when the QML does not load.
    QQuickItem* load(const QByteArray& qml, const QString& url, QSizeF size = {})
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(url));
        view.reset(component.create());
        auto* item = qobject_cast<QQuickItem*>(view.get());
        if (!item)
            qFatal("%s", qPrintable(component.errorString()));
        item->setParentItem(window.contentItem());
        if (!size.isEmpty())
            item->setSize(size);
        return item;
    }

    // Shows the window at `size` and waits until it is exposed and has drawn;
    // then until `ready` holds (when given), and for the frame after.
    void show(QSize size, const std::function<bool()>& ready = {})
    {
        window.resize(size);
        window.show();
        spinUntil([&] { return window.isExposed() && frames.frames > 0; }, 10000);
        if (ready)
            spinUntil(ready, 10000);
        frames.start();
        frames.waitForFrame();
    }

    // Times `change` to the frame that shows it as the iteration's time,
    // adding its process CPU to cpuSeconds; false, with `missing` noted,
    // when no frame came.
    template<class Change> bool timeToFrame(benchmark::State& state, Change&& change, const char* missing = "no frame after the change")
    {
        const double cpuStart = processCpuSeconds();
        frames.start();
        change();
        const qint64 ns = frames.waitForFrame();
        cpuSeconds += processCpuSeconds() - cpuStart;
        return reportFrame(state, ns, missing);
    }

    // The CPU of the timed changes per iteration, as "processCpuMs".
    void reportCpu(benchmark::State& state)
    {
        state.counters["processCpuMs"] = benchmark::Counter(cpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
        cpuSeconds = 0;
    }
};

// The screens made on first use, dropped by runFrameBenches before the
// application object goes.
inline std::vector<std::function<void()>>& sharedScreenDrops()
{
    static std::vector<std::function<void()>> drops;
    return drops;
}

// One `Screen` for the whole run (its window, services and data made once,
// on first use, by every benchmark that asks).
template<class Screen> Screen& sharedScreen()
{
    static std::unique_ptr<Screen> held;
    if (!held) {
        held = std::make_unique<Screen>();
        sharedScreenDrops().emplace_back([] { held.reset(); });
    }
    return *held;
}

// The frame benches' main, after the bench's own environment: OpenGL unless
// QSG_RHI_BACKEND is set, US English, the GUI application, the benchmarks,
// then the shared screens dropped.
inline int runFrameBenches(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        qputenv("QSG_RHI_BACKEND", "opengl");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QGuiApplication app(argc, argv);
    const int result = runBenchmarks(argc, argv);
    for (const auto& drop : sharedScreenDrops())
        drop();
    sharedScreenDrops().clear();
    return result;
}

} // namespace vantle::bench

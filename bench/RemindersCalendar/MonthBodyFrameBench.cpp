// The reminders calendar's month on screen: 200 reminders of one month in a
// real window (run it under scripts/with-x11), timed from a change of the
// host's reminders to the next frame. Its goal is 1.2× the event calendar's
// week grid change (vantle_bench_calendar_frames' BM_WeekGridChangeToFrame,
// 200 events), run on the same server.
#include "../support/RemindersCalendarOnScreen.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <functional>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersCalendarPlugin)

using namespace vantle;

namespace {

// December 2026's month, the reminders from the 1st to the 31st (the timed
// ones between 08:00 and 17:00).
struct MonthOnScreen : bench::RemindersCalendarOnScreen {
    bench::FrameCounter& frames = display.frames;

    MonthOnScreen()
        : RemindersCalendarOnScreen({ QStringLiteral("month"), false, [](int i) { return QDate(2026, 12, 1 + i % 31); },
            [](int i) { return QTime(8 + i % 10, 0); }, QStringLiteral("qrc:/bench/MonthFrames.qml"), {} })
    { }
};

MonthOnScreen& monthScreen()
{
    return bench::sharedScreen<MonthOnScreen>();
}

// An outside change of one reminder (moved a day on and back) reaching the
// screen: from the host's reminders changing to the frame that shows it.
void BM_RemindersMonthChangeToFrame(benchmark::State& state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X server: run under scripts/with-x11");
        return;
    }
    MonthOnScreen& screen = monthScreen();
    QList<Reminder> reminders = screen.reminders;
    int step = 0;
    double cpu = 0;
    for (auto _ : state) {
        Reminder& moving = reminders[100];
        const LocalDate day = *screen.reminders[100].due->asDate();
        moving.due = ReminderDue::date({ day.year, day.month, day.day + (++step % 2) });
        const double cpuStart = bench::processCpuSeconds();
        screen.frames.start();
        screen.host.setReminders(reminders);
        const qint64 ns = screen.frames.waitForFrame();
        if (ns == 0) {
            state.SkipWithError("no frame after the change");
            return;
        }
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
        cpu += bench::processCpuSeconds() - cpuStart;
    }
    state.counters["processCpuMs"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RemindersMonthChangeToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The floor under that figure: the same month with no reminder changed, one
// cell's opacity stepped (a change inside the rounded grid, so its layer and
// mask draw again), to the frame. On OpenGL under Xvfb (Mesa's software
// rasteriser) a frame of this window costs this whatever changed.
void BM_RemindersMonthRedrawToFrame(benchmark::State& state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X server: run under scripts/with-x11");
        return;
    }
    MonthOnScreen& screen = monthScreen();
    QQuickItem* cell = screen.item(QStringLiteral("monthCell-2026-12-16"));
    if (!cell) {
        state.SkipWithError("no cell for the 16th");
        return;
    }
    bool dim = false;
    for (auto _ : state) {
        dim = !dim;
        screen.frames.start();
        cell->setOpacity(dim ? 0.99 : 1.0);
        const qint64 ns = screen.frames.waitForFrame();
        if (ns == 0) {
            state.SkipWithError("no frame after the change");
            return;
        }
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
    }
    cell->setOpacity(1.0);
}
BENCHMARK(BM_RemindersMonthRedrawToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// Switching to the calendar: a second month view over the same host made in
// the window by a Loader, at once (0) or over several frames (1, as the
// reminders page does), until it is on screen. The time is the longest the
// GUI thread stays away from its events meanwhile (what a user feels as a
// freeze); "madeMs" is the whole switch.
void BM_RemindersCalendarSwitchStall(benchmark::State& state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X server: run under scripts/with-x11");
        return;
    }
    MonthOnScreen& screen = monthScreen();
    // As a window made in QML gives its engine: objects made asynchronously are made between frames.
    if (!screen.display.engine.incubationController())
        screen.display.engine.setIncubationController(screen.display.window.incubationController());
    QQmlComponent component(&screen.display.engine);
    component.setData(QByteArrayLiteral("import QtQuick\nimport Vantle.RemindersCalendar\n"
                                        "Loader { id: loader; active: false; asynchronous: ")
            + (state.range(0) ? "true" : "false")
            + QByteArrayLiteral("\n property var host: null\n"
                                " sourceComponent: Component { RemindersCalendarView { host: loader.host } } }"),
        QUrl(QStringLiteral("qrc:/bench/MonthSwitch.qml")));
    std::unique_ptr<QObject> object(component.create());
    auto* loader = qobject_cast<QQuickItem*>(object.get());
    if (!loader)
        qFatal("%s", qPrintable(component.errorString()));
    loader->setProperty("host", QVariant::fromValue(static_cast<RemindersCalendarHost*>(&screen.host)));
    loader->setParentItem(screen.display.window.contentItem());
    loader->setSize(QSizeF(1280, 800));
    double made = 0;
    for (auto _ : state) {
        QElapsedTimer whole;
        whole.start();
        QElapsedTimer step;
        step.start();
        loader->setProperty("active", true);
        qint64 longest = step.nsecsElapsed();
        bool shown = false;
        while (!shown && whole.elapsed() < 10000) {
            if (loader->property("status").toInt() == 1 /* Loader.Ready */) {
                screen.frames.start();
                shown = true;
            }
            step.restart();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            longest = std::max(longest, step.nsecsElapsed());
        }
        const qint64 ns = screen.frames.waitForFrame();
        if (!shown || ns == 0) {
            state.SkipWithError("the calendar never came on screen");
            return;
        }
        made += static_cast<double>(whole.nsecsElapsed()) / 1e6;
        state.SetIterationTime(static_cast<double>(longest) / 1e9);
        loader->setProperty("active", false);
        test::spinFor(100);
    }
    state.counters["madeMs"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RemindersCalendarSwitchStall)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    test::TemporaryXdg xdg;
    return bench::runFrameBenches(argc, argv);
}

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

// The bench profile's reminders (support/BenchProfile.h): 600 due over the
// thirteen weeks around today, six or seven a day.
struct ProfileMonthOnScreen : bench::RemindersCalendarOnScreen {
    ProfileMonthOnScreen()
        : RemindersCalendarOnScreen({ QStringLiteral("month"), false, [](int i) { return QDate(2026, 12, 16).addDays((i * 11) % 91 - 30); },
            [](int i) { return QTime(8 + i % 10, (i % 4) * 15); }, QStringLiteral("qrc:/bench/ProfileMonthFrames.qml"), {}, 600 })
    { }
};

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

// The next month with the profile's 600 reminders: from the step to the
// first frame whose cells show their chips ("chips" is how many chip items
// the month holds then; a cell makes only those it has room for).
void BM_RemindersMonthNextToChips(benchmark::State& state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X server: run under scripts/with-x11");
        return;
    }
    ProfileMonthOnScreen& screen = bench::sharedScreen<ProfileMonthOnScreen>();
    RemindersCalendarController* controller = screen.controller();
    int step = 1;
    double cpu = 0;
    int chips = 0;
    for (auto _ : state) {
        // December ↔ January, both full of reminders.
        const QString probe = step > 0 ? QStringLiteral("monthCell-2027-01-13") : QStringLiteral("monthCell-2026-12-09");
        const double cpuStart = bench::processCpuSeconds();
        QElapsedTimer timer;
        timer.start();
        controller->shiftPeriod(step);
        const bool shown = bench::spinUntil(
            [&] {
                QQuickItem* cell = screen.item(probe);
                if (!cell)
                    return false;
                const std::function<bool(QQuickItem*)> hasChip = [&](QQuickItem* each) {
                    if (each->objectName().startsWith(QLatin1String("calendarChip-")) && each->isVisible())
                        return true;
                    for (QQuickItem* child : each->childItems())
                        if (hasChip(child))
                            return true;
                    return false;
                };
                return hasChip(cell);
            },
            5000);
        if (!shown) {
            state.SkipWithError("the month's chips did not come");
            return;
        }
        screen.display.frames.start();
        screen.display.frames.waitForFrame();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        cpu += bench::processCpuSeconds() - cpuStart;
        chips = screen.itemsNamed(QStringLiteral("calendarChip-"));
        step = -step;
    }
    state.counters["processCpuMs"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["chips"] = chips;
}
BENCHMARK(BM_RemindersMonthNextToChips)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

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

// The week grid on screen: 200 events of one week in a real window (run it
// under scripts/with-x11 so it draws with OpenGL; QT_QUICK_BACKEND=software
// draws with Qt's software renderer), timed from a change of the page's
// events to the next frame, and from one drag step to its frame.
#include "../ProcessTime.h"
#include "../support/FrameWindow.h"
#include "FeatureUI/Calendar/CalendarModel.h"
#include "FeatureUI/Calendar/CalendarPageModel.h"
#include "FeatureUI/Calendar/WeekViewModel.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <ctime>
#include <tuple>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CalendarPlugin)

using namespace vantle;

namespace {

// Processor seconds of this thread alone (the GUI thread: the models and the
// QML delegates), apart from the process CPU, which also counts the render
// thread and the GL driver's rasterising threads.
using bench::threadCpuSeconds;

void reportThreadCpu(benchmark::State& state, double seconds)
{
    state.counters["guiThreadCpuMs"] = benchmark::Counter(seconds * 1e3, benchmark::Counter::kAvgIterations);
}

QDateTime frameBenchBerlin(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

// The week view over the mock calendar, with 200 events from Monday to
// Sunday in the working hours, in a 1280×800 window.
struct WeekOnScreen {
    test::ServicesHarness harness;
    NavigationModel navigation { [c = harness.clock] { return c->now(); } };
    std::unique_ptr<CalendarPageModel> page;
    bench::FrameWindow display;
    QList<CalendarEvent> events;

    WeekOnScreen()
    {
        harness.clock->set(frameBenchBerlin(16, 10));
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
        for (int i = 0; i < 200; ++i) {
            EventDraft draft;
            draft.title = QStringLiteral("Event %1 with a longer title").arg(i);
            draft.calendarID = QStringLiteral("cal-1");
            draft.start = frameBenchBerlin(14 + i % 7, 8 + i / 7 % 10, (i / 70) * 15);
            draft.end = draft.start.addSecs(3600 + (i % 3) * 900);
            events.append(test::await(harness.calendar->createEvent(draft)));
        }
        page = std::make_unique<CalendarPageModel>(*harness.services, navigation, *harness.defaults, harness.clock,
            CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday));
        page->appear();

        QQuickItem* item = display.load(
            "import QtQuick\nimport Vantle.Calendar\nWeekView {}", QStringLiteral("qrc:/bench/WeekFrames.qml"), QSizeF(1280, 800));
        item->setProperty("page", QVariant::fromValue(page.get()));
        display.show(QSize(1280, 800), [&] { return week() && week()->blocks()->count() >= 200; });
    }

    [[nodiscard]] WeekViewModel* week() const { return display.view ? display.view->property("week").value<WeekViewModel*>() : nullptr; }
};

// An outside change of one event (moved by a quarter hour) reaching the
// screen: from the page's events changing to the frame that shows it.
void BM_WeekGridChangeToFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    WeekOnScreen& screen = bench::sharedScreen<WeekOnScreen>();
    bench::FrameCounter& frames = screen.display.frames;
    CalendarEvent moving = screen.events.at(100);
    int step = 0;
    double cpu = 0;
    double thread = 0;
    for (auto _ : state) {
        // The store answers later: the time runs from the model taking its
        // answer, before the view has seen it, as the reminders benches'
        // clock starts before their host changes. The reload tells its
        // calendars (always) just before its events, and the page and the
        // view take the events at once.
        bool changed = false;
        double cpuStart = 0;
        double threadStart = 0;
        const auto started = QObject::connect(
            screen.page->model(), &CalendarModel::calendarsBySourceChanged, screen.page->model(),
            [&] {
                frames.start();
                cpuStart = bench::processCpuSeconds();
                threadStart = threadCpuSeconds();
                changed = true;
            },
            Qt::SingleShotConnection);
        EventDraft draft = EventDraft::from(moving);
        const qint64 shift = (++step % 2 == 0 ? -1 : 1) * 900;
        draft.start = moving.start.addSecs(shift);
        draft.end = moving.end.addSecs(shift);
        moving = test::await(screen.harness.calendar->updateEvent(moving.id, draft, EventSpan::thisEvent));
        test::spinUntil([&] { return changed; }, 2000);
        QObject::disconnect(started);
        if (!bench::reportFrame(state, changed ? frames.waitForFrame() : 0, "no frame after the change"))
            return;
        cpu += bench::processCpuSeconds() - cpuStart;
        thread += threadCpuSeconds() - threadStart;
    }
    state.counters["processCpuMs"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
    reportThreadCpu(state, thread);
}
BENCHMARK(BM_WeekGridChangeToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The floor of a change beside the redraw's: the blocks that one change
// resizes (the moved event joins or leaves an overlap group, ~13 blocks),
// given their other width directly, through the delegates' own bindings
// (position, fills, texts laid out again), with no store, model or list
// diff. The change can cost no less than this on this grid. It runs before
// the drag bench, whose cancelled drag settles with an animation: a frame
// already under way when a change starts reads short.
void BM_WeekGridResizedBlocksToFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    WeekOnScreen& screen = bench::sharedScreen<WeekOnScreen>();
    auto* columns = screen.display.view->findChild<QQuickItem*>(QStringLiteral("weekColumns"));
    const auto widths = [columns] {
        QHash<QQuickItem*, double> result;
        for (QQuickItem* child : columns->childItems())
            if (child->objectName() == QLatin1String("weekBlock"))
                result.insert(child, child->property("blockWidth").toDouble());
        return result;
    };
    // One change of the change bench, to learn which blocks it resizes.
    const QHash<QQuickItem*, double> before = widths();
    CalendarEvent moving = screen.events.at(100);
    for (const CalendarEvent& event :
        test::await(screen.harness.calendar->events(moving.start.addDays(-7), moving.end.addDays(7), std::nullopt)))
        if (event.id == moving.id)
            moving = event;
    EventDraft draft = EventDraft::from(moving);
    draft.start = moving.start.addSecs(900);
    draft.end = moving.end.addSecs(900);
    screen.display.frames.start();
    test::await(screen.harness.calendar->updateEvent(moving.id, draft, EventSpan::thisEvent));
    test::spinUntil([&] { return screen.week()->blocks()->count() >= 200 && widths() != before; }, 2000);
    screen.display.frames.waitForFrame();
    QList<std::tuple<QQuickItem*, double, double>> resized;
    for (auto [item, width] : widths().asKeyValueRange())
        if (before.contains(item) && before.value(item) != width)
            resized.append({ item, before.value(item), width });
    state.counters["blocks"] = double(resized.size());
    if (resized.isEmpty()) {
        state.SkipWithError("the change resized no block");
        return;
    }
    bool back = true;
    double thread = 0;
    for (auto _ : state) {
        const double threadStart = threadCpuSeconds();
        const bool drawn = screen.display.timeToFrame(
            state,
            [&] {
                for (const auto& [item, was, is] : std::as_const(resized))
                    item->setProperty("blockWidth", back ? was : is);
                back = !back;
            },
            "no frame after the resize");
        thread += threadCpuSeconds() - threadStart;
        if (!drawn)
            return;
    }
    // The model's widths again, then its event where it was.
    for (const auto& [item, was, is] : std::as_const(resized))
        item->setProperty("blockWidth", is);
    const CalendarEvent moved
        = test::await(screen.harness.calendar->updateEvent(moving.id, EventDraft::from(moving), EventSpan::thisEvent));
    Q_UNUSED(moved);
    test::spinUntil([&] { return widths() == before; }, 2000);
    screen.display.reportCpu(state);
    reportThreadCpu(state, thread);
}
BENCHMARK(BM_WeekGridResizedBlocksToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// One pointer movement of a move drag, through the view's own entry point
// (geometry, controller, rebuild, delegates), to its frame.
void BM_WeekGridDragStepToFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    WeekOnScreen& screen = bench::sharedScreen<WeekOnScreen>();
    WeekViewModel* week = screen.week();
    QMetaObject::invokeMethod(screen.display.view.get(), "measureFrames");
    // A block of Wednesday, by the key the view drags it with.
    QString key;
    for (const KeyedListModel::Row& row : week->blocks()->rows())
        if (row.key.endsWith(QLatin1String("@2")))
            key = row.key;
    if (key.isEmpty()) {
        state.SkipWithError("no block on Wednesday");
        return;
    }
    double dy = 0;
    double thread = 0;
    for (auto _ : state) {
        // A quarter hour further each step (the snap), back to the start after four hours.
        dy = dy >= 4 * week->hourHeight() ? 0 : dy + week->hourHeight() / 4;
        const int changes = week->controller().changeCount();
        bool moved = true;
        const double threadStart = threadCpuSeconds();
        const bool drawn = screen.display.timeToFrame(
            state,
            [&] {
                week->moveBlock(key, 0, dy, 600, 400 + dy, false);
                moved = week->controller().changeCount() != changes;
            },
            "no frame after the drag step");
        thread += threadCpuSeconds() - threadStart;
        if (!moved) {
            state.SkipWithError("the drag step changed nothing");
            return;
        }
        if (!drawn)
            return;
    }
    screen.display.reportCpu(state);
    reportThreadCpu(state, thread);
    week->cancelDrag();
}
BENCHMARK(BM_WeekGridDragStepToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The floor of both on this grid: the same week redrawn with nothing
// changed, to its frame. What a change or a step costs beyond it is their own.
void BM_WeekGridRedrawToFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    WeekOnScreen& screen = bench::sharedScreen<WeekOnScreen>();
    // Lets a drag cancelled by the bench before this one settle first.
    bench::spinUntil([] { return false; }, 300);
    double thread = 0;
    for (auto _ : state) {
        const double threadStart = threadCpuSeconds();
        const bool drawn = screen.display.timeToFrame(
            state, [&] { screen.display.window.update(); }, "no frame after the redraw");
        thread += threadCpuSeconds() - threadStart;
        if (!drawn)
            return;
    }
    screen.display.reportCpu(state);
    reportThreadCpu(state, thread);
}
BENCHMARK(BM_WeekGridRedrawToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The floor of both: a window of the same size whose one rectangle changes
// colour, from the change to its frame. On OpenGL under Xvfb (Mesa's
// software rasteriser) most of a frame is the swap, whatever it shows.
void BM_FullWindowFrameFloor(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    bench::FrameWindow display;
    QQuickItem* item
        = display.load("import QtQuick\nRectangle { color: \"#eef\" }", QStringLiteral("qrc:/bench/FrameFloor.qml"), QSizeF(1280, 800));
    display.show(QSize(1280, 800));
    bool flip = false;
    for (auto _ : state) {
        if (!display.timeToFrame(state, [&] {
                item->setProperty("color", QColor(flip ? QStringLiteral("#eef") : QStringLiteral("#fee")));
                flip = !flip;
            }))
            return;
    }
}
BENCHMARK(BM_FullWindowFrameFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    test::TemporaryXdg xdg;
    return bench::runFrameBenches(argc, argv);
}

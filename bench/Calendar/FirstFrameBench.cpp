// The calendar page's first frame with events over the heavy profile's
// store (support/BenchProfile.h) at 1x, 5x and 20x, as a start shows it: a
// new event store over the files (nothing read yet), the live provider, the
// page's model and its view in a real 1280×800 window, all made after the
// clock starts. Run it under scripts/with-x11 (OpenGL on Mesa's software
// rasteriser).
//
// Per size: the first frame the window drew ("first_frame_ms"), the first
// frame whose grid held an event item ("first_frame_with_events_ms", the
// iteration's time), the event items that frame drew ("event_items": the
// week's blocks and bars the grid made), and the process's resident memory
// and heap in use once that frame is drawn, beside what they were before
// the store was made.
#include "../support/FrameWindow.h"
#include "FeatureUI/Calendar/CalendarModel.h"
#include "ProfilePage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <memory>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CalendarPlugin)

using namespace vantle;

namespace {

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

double heapInUseMb()
{
    malloc_trim(0);
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// Event items the grid holds (week blocks, all-day bars, month chips).
int eventItems(QQuickItem* item)
{
    int count = 0;
    for (QQuickItem* child : item->childItems()) {
        const QString name = child->objectName();
        if (name == QLatin1String("weekBlock") || name == QLatin1String("allDayBar") || name == QLatin1String("monthChip"))
            count += child->isVisible() ? 1 : 0;
        else
            count += eventItems(child);
    }
    return count;
}

// One start of the page over the files, in a 1280×800 window.
struct PageStart : bench::ProfilePage {
    bench::FrameWindow display;
    QQuickItem* root = nullptr;

    // What the GUI thread polished for the next frame, taken by the render
    // thread when it syncs that frame and noted when the frame is swapped.
    std::atomic<int> staged = 0;
    std::atomic<int> synced = 0;
    std::atomic<qint64> firstFrameNs = 0;
    std::atomic<qint64> firstWithEventsNs = 0;

    // Frames are timed from `since`, started before the store was made.
    explicit PageStart(const QElapsedTimer& since)
    {
        navigation.setFocusedDate(clock->now());
        display.engine.rootContext()->setContextProperty(QStringLiteral("benchPage"), page.get());
        QObject::connect(&display.window, &QQuickWindow::afterAnimating, &display.window, [this] {
            QQuickItem* slot = bench::namedItem(root, QStringLiteral("calendarContentSlot"));
            QQuickItem* grid = slot ? slot->property("item").value<QQuickItem*>() : nullptr;
            staged = grid ? eventItems(grid) : 0;
        });
        QObject::connect(
            &display.window, &QQuickWindow::afterSynchronizing, &display.window, [this] { synced = staged.load(); }, Qt::DirectConnection);
        QObject::connect(
            &display.window, &QQuickWindow::frameSwapped, &display.window,
            [this, &since] {
                const qint64 now = since.nsecsElapsed();
                if (firstFrameNs == 0)
                    firstFrameNs = now;
                if (firstWithEventsNs == 0 && synced > 0)
                    firstWithEventsNs = now;
            },
            Qt::DirectConnection);
        root = display.load("import QtQuick\nimport Vantle.Calendar\nCalendarRootView { page: benchPage }",
            QStringLiteral("qrc:/bench/FirstFrame.qml"), QSizeF(1280, 800));
        display.window.resize(QSize(1280, 800));
        display.window.show();
    }
    ~PageStart() { display.view.reset(); }
};

// The profile at `factor`x in place of whatever the calendars' folder held.
void writeProfile(int factor)
{
    QDir(Paths::calendarsRoot()).removeRecursively();
    bench::ProfileShape shape = bench::scaledProfile(factor);
    shape.reminders = 0;
    shape.contacts = 0;
    bench::writeProfileStores(QFileInfo(Paths::calendarsRoot()).path(), bench::kProfileToday, shape);
}

void BM_CalendarFirstFrameWithEvents(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    writeProfile(static_cast<int>(state.range(0)));
    // Just written, the files are in the page cache, as after an earlier start.
    double firstFrame = 0;
    double withEvents = 0;
    double residentBefore = 0;
    double heapBefore = 0;
    double residentAfter = 0;
    double heapAfter = 0;
    int events = 0;
    int items = 0;
    for (auto _ : state) {
        residentBefore = residentMb();
        heapBefore = heapInUseMb();
        QElapsedTimer since;
        since.start();
        PageStart start(since);
        if (!bench::spinUntil([&] { return start.firstWithEventsNs > 0; }, 120000)) {
            state.SkipWithError("no frame showed an event");
            return;
        }
        firstFrame = double(start.firstFrameNs) / 1e6;
        withEvents = double(start.firstWithEventsNs) / 1e6;
        state.SetIterationTime(withEvents / 1e3);
        events = static_cast<int>(start.page->model()->events().size());
        items = start.synced;
        residentAfter = residentMb();
        heapAfter = heapInUseMb();
    }
    state.counters["first_frame_ms"] = firstFrame;
    state.counters["first_frame_with_events_ms"] = withEvents;
    state.counters["period_events"] = events;
    state.counters["event_items"] = items;
    state.counters["rss_after_load_mb"] = residentAfter;
    state.counters["rss_growth_mb"] = residentAfter - residentBefore;
    state.counters["heap_growth_mb"] = heapAfter - heapBefore;
}
BENCHMARK(BM_CalendarFirstFrameWithEvents)
    ->ArgName("x")
    ->Arg(1)
    ->Arg(5)
    ->Arg(20)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Month after month once the page shows its first month, three on and three
// back from today's, by the page's own step: from the step to the frame drawn
// after the model published the new month (its chips are made in the polish
// before that frame).
void BM_CalendarMonthSwitchToFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    writeProfile(static_cast<int>(state.range(0)));
    QElapsedTimer since;
    since.start();
    PageStart start(since);
    start.page->setViewModeIndex(1);
    // The week's view goes now, not during the first step: the bench runs no
    // event loop of its own, whose return would delete it as the
    // application's does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CalendarModel* model = start.page->model();
    const bool shown = bench::spinUntil(
        [&] {
            return model->viewMode() == CalendarModel::ViewMode::month && model->holdsEventsAround(start.navigation.focusedDate())
                && start.synced > 0;
        },
        120000);
    if (!shown) {
        state.SkipWithError("the month never showed its events");
        return;
    }
    bench::spinUntil([] { return false; }, 300);
    bool published = false;
    const QMetaObject::Connection publishing
        = QObject::connect(model, &CalendarModel::loadedRangeChanged, model, [&] { published = true; });
    static constexpr int kSteps[] = { 1, 1, 1, -1, -1, -1 };
    int turn = 0;
    double worst = 0;
    for (auto _ : state) {
        published = false;
        QElapsedTimer step;
        step.start();
        start.page->step(kSteps[turn++ % 6]);
        if (!bench::spinUntil([&] { return published; }, 30000)) {
            state.SkipWithError("the next month never came");
            break;
        }
        const qint64 publishedNs = step.nsecsElapsed();
        start.display.frames.start();
        const qint64 frameNs = start.display.frames.waitForFrame();
        if (frameNs == 0) {
            state.SkipWithError("no frame after the new month");
            break;
        }
        const double ms = double(publishedNs + frameNs) / 1e6;
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1e3);
    }
    QObject::disconnect(publishing);
    state.counters["worst_ms"] = worst;
    state.counters["period_events"] = static_cast<double>(model->events().size());
}
BENCHMARK(BM_CalendarMonthSwitchToFrame)
    ->ArgName("x")
    ->Arg(1)
    ->Arg(5)
    ->Arg(20)
    ->Iterations(12)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    test::TemporaryXdg xdg;
    return bench::runFrameBenches(argc, argv);
}

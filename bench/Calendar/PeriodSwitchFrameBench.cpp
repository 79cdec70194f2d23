// The calendar page stepping to the next or previous week or month on
// screen, over the heavy profile's events (support/BenchProfile.h: about
// 2,000 in four calendars) in a real event store read by the live provider,
// so each step's load answers later, as in the application. Run it under
// scripts/with-x11 (OpenGL on Mesa's software rasteriser).
//
// Every frame the window draws after the arrow key is noted with what the
// grid held when it was made: the period, its event items (week blocks and
// all-day bars, or month chips) and any item that sits on a day its event
// does not touch. From these, per step: the frames with no event item at all
// before the new period is shown whole ("blankFrames", the goal: 0), the
// frames of the new period with fewer items than it has ("partialFrames",
// 0), the items on a wrong day in any frame ("misplacedItems", 0), and, as
// the iteration time, the time from the key to the first frame of the new
// period whole. Its floor is vantle_bench_calendar_frames'
// BM_FullWindowFrameFloor (one frame of a window this size) plus the load.
#include "../support/BenchProfile.h"
#include "../support/FrameWindow.h"
#include "FeatureUI/Agenda/CalendarLayout.h"
#include "FeatureUI/Calendar/CalendarModel.h"
#include "FeatureUI/Calendar/CalendarPageModel.h"
#include "FeatureUI/Calendar/MonthViewModel.h"
#include "FeatureUI/Calendar/WeekViewModel.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/Paths.h"
#include "Providers/EventStoreActor.h"
#include "Providers/LiveCalendarServices.h"
#include "Theming/Theme.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CalendarPlugin)

using namespace vantle;

namespace {

const QTimeZone kBerlin("Europe/Berlin");
const QDate kToday(2026, 12, 16);

// What one frame showed.
struct Shown {
    qint64 ns = 0; // from the key press to the frame's swap
    QDateTime period; // the grid's first day
    int items = 0;
    int misplaced = 0;
};

// The page in a 1280×800 window over the profile's store, weeks from Monday.
struct PageOnScreen {
    QString dataHome = QFileInfo(Paths::calendarsRoot()).path();
    UserDefaults storeDefaults { dataHome + QStringLiteral("/store-preferences.json") };
    AccessConsent consent { storeDefaults };
    std::unique_ptr<CalendarStore> store;
    std::unique_ptr<EventStoreActor> actor;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(QDateTime(kToday, QTime(10, 0), kBerlin).toUTC());
    PinnedDefaultClock pinnedClock { clock };
    std::unique_ptr<test::LiveCalendarServices> live;
    NavigationModel navigation { [c = clock] { return c->now(); } };
    std::unique_ptr<CalendarPageModel> page;
    bench::FrameWindow display;
    QQuickItem* root = nullptr;

    // The frames since begin(): `staged` is what the GUI thread has just
    // polished, taken over by the render thread when it syncs that frame
    // (the GUI thread waits meanwhile) and noted when the frame is swapped.
    QMutex lock;
    QElapsedTimer clockSinceKey;
    Shown staged;
    Shown synced;
    QList<Shown> frames;

    PageOnScreen()
    {
        bench::ProfileShape shape;
        shape.reminders = 0;
        shape.contacts = 0;
        bench::writeProfileStores(dataHome, kToday, shape);
        consent.request(ConsentEntity::events);
        EventStoreActor::resetGrantedThisLaunch();
        CalendarStore::Options options;
        options.localZone = kBerlin;
        store = std::make_unique<CalendarStore>(storeDefaults, consent, options);
        actor = std::make_unique<EventStoreActor>(*store, kBerlin);
        test::await(actor->requestFullAccessToEvents());
        live = std::make_unique<test::LiveCalendarServices>(*actor, dataHome, clock);
        Theme::instance()->setEngine(live->themes.get());
        ServicesSingleton::install(live->services.get());
        NavigationSingleton::install(&navigation);
        page = std::make_unique<CalendarPageModel>(*live->services, navigation, *live->defaults, clock,
            CalendarHelper(kBerlin, QLocale(QStringLiteral("en_US")), Weekday::monday));

        display.engine.rootContext()->setContextProperty(QStringLiteral("benchPage"), page.get());
        root = display.load("import QtQuick\nimport Vantle.Calendar\nCalendarRootView { page: benchPage }",
            QStringLiteral("qrc:/bench/PeriodSwitch.qml"), QSizeF(1280, 800));
        QObject::connect(&display.window, &QQuickWindow::afterAnimating, &display.window, [this] { staged = snapshot(); });
        QObject::connect(
            &display.window, &QQuickWindow::afterSynchronizing, &display.window, [this] { synced = staged; }, Qt::DirectConnection);
        QObject::connect(
            &display.window, &QQuickWindow::frameSwapped, &display.window,
            [this] {
                const QMutexLocker locked(&lock);
                Shown frame = synced;
                frame.ns = clockSinceKey.isValid() ? clockSinceKey.nsecsElapsed() : 0;
                frames.append(frame);
            },
            Qt::DirectConnection);
        display.show(QSize(1280, 800), [&] { return page->model()->hasLoaded() && !page->model()->events().isEmpty(); });
        display.window.requestActivate();
        bench::spinUntil([&] { return display.window.isActive(); }, 5000);
        focusContent();
    }
    ~PageOnScreen()
    {
        display.view.reset();
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
        page.reset();
        // Lets the store's reads still on their way finish before it goes.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        live.reset();
        actor.reset();
        store.reset();
    }

    void focusContent()
    {
        if (QQuickItem* content = bench::namedItem(root, QStringLiteral("calendarContent")))
            content->forceActiveFocus();
    }

    // The week or month view: the content slot's item.
    [[nodiscard]] QQuickItem* grid() const
    {
        QQuickItem* slot = bench::namedItem(root, QStringLiteral("calendarContentSlot"));
        return slot ? slot->property("item").value<QQuickItem*>() : nullptr;
    }
    [[nodiscard]] WeekViewModel* week() const
    {
        QQuickItem* view = grid();
        return view ? view->property("week").value<WeekViewModel*>() : nullptr;
    }
    [[nodiscard]] MonthViewModel* month() const
    {
        QQuickItem* view = grid();
        return view ? view->property("month").value<MonthViewModel*>() : nullptr;
    }

    // The event items of the view (their own insides aside).
    static void collect(QQuickItem* item, QList<QQuickItem*>& into)
    {
        for (QQuickItem* child : item->childItems()) {
            const QString name = child->objectName();
            if (name == QLatin1String("weekBlock") || name == QLatin1String("allDayBar") || name == QLatin1String("monthChip")) {
                if (child->isVisible())
                    into.append(child);
                continue;
            }
            collect(child, into);
        }
    }

    // Whether the event item shows (by its title) the event of its row in
    // `rows` (by the row's storage key), and that event touches `day`.
    [[nodiscard]] static bool touches(const QHash<QString, CalendarEvent>& events, const KeyedListModel& rows, QQuickItem* item,
        const QDateTime& day, const CalendarHelper& cal)
    {
        const int row = rows.indexOf(item->property("key").toString());
        if (row < 0)
            return false;
        const auto found = events.constFind(rows.rows()[row].values.value(QStringLiteral("storageKey")).toString());
        if (found == events.constEnd() || item->property("look").toMap().value(QStringLiteral("title")).toString() != found->title)
            return false;
        const QDateTime start = cal.startOfDay(day);
        return found->start < CalendarLayout::nextDay(start, cal) && found->end > start;
    }

    // What the view holds now, as the next frame will show it.
    Shown snapshot() const
    {
        Shown shown;
        QQuickItem* view = grid();
        if (!view)
            return shown;
        QList<QQuickItem*> items;
        collect(view, items);
        shown.items = static_cast<int>(items.size());
        const CalendarHelper cal = page->model()->calendar();
        QHash<QString, CalendarEvent> events;
        for (const CalendarEvent& event : page->model()->events())
            events.insert(event.id.storageKey(), event);
        if (MonthViewModel* grid = month()) {
            if (grid->grid().isEmpty())
                return shown;
            shown.period = grid->grid().first().first().date;
            const double cellWidth = view->property("cellWidth").toDouble();
            const double cellHeight = view->property("cellHeight").toDouble();
            const double gap = view->property("gap").toDouble();
            // A cell whose day or month mark is not its place's.
            if (QQuickItem* cells = bench::namedItem(view, QStringLiteral("monthGrid"))) {
                for (QQuickItem* cell : cells->childItems()) {
                    if (!cell->objectName().startsWith(QLatin1String("monthCell")))
                        continue;
                    const int index = cell->property("index").toInt();
                    const int row = index / 7;
                    if (index < 0 || row >= grid->grid().size()) {
                        ++shown.misplaced;
                        continue;
                    }
                    const CalendarLayout::MonthCell& day = grid->grid()[row][index % 7];
                    if (cell->property("dayNumber").toInt() != cal.localDay(day.date).day()
                        || cell->property("inMonth").toBool() != day.isInCurrentMonth
                        || cell->x()
                            != view->property("cellWidth").toDouble() * (index % 7) + view->property("gap").toDouble() * (index % 7))
                        ++shown.misplaced;
                }
            }
            for (QQuickItem* chip : std::as_const(items)) {
                const int cell = grid->cellAt(chip->x() + 1, chip->y() + 1, cellWidth, cellHeight, gap);
                const QDateTime day = cell >= 0 ? grid->grid()[cell / 7][cell % 7].date : QDateTime();
                if (!day.isValid() || !touches(events, *grid->chips(), chip, day, cal))
                    ++shown.misplaced;
            }
        } else if (WeekViewModel* grid = week()) {
            if (grid->days().isEmpty())
                return shown;
            shown.period = grid->days().first();
            for (QQuickItem* block : std::as_const(items)) {
                if (block->objectName() != QLatin1String("weekBlock"))
                    continue;
                const int column = static_cast<int>((block->x() + block->width() / 2) / std::max(1.0, grid->dayWidth()));
                if (column < 0 || column >= grid->days().size() || !touches(events, *grid->blocks(), block, grid->days()[column], cal))
                    ++shown.misplaced;
            }
        }
        return shown;
    }

    // The period the grid shows for the focused date, once it shows it.
    [[nodiscard]] QDateTime wantedPeriod() const
    {
        const CalendarHelper cal = page->model()->calendar();
        const QDateTime focused = navigation.focusedDate();
        if (page->model()->viewMode() == CalendarModel::ViewMode::month) {
            const auto cells = CalendarLayout::monthGrid(focused, cal);
            return cells.isEmpty() ? QDateTime() : cells.first().first().date;
        }
        const QList<QDateTime> days = CalendarLayout::weekDays(focused, page->model()->weekDayCount(), cal);
        return days.isEmpty() ? QDateTime() : days.first();
    }

    // Switches the page to a mode and waits until its grid shows its events.
    bool showMode(int index)
    {
        navigation.setFocusedDate(clock->now());
        page->setViewModeIndex(index);
        // The other mode's view goes now: the bench runs no event loop of
        // its own, whose return would delete it as the application's does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool shown = bench::spinUntil(
            [&] {
                const Shown now = snapshot();
                return now.period == wantedPeriod() && now.items > 0 && page->model()->holdsEventsAround(navigation.focusedDate());
            },
            10000);
        bench::spinUntil([] { return false; }, 300);
        focusContent();
        return shown;
    }

    // Presses the arrow key in the window (a step of the page when the
    // content has no focus to take it); true when it went by the key.
    bool press(int step)
    {
        const int key = step > 0 ? Qt::Key_Right : Qt::Key_Left;
        QQuickItem* focused = display.window.activeFocusItem();
        const bool byKey = focused && focused->objectName() == QLatin1String("calendarContent");
        {
            const QMutexLocker locked(&lock);
            frames.clear();
            clockSinceKey.start();
        }
        if (byKey) {
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
            QGuiApplication::sendEvent(&display.window, &down);
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
            QGuiApplication::sendEvent(&display.window, &up);
        } else {
            page->step(step);
        }
        return byKey;
    }
};

PageOnScreen& pageScreen()
{
    return bench::sharedScreen<PageOnScreen>();
}

// Steps back and forth over the profile's busy months around today: three
// steps on, three back, from the mode's start at today.
void runSwitches(benchmark::State& state, int modeIndex)
{
    if (!bench::needsX11(state))
        return;
    PageOnScreen& screen = pageScreen();
    if (!screen.showMode(modeIndex)) {
        state.SkipWithError("the grid never showed its events");
        return;
    }
    static constexpr int kSteps[] = { 1, 1, 1, -1, -1, -1 };
    int turn = 0;
    double blank = 0;
    double partial = 0;
    double older = 0;
    int misplaced = 0;
    int maxBlank = 0;
    bool allByKey = true;
    double cpu = 0;
    // When the model published the new period's events, and when the grid had taken them.
    qint64 published = 0;
    qint64 taken = 0;
    double publishedSum = 0;
    double wrongMs = 0;
    double takenSum = 0;
    CalendarModel* model = screen.page->model();
    const QMetaObject::Connection publishing = QObject::connect(
        model, &CalendarModel::calendarsBySourceChanged, model, [&] { published = screen.clockSinceKey.nsecsElapsed(); });
    const QMetaObject::Connection taking
        = QObject::connect(model, &CalendarModel::loadedRangeChanged, model, [&] { taken = screen.clockSinceKey.nsecsElapsed(); });
    for (auto _ : state) {
        published = 0;
        taken = 0;
        const QDateTime before = screen.wantedPeriod();
        const double cpuStart = bench::processCpuSeconds();
        allByKey = screen.press(kSteps[turn++ % 6]) && allByKey;
        const QDateTime target = screen.wantedPeriod();
        if (target == before) {
            state.SkipWithError("the step did not change the period");
            return;
        }
        // Until the model has published the new period's events and the grid shows it.
        const bool settled = bench::spinUntil([&] { return taken > 0 && screen.snapshot().period == target; }, 10000);
        if (!settled) {
            state.SkipWithError("the new period never came");
            return;
        }
        const int whole = screen.snapshot().items;
        // Until a frame shows it whole (a frame already drawn counts).
        const auto wholeFrame = [&]() -> std::optional<Shown> {
            const QMutexLocker locked(&screen.lock);
            for (const Shown& frame : std::as_const(screen.frames))
                if (frame.period == target && frame.items == whole && frame.misplaced == 0)
                    return frame;
            return std::nullopt;
        };
        bench::spinUntil([&] { return wholeFrame().has_value(); }, 2000);
        const std::optional<Shown> shown = wholeFrame();
        if (!shown) {
            state.SkipWithError("no frame showed the new period whole");
            return;
        }
        cpu += bench::processCpuSeconds() - cpuStart;
        // A few frames more for misplaced items after it.
        bench::spinUntil([] { return false; }, 100);
        int blankHere = 0;
        qint64 firstWrong = -1;
        {
            const QMutexLocker locked(&screen.lock);
            for (const Shown& frame : std::as_const(screen.frames)) {
                misplaced = std::max(misplaced, frame.misplaced);
                if (frame.ns > shown->ns)
                    continue;
                if (frame.ns == shown->ns)
                    continue;
                if (frame.items == 0)
                    ++blankHere;
                else if (frame.period == target)
                    ++partial;
                else
                    ++older;
                if ((frame.items == 0 || frame.period == target) && firstWrong < 0)
                    firstWrong = frame.ns;
            }
        }
        blank += blankHere;
        if (firstWrong >= 0)
            wrongMs += static_cast<double>(shown->ns - firstWrong) / 1e6;
        publishedSum += static_cast<double>(published) / 1e6;
        takenSum += static_cast<double>(taken) / 1e6;
        maxBlank = std::max(maxBlank, blankHere);
        state.SetIterationTime(static_cast<double>(shown->ns) / 1e9);
    }
    QObject::disconnect(publishing);
    QObject::disconnect(taking);
    state.counters["loadedMs"] = benchmark::Counter(publishedSum, benchmark::Counter::kAvgIterations);
    state.counters["gridTakenMs"] = benchmark::Counter(takenSum, benchmark::Counter::kAvgIterations);
    state.counters["wrongFramesMs"] = benchmark::Counter(wrongMs, benchmark::Counter::kAvgIterations);
    state.counters["blankFrames"] = benchmark::Counter(blank, benchmark::Counter::kAvgIterations);
    state.counters["maxBlankFrames"] = maxBlank;
    state.counters["partialFrames"] = benchmark::Counter(partial, benchmark::Counter::kAvgIterations);
    state.counters["oldPeriodFrames"] = benchmark::Counter(older, benchmark::Counter::kAvgIterations);
    state.counters["misplacedItems"] = misplaced;
    state.counters["byKey"] = allByKey ? 1 : 0;
    state.counters["processCpuMs"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["items"] = screen.snapshot().items;
}

void BM_CalendarWeekSwitchToWholeFrame(benchmark::State& state)
{
    runSwitches(state, 0);
}
BENCHMARK(BM_CalendarWeekSwitchToWholeFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(24);

void BM_CalendarMonthSwitchToWholeFrame(benchmark::State& state)
{
    runSwitches(state, 1);
}
BENCHMARK(BM_CalendarMonthSwitchToWholeFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(24);

// The load alone under those figures: the model's reload of the next week
// or month through the live provider, no view attached.
void BM_CalendarPeriodLoad(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    PageOnScreen& screen = pageScreen();
    CalendarModel model(screen.live->services->calendar(), screen.live->services->settings(),
        CalendarHelper(kBerlin, QLocale(QStringLiteral("en_US")), Weekday::monday), *screen.live->defaults);
    model.setViewMode(state.range(0) == 1 ? CalendarModel::ViewMode::month : CalendarModel::ViewMode::week);
    static constexpr int kSteps[] = { 1, 2, 3, 2, 1, 0 };
    int turn = 0;
    const CalendarHelper cal = model.calendar();
    for (auto _ : state) {
        const int step = kSteps[turn++ % 6];
        const QDateTime date
            = state.range(0) == 1 ? *cal.addingMonths(step, screen.clock->now()) : *cal.addingDays(7 * step, screen.clock->now());
        test::await(model.reload(date));
    }
    state.counters["events"] = static_cast<double>(model.events().size());
}
BENCHMARK(BM_CalendarPeriodLoad)->ArgName("month")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(24);

} // namespace

int main(int argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    test::TemporaryXdg xdg;
    return bench::runFrameBenches(argc, argv);
}

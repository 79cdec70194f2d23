// Real pointer drags in the week and month grids under an X server: the
// page over a real event store in a temporary folder and the live executor,
// so every landed drag rewrites an .ics file and is undoable.
#include "../Providers/EventStoreFixture.h"
#include "../Providers/LiveCalendarServices.h"
#include "Actions/ActionExecutor.h"
#include "FeatureUI/Calendar/CalendarModel.h"
#include "FeatureUI/Calendar/CalendarPageModel.h"
#include "FeatureUI/Design/DragPianoSound.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/SoundEngine.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Providers/LiveCalendarProvider.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "support/KeyboardReach.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QDir>
#include <QFile>
#include <QLineF>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>

#include <functional>

// Plays a user's hand on the calendar's QML views and judges the result by what reaches the store,
// the .ics folder and the navigation model. A test writes its VEVENTs first, then show() or
// showPage() builds the services, page model and window, item() finds a block by object name and
// title, and drag() or xdotool() sends the input. Drops are saved asynchronously, so results are
// polled with spinUntil. Window, page and services refer to each other by plain pointers, which
// fixes the order in TearDown. The macros link in the static QML plugins behind the imports.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CalendarPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

// A Berlin wall-clock time in December 2026, returned in UTC. Berlin is one hour ahead then, so
// gridBerlin(16, 10) is 09:00 UTC on the 16th.
QDateTime gridBerlin(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

// The UTC form of an iCalendar date-time, with the quoted T and Z taken literally by Qt:
// gridBerlin(17, 12) becomes 20261217T110000Z. Tests also search the folder's text for this
// string.
QString gridStamp(const QDateTime& t)
{
    return t.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// `extra` is pasted straight before END:VEVENT, so it must be whole property lines, each with its
// own newline. The single arg() call fills all places in one pass, so a percent sign in a title is
// not taken for another place.
QString gridIcs(const QString& uid, const QString& title, const QDateTime& start, const QDateTime& end, const QString& extra = {})
{
    return QStringLiteral("BEGIN:VEVENT\nUID:%1\nDTSTAMP:20240101T000000Z\nDTSTART:%2\nDTEND:%3\nSUMMARY:%4\n%5END:VEVENT\n")
        .arg(uid, gridStamp(start), gridStamp(end), title, extra);
}

// The page of one calendar view over the temporary store, in a window of its
// own, with a fixed clock on Wed 2026-12-16 10:00 Berlin.
class GridDragX11 : public EventStoreFixture
{
protected:
    // Prepares the permissions and the home calendar but no page, because each test writes its
    // files before the page first loads. A fatal failure here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        grantBoth();
        home = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event);
        ASSERT_FALSE(home.id.isEmpty());
    }

    void TearDown() override
    {
        // The key and button state belongs to the X server, not to this fixture. A test that stops
        // in the middle of a drag would otherwise leave Ctrl or the button down for the next one.
        xdotool({ QStringLiteral("keyup"), QStringLiteral("ctrl") });
        xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
        // From the outside in: the QML objects use the engine and the page, and the page was built
        // on references to the services. Both singletons are cleared before `live` takes the
        // services with it.
        root.reset();
        engine.reset();
        page.reset();
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        services = nullptr;
        live.reset();
    }

    void write(const QString& name, const QString& components)
    {
        calendars.writeIcs(home.id, false, name, components);
        calendars.notice();
    }

    // The live services over the store and the page over them, at `now`.
    void makePage(const QDateTime& now, CalendarModel::ViewMode mode)
    {
        // One clock object is shared by the services, the navigation model and the page, so all of
        // them agree on what day it is. It must exist before the three are made.
        clock = std::make_shared<FixedClock>(now);
        live = std::make_unique<LiveCalendarServices>(*actor, xdg.root(), clock);
        defaults = live->defaults.get();
        services = live->services.get();
        ServicesSingleton::install(services);
        // The lambda holds its own share of the clock rather than `this`, so it keeps working if
        // `clock` is later replaced by another call.
        navigation = std::make_unique<NavigationModel>([c = clock] { return c->now(); });
        // As the app does before any QML loads: a page model the views make
        // themselves (CalendarRootView's default page) finds this one.
        NavigationSingleton::install(navigation.get());
        page = std::make_unique<CalendarPageModel>(
            *services, *navigation, *defaults, clock, CalendarHelper(berlin(), QLocale(QStringLiteral("en_US")), Weekday::monday));
        page->model()->setViewMode(mode);
    }

    // Shows the week (or month) view and waits for its blocks (or chips).
    void show(bool month = false, const QDateTime& now = gridBerlin(16, 10))
    {
        // A second call in the same test builds new services, navigation, page and engine. The old
        // `root` must be reset by the caller before that, as the keys test does at the end of each
        // round.
        makePage(now, month ? CalendarModel::ViewMode::month : CalendarModel::ViewMode::week);
        page->appear();

        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        static_cast<void>(Theme::instance());
        QQmlComponent component(engine.get());
        const QByteArray view = month ? "MonthView" : "WeekView";
        // Both views get the id `grid` and the window an alias to its page, so the code below is
        // the same for week and month. The window covers x from 60 to 1060, which leaves room to
        // its right for a second window.
        component.setData("import QtQuick\nimport Vantle.Calendar\nWindow {\n  x: 60; y: 40; width: 1000; height: 760; visible: true\n"
                          "  property alias page: grid.page\n  "
                + view + " { id: grid; objectName: \"grid\"; anchors.fill: parent }\n}\n",
            QUrl());
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        // Set after creation, so the view comes up without this page at first and then receives
        // it. The alias passes it on to the grid.
        root->setProperty("page", QVariant::fromValue(page.get()));
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        window->requestActivate();
        // Keys sent by xdotool go to whichever window has the focus, so an exposed but inactive
        // window would not receive them.
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
        grid = root->findChild<QQuickItem*>(QStringLiteral("grid"));
        ASSERT_TRUE(grid);
        // An empty event list never satisfies this, so at least one event must have been written
        // beforehand or the wait fails after ten seconds.
        ASSERT_TRUE(spinUntil([&] { return page->model()->hasLoaded() && !page->model()->events().isEmpty(); }, 10000));
    }

    // The week block or month chip showing `title`.
    QQuickItem* item(const QString& title, const char* objectName) const
    {
        // Matches the title inside the delegate's `look` map, not a text item. The result is null
        // until the delegate exists, which is why callers poll. Fetch it again after the grid may
        // have rebuilt its delegates, and do not use it for a series, whose occurrences share one
        // title.
        return test::findItem(window->contentItem(), [&](QQuickItem* candidate) {
            return candidate->objectName() == QLatin1String(objectName) && candidate->isVisible()
                && candidate->property("look").toMap().value(QStringLiteral("title")).toString() == title;
        });
    }
    // Goes from the item to the scene and from there to the screen, because the pointer is placed
    // in screen coordinates. The result is a snapshot: it does not follow an item that moves or
    // scrolls afterwards.
    QPointF globalOf(QQuickItem* item, QPointF local) const { return window->mapToGlobal(item->mapToScene(local)); }
    QPointF centreOf(QQuickItem* item) const { return globalOf(item, QPointF(item->width() / 2, item->height() / 2)); }
    // Read from the QML grid, so tests express distances in days and hours instead of pixels. A
    // renamed property would read as 0 here, and a drag built on it would go nowhere.
    [[nodiscard]] double dayWidth() const { return grid->property("dayWidth").toDouble(); }
    [[nodiscard]] double hourHeight() const { return grid->property("hourHeight").toDouble(); }

    // The window at rest (active unless told otherwise): every input handled and nothing on it moving.
    bool settled(bool active = true) const { return test::waitUntilSettled(window, { .active = active }); }
    // Presses at `from`, moves in a few steps to `to`, each handled before
    // the next, and, unless told not to, releases.
    void drag(QPointF from, QPointF to, bool release = true)
    {
        ASSERT_TRUE(pointerTo(from));
        ASSERT_TRUE(settled());
        ASSERT_TRUE(xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") }));
        ASSERT_TRUE(settled());
        // Several small moves rather than one jump, so the grid sees a drag in progress. The
        // division is done on floating-point coordinates: a 120-pixel way goes 20, 40 and so on,
        // and the sixth step lands exactly on `to`.
        constexpr int steps = 6;
        for (int step = 1; step <= steps; ++step) {
            ASSERT_TRUE(pointerTo(from + (to - from) * step / steps));
            ASSERT_TRUE(settled());
        }
        // Without the release the button stays down and the grid stays in its drag. The caller
        // then has to send the mouseup itself once it has seen what it wanted.
        if (release) {
            ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
            ASSERT_TRUE(settled());
        }
    }

    // The stored event of `uid` (its first occurrence in the week), read back from the store.
    std::optional<CalendarEvent> stored(const QString& uid, const QString& title = {}) const
    {
        // Looks from 14 December up to the start of the 28th, Berlin time, so an event moved
        // outside those two weeks reads as missing. The identifier needs to contain `uid`, not
        // equal it, so uids within a test should not be parts of one another.
        const QList<CalendarEvent> events = awaitTask(actor->events(gridBerlin(14, 0), gridBerlin(28, 0), std::nullopt));
        for (const CalendarEvent& event : events)
            if (event.id.calendarItemIdentifier.contains(uid) && (title.isEmpty() || event.title == title))
                return event;
        return std::nullopt;
    }
    // Goes by title instead of identifier, so it also finds copies, whose identifiers a test
    // cannot know, and gives every occurrence of a series. It covers 1 December up to the start of
    // the 31st.
    QList<CalendarEvent> storedTitled(const QString& title) const
    {
        QList<CalendarEvent> found;
        for (const CalendarEvent& event : awaitTask(actor->events(gridBerlin(1, 0), gridBerlin(31, 0), std::nullopt)))
            if (event.title == title)
                found.append(event);
        return found;
    }
    // Every .ics text of the calendar's folder, joined.
    QString folderText() const
    {
        QString text;
        const QDir folder(calendars.folderOf(home.id, false));
        // Sorted by name, so the joined text is the same for an unchanged folder and two readings
        // can be compared as strings. A file that cannot be opened adds nothing.
        for (const QString& name : folder.entryList({ QStringLiteral("*.ics") }, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }
    // False when the event is missing as well as when its times differ. QDateTime compares
    // instants, so it does not matter in which zone the store returns them.
    bool startsAt(const QString& uid, const QDateTime& start, const QDateTime& end) const
    {
        const auto event = stored(uid);
        return event && event->start == start && event->end == end;
    }

    CalendarSummary home;
    std::shared_ptr<FixedClock> clock;
    std::unique_ptr<LiveCalendarServices> live;
    // Borrowed from `live`, as is `services`: both are valid only as long as it stands.
    UserDefaults* defaults = nullptr;
    AppServices* services = nullptr;
    std::unique_ptr<NavigationModel> navigation;
    std::unique_ptr<CalendarPageModel> page;
    std::unique_ptr<QQmlEngine> engine;
    // Owns the window and everything in it. `window` and `grid` below point into it and dangle
    // once it is reset.
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* grid = nullptr;
};

} // namespace

// The block goes one column right and two hour rows down, so Wednesday 10:00–11:00 becomes
// Thursday 12:00–13:00. Undo then has to bring back both the day and the time.
TEST_F(GridDragX11, MovingAWeekBlockAcrossDayAndTimeRewritesItAndTheToastsUndoRestoresIt)
{
    write(
        QStringLiteral("review.ics"), gridIcs(QStringLiteral("review"), QStringLiteral("Review"), gridBerlin(16, 10), gridBerlin(16, 11)));
    ASSERT_NO_FATAL_FAILURE(show());
    QQuickItem* block = nullptr;
    // The assignment inside the condition leaves the found block in `block` once the wait
    // succeeds.
    ASSERT_TRUE(spinUntil([&] { return (block = item(QStringLiteral("Review"), "weekBlock")) != nullptr; }));
    const QPointF from = centreOf(block);
    drag(from, from + QPointF(dayWidth(), 2 * hourHeight()));
    EXPECT_TRUE(spinUntil([&] { return startsAt(QStringLiteral("review"), gridBerlin(17, 12), gridBerlin(17, 13)); }, 10000))
        << folderText().toStdString();
    // Looks past the store at the file itself, which must hold the new start as 20261217T110000Z.
    EXPECT_TRUE(folderText().contains(gridStamp(gridBerlin(17, 12)))) << folderText().toStdString();

    // The toast follows the save, so it may not be there yet when the store already shows the new
    // time. Both the toast and its undo are optional.
    ASSERT_TRUE(spinUntil([&] { return services->toasts().current() && services->toasts().current()->undo; }));
    // Copied out, because the current toast can change while the undo runs.
    const ToastUndo undo = *services->toasts().current()->undo;
    awaitTask(services->undo(undo));
    EXPECT_TRUE(spinUntil([&] { return startsAt(QStringLiteral("review"), gridBerlin(16, 10), gridBerlin(16, 11)); }, 10000))
        << folderText().toStdString();
}

// By keys alone: the week's events are one Tab stop, the arrows go from
// event to event in the order of the day (each what a screen reader reads
// as focused, by its title and time), Return shows the event's details;
// the month's chips likewise.
TEST_F(GridDragX11, KeysReachTheGridsEventsAndReturnShowsOne)
{
    QAccessible::setActive(true);
    write(
        QStringLiteral("review.ics"), gridIcs(QStringLiteral("review"), QStringLiteral("Review"), gridBerlin(16, 10), gridBerlin(16, 11)));
    write(QStringLiteral("lunch.ics"), gridIcs(QStringLiteral("lunch"), QStringLiteral("Lunch"), gridBerlin(17, 12), gridBerlin(17, 13)));
    // Each round makes a fresh NavigationModel, so a sheet opened from the week cannot satisfy the
    // check for the month.
    for (const bool month : { false, true }) {
        SCOPED_TRACE(month ? "month" : "week");
        ASSERT_NO_FATAL_FAILURE(show(month));
        const char* kind = month ? "monthChip" : "weekBlock";
        ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("Review"), kind) && item(QStringLiteral("Lunch"), kind); }));
        ASSERT_TRUE(settled());
        QQuickItem* reached = tabUntil(
            window, [&](QQuickItem* focus) { return focus->objectName() == QLatin1String(kind); }, 10);
        ASSERT_TRUE(reached) << "Tab never reached an event";
        // Tab may enter the group at any of its events. Home makes the starting point certain:
        // Review, on the 16th, comes before Lunch on the 17th.
        ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Home") }) && settled());
        EXPECT_EQ(window->activeFocusItem(), item(QStringLiteral("Review"), kind));
        ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Down") }) && settled());
        QQuickItem* lunch = item(QStringLiteral("Lunch"), kind);
        EXPECT_EQ(window->activeFocusItem(), lunch);
        // Asks the accessibility side separately, since an item can hold the keyboard focus
        // without being reported as focused.
        const AccessibleFocus spoken = accessibleFocus(window);
        EXPECT_EQ(spoken.object, lunch);
        EXPECT_EQ(spoken.role, QAccessible::Button);
        EXPECT_TRUE(spoken.focused);
        EXPECT_TRUE(spoken.name.startsWith(QStringLiteral("Lunch"))) << qPrintable(spoken.name);
        ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Return") }) && settled());
        ASSERT_TRUE(navigation->sheet() && navigation->sheet()->eventDetailsID());
        EXPECT_TRUE(navigation->sheet()->eventDetailsID()->calendarItemIdentifier.contains(QStringLiteral("lunch")));
        // The window has to be gone before the next show() replaces the page and the engine it
        // uses.
        root.reset();
    }
    QAccessible::setActive(false);
}

// By keys alone: the week's all-day bars are one Tab stop of their own, the
// arrows go from bar to bar (each read as focused by its title and days),
// Return shows the event's details.
TEST_F(GridDragX11, KeysReachTheWeeksAllDayBarsAndReturnShowsOne)
{
    QAccessible::setActive(true);
    // `after` is the day after the last one, as an iCalendar DTEND is exclusive: 20261215 to
    // 20261218 covers the 15th, 16th and 17th.
    const auto allDay = [](const QString& uid, const QString& title, const QString& first, const QString& after) {
        return QStringLiteral(
            "BEGIN:VEVENT\nUID:%1\nDTSTAMP:20240101T000000Z\nDTSTART;VALUE=DATE:%2\nDTEND;VALUE=DATE:%3\nSUMMARY:%4\nEND:VEVENT\n")
            .arg(uid, first, after, title);
    };
    write(QStringLiteral("holiday.ics"), allDay(QStringLiteral("holiday"), QStringLiteral("Holiday"), "20261214", "20261215"));
    write(QStringLiteral("trip.ics"), allDay(QStringLiteral("trip"), QStringLiteral("Trip"), "20261215", "20261218"));
    ASSERT_NO_FATAL_FAILURE(show());
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("Holiday"), "allDayBar") && item(QStringLiteral("Trip"), "allDayBar"); }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(tabUntil(
        window, [&](QQuickItem* focus) { return focus->objectName() == QLatin1String("allDayBar"); }, 10))
        << "Tab never reached an all-day event";
    // Holiday is on the 14th and Trip starts on the 15th, so Home must land on Holiday and Down on
    // Trip, wherever Tab came in.
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Home") }) && settled());
    EXPECT_EQ(window->activeFocusItem(), item(QStringLiteral("Holiday"), "allDayBar"));
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Down") }) && settled());
    QQuickItem* trip = item(QStringLiteral("Trip"), "allDayBar");
    EXPECT_EQ(window->activeFocusItem(), trip);
    const AccessibleFocus spoken = accessibleFocus(window);
    EXPECT_EQ(spoken.object, trip);
    EXPECT_EQ(spoken.role, QAccessible::Button);
    EXPECT_TRUE(spoken.focused);
    // Checks both ends of the name and leaves the sign between the dates open. The last day read
    // out must be the 17th, not the exclusive end in the file.
    EXPECT_TRUE(spoken.name.startsWith(QStringLiteral("Trip, All day, Dec 15")) && spoken.name.endsWith(QStringLiteral("17")))
        << qPrintable(spoken.name);
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Return") }) && settled());
    ASSERT_TRUE(navigation->sheet() && navigation->sheet()->eventDetailsID());
    EXPECT_TRUE(navigation->sheet()->eventDetailsID()->calendarItemIdentifier.contains(QStringLiteral("trip")));
    QAccessible::setActive(false);
}

TEST_F(GridDragX11, MovingABlockPlaysThePickUpMoveAndDropCues)
{
    auto fake = std::make_unique<FakeAudioOutput>();
    SoundEngine engine(std::move(fake));
    // Has to come before show(), since the cues are prepared when the grid appears. This local
    // `engine` hides the fixture's QML engine of the same name.
    DragPianoSound::setEngine(&engine);
    // Listening starts before the grid exists, so a sound played too early would show up as an
    // extra entry in the list.
    QSignalSpy voices(&engine, &SoundEngine::voiceStarted);
    write(
        QStringLiteral("review.ics"), gridIcs(QStringLiteral("review"), QStringLiteral("Review"), gridBerlin(16, 10), gridBerlin(16, 11)));
    ASSERT_NO_FATAL_FAILURE(show());
    // The grid prepared the cues when it appeared.
    ASSERT_TRUE(spinUntil([] { return !DragPianoSound::isPreparing() && DragPianoSound::rendered(DragPianoSound::Cue::drop); }, 10000));
    QQuickItem* block = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (block = item(QStringLiteral("Review"), "weekBlock")) != nullptr; }));
    const QPointF from = centreOf(block);
    // Exactly one column sideways and no change of time, which is why one move cue is expected
    // between pick-up and drop.
    drag(from, from + QPointF(dayWidth(), 0));
    EXPECT_TRUE(spinUntil([&] { return startsAt(QStringLiteral("review"), gridBerlin(17, 10), gridBerlin(17, 11)); }, 10000));
    QList<qint64> lengths;
    // The second argument of the signal is the length of the voice in frames. The lengths tell the
    // cues apart: 0.6 s times 44,100 is 26,460.
    for (const QList<QVariant>& call : voices)
        lengths << call.at(1).toLongLong();
    // 1.0 s, 0.6 s and 1.3 s at 44,100 Hz: pickUp, moveDay, drop.
    EXPECT_EQ(lengths, (QList<qint64> { 44100, 26460, 57330 }));
    // The sound engine is local to this test, so DragPianoSound must let go of it before it is
    // destroyed.
    DragPianoSound::setEngine(nullptr);
}

// Grabs the block close to its lower edge rather than at the centre, where the same drag would
// move the whole event. Half an hour row down turns an end of 11:00 into 11:30, while the start
// stays at 10:00.
TEST_F(GridDragX11, ResizingABlockByItsBottomGripMovesOnlyTheEnd)
{
    write(
        QStringLiteral("review.ics"), gridIcs(QStringLiteral("review"), QStringLiteral("Review"), gridBerlin(16, 10), gridBerlin(16, 11)));
    ASSERT_NO_FATAL_FAILURE(show());
    QQuickItem* block = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (block = item(QStringLiteral("Review"), "weekBlock")) != nullptr; }));
    // Two pixels above the bottom edge, so the press is still inside the block but on the grip.
    const QPointF grip = globalOf(block, QPointF(block->width() / 2, block->height() - 2));
    drag(grip, grip + QPointF(0, hourHeight() / 2));
    EXPECT_TRUE(spinUntil([&] { return startsAt(QStringLiteral("review"), gridBerlin(16, 10), gridBerlin(16, 11, 30)); }, 10000))
        << folderText().toStdString();
}

// A drop above the timeline changes the kind of the event, not just its time. The test checks the
// flag in the store and the date-only form in the file.
TEST_F(GridDragX11, DroppingABlockOnTheLanesMakesItAllDay)
{
    write(
        QStringLiteral("review.ics"), gridIcs(QStringLiteral("review"), QStringLiteral("Review"), gridBerlin(16, 10), gridBerlin(16, 11)));
    ASSERT_NO_FATAL_FAILURE(show());
    QQuickItem* block = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (block = item(QStringLiteral("Review"), "weekBlock")) != nullptr; }));
    QQuickItem* lanes = test::findItem(grid, [](QQuickItem* candidate) { return candidate->objectName() == QLatin1String("allDayLanes"); });
    ASSERT_TRUE(lanes);
    const QPointF from = centreOf(block);
    // Only the height of this point is used below; the column comes from the block's own position
    // plus one day.
    const QPointF lane = globalOf(lanes, QPointF(0, lanes->height() / 2));
    // One column to the right, in the lanes.
    drag(from, QPointF(from.x() + dayWidth(), lane.y()));
    EXPECT_TRUE(spinUntil(
        [&] {
            const auto event = stored(QStringLiteral("review"));
            return event && event->isAllDay;
        },
        10000))
        << folderText().toStdString();
    const auto event = stored(QStringLiteral("review"));
    ASSERT_TRUE(event);
    // The date has to be taken in Berlin time. Midnight there on the 17th is 23:00 UTC on the
    // 16th, so reading it in UTC would give the day before.
    EXPECT_EQ(event->start.toTimeZone(berlin()).date(), QDate(2026, 12, 17));
    EXPECT_TRUE(folderText().contains(QLatin1String("DTSTART;VALUE=DATE:20261217"))) << folderText().toStdString();
}

TEST_F(GridDragX11, CtrlHeldWhileDraggingCopiesTheBlock)
{
    write(
        QStringLiteral("review.ics"), gridIcs(QStringLiteral("review"), QStringLiteral("Review"), gridBerlin(16, 10), gridBerlin(16, 11)));
    ASSERT_NO_FATAL_FAILURE(show());
    QQuickItem* block = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (block = item(QStringLiteral("Review"), "weekBlock")) != nullptr; }));
    const QPointF from = centreOf(block);
    // Ctrl goes down before the press and comes up after drag() has returned, so it is held at
    // pick-up, through every move and at the drop.
    ASSERT_TRUE(xdotool({ QStringLiteral("keydown"), QStringLiteral("ctrl") }));
    drag(from, from + QPointF(dayWidth(), 0));
    ASSERT_TRUE(xdotool({ QStringLiteral("keyup"), QStringLiteral("ctrl") }));
    // Counts by title, as the copy is a second event with the same name. Until it has been saved
    // there is one.
    EXPECT_TRUE(spinUntil([&] { return storedTitled(QStringLiteral("Review")).size() == 2; }, 10000)) << folderText().toStdString();
    EXPECT_TRUE(startsAt(QStringLiteral("review"), gridBerlin(16, 10), gridBerlin(16, 11))) << "the original stays";
    bool copyOnThursday = false;
    // The order of the two events is not relied on: it is enough that one of them stands on
    // Thursday from 10:00 to 11:00.
    for (const CalendarEvent& event : storedTitled(QStringLiteral("Review")))
        copyOnThursday = copyOnThursday || (event.start == gridBerlin(17, 10) && event.end == gridBerlin(17, 11));
    EXPECT_TRUE(copyOnThursday) << folderText().toStdString();
}

// Ends a drag in two ways with the button still down, then releases it. The release must neither
// drop the block nor resume the drag, so the folder's text has to stay the same to the letter.
TEST_F(GridDragX11, EscapeOrAnotherWindowMidDragChangesNothing)
{
    write(
        QStringLiteral("review.ics"), gridIcs(QStringLiteral("review"), QStringLiteral("Review"), gridBerlin(16, 10), gridBerlin(16, 11)));
    ASSERT_NO_FATAL_FAILURE(show());
    QQuickItem* block = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (block = item(QStringLiteral("Review"), "weekBlock")) != nullptr; }));
    const QString before = folderText();
    // The object behind the grid's `week` property reports whether a drag is running, which the
    // test could not tell from the store.
    QObject* week = grid->property("week").value<QObject*>();
    ASSERT_TRUE(week);

    // Escape while the button is still down.
    const QPointF from = centreOf(block);
    drag(from, from + QPointF(dayWidth(), hourHeight()), false);
    // Proves that a drag was really under way; without this, a press that missed the block would
    // pass as a cancelled drag.
    ASSERT_TRUE(week->property("dragging").toBool());
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    EXPECT_TRUE(spinUntil([&] { return !week->property("dragging").toBool(); }));
    ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
    // The release handled and the window at rest: no drag took up again.
    ASSERT_TRUE(settled());
    EXPECT_FALSE(week->property("dragging").toBool());
    EXPECT_EQ(folderText(), before) << "after Escape";

    // Another window becomes active while the button is down. The window at
    // rest, the block has glided back to its place.
    ASSERT_TRUE((block = item(QStringLiteral("Review"), "weekBlock")) != nullptr);
    EXPECT_LT(QLineF(centreOf(block), from).length(), 1) << "the block is back where it was";
    // Placed at x 1300, clear of the grid's window, which ends at 1060. It takes the activation
    // without covering the place where the button is later released.
    QWindow other;
    other.setGeometry(1300, 100, 200, 150);
    drag(from, from + QPointF(dayWidth(), hourHeight()), false);
    ASSERT_TRUE(week->property("dragging").toBool());
    other.show();
    other.requestActivate();
    EXPECT_TRUE(spinUntil([&] { return !window->isActive(); }));
    EXPECT_TRUE(spinUntil([&] { return !week->property("dragging").toBool(); }));
    ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
    // The release handled and the window at rest (another one is active): a drop would be under way.
    ASSERT_TRUE(settled(false));

    EXPECT_TRUE(startsAt(QStringLiteral("review"), gridBerlin(16, 10), gridBerlin(16, 11)));
    EXPECT_EQ(folderText(), before);
    EXPECT_FALSE(services->toasts().current().has_value()) << "nothing was saved, so nothing to undo";
}

// Five daily events run from Monday the 14th to Friday the 18th at 10:00. Dragging one of them
// must wait for an answer about the series, and the chosen answer must change that one day and
// leave the other four alone.
TEST_F(GridDragX11, ThisEventOnlyWritesAnOverrideOfTheDraggedOccurrence)
{
    write(QStringLiteral("sync.ics"),
        gridIcs(QStringLiteral("sync"), QStringLiteral("Sync"), gridBerlin(14, 10), gridBerlin(14, 11),
            QStringLiteral("RRULE:FREQ=DAILY;COUNT=5\n")));
    ASSERT_NO_FATAL_FAILURE(show());
    QQuickItem* block = nullptr;
    // The Wednesday occurrence, in the third column.
    ASSERT_TRUE(spinUntil([&] {
        // item() would not do here, as all five blocks have the same title. Columns count from
        // zero, so Wednesday starts at about two day widths, while Tuesday at one and Thursday at
        // three fall outside the limits.
        block = test::findItem(window->contentItem(), [&](QQuickItem* candidate) {
            return candidate->objectName() == QLatin1String("weekBlock") && candidate->isVisible()
                && candidate->property("look").toMap().value(QStringLiteral("title")).toString() == QLatin1String("Sync")
                && candidate->x() > 1.5 * dayWidth() && candidate->x() < 3 * dayWidth();
        });
        return block != nullptr;
    }));
    const QPointF from = centreOf(block);
    drag(from, from + QPointF(0, hourHeight()));
    QObject* week = grid->property("week").value<QObject*>();
    // The drop of a recurring event is held back until the dialog is answered, so nothing is in
    // the file at this point.
    ASSERT_TRUE(spinUntil([&] { return week->property("hasPendingReschedule").toBool(); }));

    QQuickItem* thisOnly = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        // Starts one level above the content item where there is one, so a dialog placed beside
        // the content is found too.
        QQuickItem* top = window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
        thisOnly = test::findItem(top, [](QQuickItem* candidate) {
            return candidate->isVisible() && candidate->objectName() == QLatin1String("dialogButton0")
                && candidate->property("text").toString() == QLatin1String("This Event Only");
        });
        // A button without a width has not been laid out yet, and its centre would be no place to
        // click.
        return thisOnly != nullptr && thisOnly->width() > 0;
    }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(pointerTo(centreOf(thisOnly)));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(xdotool({ QStringLiteral("click"), QStringLiteral("1") }));

    // RECURRENCE-ID marks a component that replaces one occurrence of a series, which sets this
    // answer apart from a change to the whole series.
    EXPECT_TRUE(spinUntil([&] { return folderText().contains(QLatin1String("RECURRENCE-ID")); }, 10000)) << folderText().toStdString();
    const QList<CalendarEvent> occurrences = storedTitled(QStringLiteral("Sync"));
    // Still five: the override takes the place of the Wednesday occurrence and does not add a
    // sixth.
    EXPECT_EQ(occurrences.size(), 5);
    int moved = 0;
    for (const CalendarEvent& occurrence : occurrences) {
        // One hour row down from 10:00 is 11:00 on the 16th. Every other occurrence must still
        // start at 10:00 Berlin time.
        if (occurrence.start == gridBerlin(16, 11))
            ++moved;
        else
            EXPECT_EQ(occurrence.start.toTimeZone(berlin()).time(), QTime(10, 0)) << occurrence.start.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(moved, 1);
}

// A month cell carries a day but no hour, so the drop changes the date and has to keep the time:
// 10:00–11:00 on the 16th becomes 10:00–11:00 on the 18th.
TEST_F(GridDragX11, MovingAMonthChipToAnotherDayRewritesIt)
{
    write(
        QStringLiteral("review.ics"), gridIcs(QStringLiteral("review"), QStringLiteral("Review"), gridBerlin(16, 10), gridBerlin(16, 11)));
    ASSERT_NO_FATAL_FAILURE(show(true));
    QQuickItem* chip = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (chip = item(QStringLiteral("Review"), "monthChip")) != nullptr; }));
    // Two days on, in the same week row: the 18th.
    QQuickItem* target = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        // The grid also shows days of the neighbouring months, so a day number by itself may not
        // be unique. `inMonth` leaves just the cells of the month on show.
        target = test::findItem(window->contentItem(), [](QQuickItem* candidate) {
            return candidate->objectName().startsWith(QLatin1String("monthCell")) && candidate->property("dayNumber").toInt() == 18
                && candidate->property("inMonth").toBool();
        });
        return target != nullptr;
    }));
    drag(centreOf(chip), centreOf(target));
    EXPECT_TRUE(spinUntil([&] { return startsAt(QStringLiteral("review"), gridBerlin(18, 10), gridBerlin(18, 11)); }, 10000))
        << folderText().toStdString();
}

// The month's counterpart of the week's cancelled drags. Here the running drag is seen in the
// grid's `dragPayload`, which is filled while a chip is carried and empty otherwise.
TEST_F(GridDragX11, AMonthChipDragEndedByEscapeOrAnotherWindowChangesNothing)
{
    write(
        QStringLiteral("review.ics"), gridIcs(QStringLiteral("review"), QStringLiteral("Review"), gridBerlin(16, 10), gridBerlin(16, 11)));
    ASSERT_NO_FATAL_FAILURE(show(true));
    const QString before = folderText();
    QQuickItem* target = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        target = test::findItem(window->contentItem(), [](QQuickItem* candidate) {
            return candidate->objectName().startsWith(QLatin1String("monthCell")) && candidate->property("dayNumber").toInt() == 18
                && candidate->property("inMonth").toBool();
        });
        return target != nullptr;
    }));
    const auto carrying = [&] { return !grid->property("dragPayload").toString().isEmpty(); };

    QQuickItem* chip = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (chip = item(QStringLiteral("Review"), "monthChip")) != nullptr; }));
    drag(centreOf(chip), centreOf(target), false);
    // The pointer is over the 18th with the button down, so a release at this moment would be a
    // real move. That gives the cancelling below something to prevent.
    ASSERT_TRUE(carrying());
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    EXPECT_TRUE(spinUntil([&] { return !carrying(); }));
    ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
    // The release handled and the window at rest: a write would be under way.
    ASSERT_TRUE(settled());
    EXPECT_EQ(folderText(), before) << "after Escape";

    // The chip is looked up anew for the second drag, because the first one may have left another
    // delegate in its place.
    ASSERT_TRUE(spinUntil([&] { return (chip = item(QStringLiteral("Review"), "monthChip")) != nullptr; }));
    QWindow other;
    other.setGeometry(1300, 100, 200, 150);
    drag(centreOf(chip), centreOf(target), false);
    ASSERT_TRUE(carrying());
    other.show();
    // Taking the activation away must end the drag by itself, before the button is released.
    other.requestActivate();
    EXPECT_TRUE(spinUntil([&] { return !carrying(); }));
    ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
    // The release handled and the window at rest (another one is active): a write would be under way.
    ASSERT_TRUE(settled(false));
    EXPECT_EQ(folderText(), before) << "after another window";
    EXPECT_TRUE(startsAt(QStringLiteral("review"), gridBerlin(16, 10), gridBerlin(16, 11)));
}

// One all-day event makes the band start at a single row. Three drags follow, each depending on
// the height the one before left behind: to the upper limit, to the lower limit, and to a value in
// between.
TEST_F(GridDragX11, TheAllDayBandHandleStoresWholeRowsBetweenOneAndFive)
{
    write(QStringLiteral("trip.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:trip\nDTSTAMP:20240101T000000Z\nDTSTART;VALUE=DATE:20261216\nDTEND;VALUE=DATE:20261217\n"
                       "SUMMARY:Trip\nEND:VEVENT\n"));
    ASSERT_NO_FATAL_FAILURE(show());
    const auto named = [&](const char* name) {
        return test::findItem(grid, [&](QQuickItem* candidate) { return candidate->objectName() == QLatin1String(name); });
    };
    ASSERT_TRUE(spinUntil([&] { return named("allDayBar") != nullptr; }));
    QQuickItem* band = named("allDayBand");
    QQuickItem* handle = named("allDayResizeHandle");
    ASSERT_TRUE(band && handle);
    // Measured rather than assumed, and used below both as the lower limit and to work out the
    // height of a row.
    const double oneRow = band->height();
    // Reads 0 while nothing is stored, a value outside the one to five rows the band allows.
    const auto storedRows = [&] { return defaults->doubleValue(QStringLiteral("calendar.weekAllDayRows")).valueOr(0); };

    // Far down: the band stops at five rows and keeps them.
    const QPointF grip = centreOf(handle);
    drag(grip, grip + QPointF(0, 400));
    EXPECT_TRUE(spinUntil([&] { return storedRows() == 5; })) << storedRows();
    EXPECT_TRUE(spinUntil([&] { return band->height() > 3 * oneRow; })) << band->height() << " from " << oneRow;
    // Settled (the band glides to its rows after the release).
    double fiveRows = 0;
    ASSERT_TRUE(settled());
    // Has to be read at rest, since the next two drags are calculated from it and a height taken
    // in mid-glide would be too small.
    fiveRows = band->height();

    // Far up, past the band's top: one row, not the rows it had.
    const QPointF lowered = centreOf(handle);
    // The difference brings the handle to one row, and 60 pixels more take it past the limit. With
    // heights of 30 and 130, the way up would be 160 pixels.
    drag(lowered, lowered - QPointF(0, fiveRows - oneRow + 60));
    EXPECT_TRUE(spinUntil([&] { return storedRows() == 1; })) << storedRows();
    EXPECT_TRUE(spinUntil([&] { return band->height() < fiveRows && std::abs(band->height() - oneRow) < 1; }))
        << band->height() << " for one row " << oneRow;

    // From one row, two rows down: three.
    const double pitch = (fiveRows - oneRow) / 4;
    const QPointF raised = centreOf(handle);
    drag(raised, raised + QPointF(0, 2 * pitch));
    EXPECT_TRUE(spinUntil([&] { return storedRows() == 3; })) << storedRows();
}

// The help text must appear when the pointer rests on the handle and go away as soon as the handle
// is dragged.
TEST_F(GridDragX11, HoveringTheAllDayBandsEdgeShowsItsHelp)
{
    write(QStringLiteral("trip.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:trip\nDTSTAMP:20240101T000000Z\nDTSTART;VALUE=DATE:20261216\nDTEND;VALUE=DATE:20261217\n"
                       "SUMMARY:Trip\nEND:VEVENT\n"));
    ASSERT_NO_FATAL_FAILURE(show());
    QQuickItem* handle = test::findItemNamed(grid, QStringLiteral("allDayResizeHandle"));
    ASSERT_TRUE(handle);
    // Looks for the text anywhere in the window. The comparison is exact, down to the dash in the
    // range, so a changed wording has to be changed here too.
    const auto helpShown = [&] {
        return test::findItem(window->contentItem(), [](QQuickItem* candidate) {
            return candidate->isVisible() && candidate->property("text").toString() == QStringLiteral("Drag to resize All Day (1–5 rows)");
        }) != nullptr;
    };
    EXPECT_FALSE(helpShown());
    // Puts the pointer beside the handle first, wherever the last test left it, so that the next
    // move really enters the handle.
    ASSERT_TRUE(pointerTo(centreOf(handle) - QPointF(0, 40)));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(pointerTo(centreOf(handle)));
    EXPECT_TRUE(spinUntil(helpShown, 3000));
    // Not while dragging.
    ASSERT_TRUE(xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") }));
    ASSERT_TRUE(pointerTo(centreOf(handle) + QPointF(0, 10)));
    ASSERT_TRUE(settled());
    // The centre is worked out again for this move, as the handle travels with the drag. The 20
    // pixels are counted from where it is now.
    ASSERT_TRUE(pointerTo(centreOf(handle) + QPointF(0, 20)));
    EXPECT_TRUE(spinUntil([&] { return !helpShown(); }, 3000));
    ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
}

TEST_F(GridDragX11, OnTheSpringChangeDayBlocksDragsAndDoubleClicksFollowTheHourLabels)
{
    // Sunday 28 March 2027 in Berlin skips 02:00–03:00: every time still
    // stands at its hour label, a drag lands at the label it is dropped on
    // and a double-click at 15:00 makes an event at 15:00.
    const QTimeZone zone("Europe/Berlin");
    // Berlin wall-clock times on the day itself, with the offset changing in between: at(1) is
    // 00:00 UTC and at(4) is 02:00 UTC. Three rows on the grid are therefore two hours of real
    // time, and adding hours to a UTC value would miss the label.
    const auto at = [&](int hour, int minute = 0) { return QDateTime(QDate(2027, 3, 28), QTime(hour, minute), zone).toUTC(); };
    write(QStringLiteral("late.ics"), gridIcs(QStringLiteral("late"), QStringLiteral("Late"), at(11), at(11, 30)));
    write(QStringLiteral("night.ics"), gridIcs(QStringLiteral("night"), QStringLiteral("Night"), at(1), at(1, 30)));
    // stored() looks at two weeks of December 2026, so this test needs a search of its own, seven
    // days either way of the 28th.
    const auto storedAt = [&](const QString& title) -> std::optional<CalendarEvent> {
        for (const CalendarEvent& event : awaitTask(actor->events(at(0).addDays(-7), at(0).addDays(7), std::nullopt)))
            if (event.title == title)
                return event;
        return std::nullopt;
    };
    // Friday the 26th lies in the same Monday-to-Sunday week as the change, so the week shown
    // includes the 28th.
    ASSERT_NO_FATAL_FAILURE(show(false, QDateTime(QDate(2027, 3, 26), QTime(10, 0), zone).toUTC()));
    QQuickItem* late = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (late = item(QStringLiteral("Late"), "weekBlock")) != nullptr; }));
    QQuickItem* columns = findItemNamed(window->contentItem(), QStringLiteral("weekColumns"));
    ASSERT_TRUE(columns);
    // "11:00–11:30" in the 11 AM row, not the 10 AM one.
    EXPECT_NEAR(late->mapToItem(columns, QPointF(0, 0)).y(), 11 * hourHeight(), 1.0);

    // The 01:00 block dragged three rows down lands at the 4 AM label.
    QQuickItem* timeline = findItemNamed(window->contentItem(), QStringLiteral("weekTimeline"));
    ASSERT_TRUE(timeline);
    // Scrolls to midnight so that the 01:00 block and the 4 AM row are in view and can be reached
    // by the pointer.
    timeline->setProperty("contentY", 0);
    ASSERT_TRUE(settled());
    // Looked up after the scrolling has settled, so the centre taken from it is its place on the
    // screen now.
    QQuickItem* night = item(QStringLiteral("Night"), "weekBlock");
    ASSERT_TRUE(night);
    const QPointF from = centreOf(night);
    drag(from, from + QPointF(0, 3 * hourHeight()));
    EXPECT_TRUE(spinUntil(
        [&] {
            const auto moved = storedAt(QStringLiteral("Night"));
            return moved && moved->start == at(4) && moved->end == at(4, 30);
        },
        10000))
        << folderText().toStdString();

    // Sunday is the seventh column of a week from Monday.
    timeline->setProperty("contentY", 12 * hourHeight());
    ASSERT_TRUE(settled());
    // 6.5 day widths is the middle of the seventh column. 15.05 hours is three minutes below the
    // 15:00 line, safely inside that row, and the expected start is still 15:00 sharp. The columns
    // scroll with the timeline, so the mapping must follow the scrolling.
    const QPointF cell = window->mapToGlobal(columns->mapToScene(QPointF(6.5 * dayWidth(), 15.05 * hourHeight())));
    ASSERT_TRUE(pointerTo(cell));
    ASSERT_TRUE(settled());
    // Two clicks 80 milliseconds apart, close enough together to count as a double-click.
    ASSERT_TRUE(xdotool({ QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
        QStringLiteral("80"), QStringLiteral("1") }));
    ASSERT_TRUE(spinUntil([&] { return navigation->sheet().has_value(); }));
    // Null if some other sheet has opened, which the next assertion catches before the prefill is
    // read.
    const auto* request = std::get_if<SheetRequest::NewEvent>(&navigation->sheet()->value);
    ASSERT_TRUE(request && request->prefill);
    EXPECT_EQ(request->prefill->start, at(15));
    // Saved as the editor saves it, the file says 15:00.
    EventDraft draft = *request->prefill;
    draft.title = QStringLiteral("Tea");
    ASSERT_TRUE(awaitTask(services->perform(Action::createEvent(draft))));
    EXPECT_TRUE(spinUntil([&] { return folderText().contains(QStringLiteral("SUMMARY:Tea")); }, 10000));
    const auto tea = storedAt(QStringLiteral("Tea"));
    ASSERT_TRUE(tea);
    EXPECT_EQ(tea->start, at(15));
    // Accepts either way of writing the same instant: in UTC, 15:00 summer time is
    // 20270328T130000Z, or as the local time.
    EXPECT_TRUE(folderText().contains(gridStamp(at(15))) || folderText().contains(QStringLiteral("20270328T150000")))
        << folderText().toStdString();
}

namespace {

// What one frame of the calendar page showed in its content slot.
struct SwitchFrame {
    QString view; // "week", "month", "agenda" or "" (none yet)
    // Stays invalid unless the frame shows an agenda that already has a row.
    QDateTime agendaFirstDay;
    // Counts visible chips, and is filled in for month frames alone.
    int monthChips = 0;
};

// The whole page over the store, switched between views by the keys.
class ViewSwitchX11 : public GridDragX11
{
protected:
    // Unlike show(), this loads the page's root view, which holds all three views and reacts to
    // the keys that switch them.
    void showPage()
    {
        makePage(gridBerlin(16, 10), CalendarModel::ViewMode::week);

        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        static_cast<void>(Theme::instance());
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport Vantle.Calendar\nWindow {\n  x: 60; y: 40; width: 1000; height: 760; visible: true\n"
                          "  property alias page: calendarRoot.page\n"
                          "  CalendarRootView { id: calendarRoot; anchors.fill: parent; page: null }\n}\n",
            QUrl());
        // Handed over as an initial property, so it is in place before the view is completed and
        // the view never runs on a page of its own.
        root.reset(component.createWithInitialProperties({ { QStringLiteral("page"), QVariant::fromValue(page.get()) } }));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        window->requestActivate();
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
        ASSERT_TRUE(spinUntil([&] { return page->model()->hasLoaded() && !page->model()->events().isEmpty(); }, 10000));
        ASSERT_TRUE(settled());
        content = test::findItemNamed(window->contentItem(), QStringLiteral("calendarContent"));
        ASSERT_TRUE(content);
    }

    // Read while the render thread synchronizes (the main thread waits),
    // so it is what that frame puts on screen.
    SwitchFrame frame() const
    {
        // Each view is recognised by an item found inside the content slot. The first match
        // decides, in the order agenda, month, week; with no slot or no known item the view stays
        // empty.
        SwitchFrame seen;
        QQuickItem* slot = test::findItemNamed(window->contentItem(), QStringLiteral("calendarContentSlot"));
        if (!slot)
            return seen;
        if (test::findItemNamed(slot, QStringLiteral("agendaList"))) {
            seen.view = QStringLiteral("agenda");
            KeyedListModel* rows = page->agendaRows();
            // The first row carries the first day listed. With no rows yet there is nothing to
            // read.
            if (rows->rowCount() > 0)
                seen.agendaFirstDay = rows->data(rows->index(0), rows->role("day")).toDateTime();
        } else if (test::findItemNamed(slot, QStringLiteral("monthGrid"))) {
            seen.view = QStringLiteral("month");
            // Calls itself for every child, since the chips sit at some depth below the slot. A
            // std::function is needed for a lambda to name itself.
            std::function<void(QQuickItem*)> count = [&](QQuickItem* item) {
                if (item->objectName() == QLatin1String("monthChip") && item->isVisible())
                    ++seen.monthChips;
                for (QQuickItem* child : item->childItems())
                    count(child);
            };
            count(slot);
        } else if (test::findItemNamed(slot, QStringLiteral("weekHeader"))) {
            seen.view = QStringLiteral("week");
        }
        return seen;
    }

    // Presses `key` on the page and records every frame until `view` shows and all is still.
    QList<SwitchFrame> switchTo(const QString& key, const QString& view)
    {
        QList<SwitchFrame> frames;
        // Frames are added on the thread that renders and read on the main thread. The main thread
        // holds the lock just for short reads, never while it processes events, so the two cannot
        // block each other for good.
        QMutex lock;
        const QMetaObject::Connection recording = QObject::connect(
            window, &QQuickWindow::afterSynchronizing, window,
            [&] {
                const SwitchFrame seen = frame();
                const QMutexLocker locked(&lock);
                frames.append(seen);
            },
            Qt::DirectConnection);
        // The page's content must have the focus, or the key would go to some other item.
        content->forceActiveFocus();
        EXPECT_TRUE(xdotool({ QStringLiteral("key"), key }));
        EXPECT_TRUE(spinUntil(
            [&] {
                const QMutexLocker locked(&lock);
                return !frames.isEmpty() && frames.last().view == view;
            },
            10000))
            << view.toStdString();
        // Recording goes on until the window is at rest, so frames after the first one of the new
        // view are checked as well.
        EXPECT_TRUE(settled());
        // The lambda refers to `frames` and `lock` of this call, so it has to be disconnected
        // before they go out of scope.
        QObject::disconnect(recording);
        const QMutexLocker locked(&lock);
        return frames;
    }

    QQuickItem* content = nullptr;
};

} // namespace

// Week → agenda → month: no frame shows a view with another view's dates.
// The agenda starts at the focused day from its first frame; the month grid
// shows every day's event from its first frame.
TEST_F(ViewSwitchX11, TheFirstFrameOfASwitchedViewShowsItsOwnDatesWhole)
{
    // One event a day from the month grid's first day to past its last.
    const QDateTime first = gridBerlin(16, 12).addDays(-18); // Mon Nov 28
    // Day 0 is 28 November and day 45 is 12 January, so the events reach past the grid on both
    // sides: 30 November is day 2 and 10 January is day 43. A cell without a chip therefore means
    // missing data, not a day without events.
    for (int day = 0; day < 46; ++day) {
        const QDateTime start = first.addDays(day);
        write(QStringLiteral("day%1.ics").arg(day),
            gridIcs(QStringLiteral("day%1").arg(day), QStringLiteral("Day %1").arg(day), start, start.addSecs(3600)));
    }
    ASSERT_NO_FATAL_FAILURE(showPage());

    const QList<SwitchFrame> toAgenda = switchTo(QStringLiteral("3"), QStringLiteral("agenda"));
    const QDateTime focusedDay = gridBerlin(16, 0);
    // Frames of the old view are allowed, as some may be drawn before the key takes effect. A
    // frame with no view at all fails.
    for (const SwitchFrame& f : toAgenda) {
        EXPECT_TRUE(f.view == QLatin1String("week") || f.view == QLatin1String("agenda")) << f.view.toStdString();
        if (f.view == QLatin1String("agenda")) {
            EXPECT_GE(f.agendaFirstDay, focusedDay) << "an agenda frame from " << f.agendaFirstDay.toString().toStdString();
        }
    }

    // The grid of December 2026 (Mon Nov 30 to Sun Jan 10): 42 days, one chip each.
    const QList<SwitchFrame> toMonth = switchTo(QStringLiteral("2"), QStringLiteral("month"));
    // Since every recorded month frame is checked, a grid that fills up over several frames fails
    // on the first incomplete one, even if it ends with all 42 chips.
    for (const SwitchFrame& f : toMonth) {
        EXPECT_TRUE(f.view == QLatin1String("agenda") || f.view == QLatin1String("month")) << f.view.toStdString();
        if (f.view == QLatin1String("month")) {
            EXPECT_EQ(f.monthChips, 42) << "a month frame with " << f.monthChips << " chips";
        }
    }
}

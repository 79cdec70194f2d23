// The editor sheet under a real X server over a real event store in a
// temporary folder and the live executor: keys and the pointer arrive
// through XTEST as a user's do, and every save rewrites .ics files.
#include "../Providers/EventStoreFixture.h"
#include "../Providers/LiveCalendarServices.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimeZone>

// The strip's tests beside this file import the other modules' plugins.
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

// The main window's part in it: the sheet shows while the navigation has a
// request, Escape asks the navigation to drop it.
const char* const kSheetWindow = R"(
import QtQuick
import Vantle.Design
import Vantle.Services
import Vantle.EventEditor

Window {
    x: 20; y: 20; width: 1240; height: 900; visible: true

    readonly property bool open: Navigation.hasSheet
    readonly property Item sheet: host.sheet

    function present() {
        host.present(sheetComponent, {});
    }
    onOpenChanged: if (!open) host.dismiss()

    SheetHost {
        id: host
        onDismissRequested: Navigation.clearSheet()
    }
    Component {
        id: sheetComponent
        EventEditorSheet {}
    }
}
)";

// Takes a December 2026 wall-clock time in Berlin and returns it in UTC. Berlin is an hour ahead
// in winter, so sheetBerlin(16, 10) is 09:00 UTC on the 16th.
QDateTime sheetBerlin(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

// SetUp prepares the store, the clock and the singletons but no window. A test may therefore write
// .ics files or move the clock first, then call open(), which builds the engine and the window and
// fills `window` and `editor`. The input helpers and named() depend on those pointers, so they are
// valid only after open() has succeeded.
class EventEditorSheetX11 : public EventStoreFixture
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        // Parks the pointer below the window, which asks for y 20 and a height of 900, so that
        // nothing is hovered when it appears.
        ASSERT_TRUE(pointerTo(QPointF(5, 1000)));
        grantBoth();
        home = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event);
        // Ten in the morning in Berlin on the 16th. The tests that expect a new event from 10:00
        // to 11:00 take those hours from here.
        clock = std::make_shared<FixedClock>(sheetBerlin(16, 10));
        // The same clock object goes to the pinned default, the services and the navigation, so a
        // later clock->set() moves them together.
        pinnedClock.emplace(clock);
        live = std::make_unique<LiveCalendarServices>(*actor, xdg.root(), clock);
        // The singletons are given raw pointers. `live` and `navigation` keep the ownership and
        // must stay alive until TearDown has installed null in their place.
        ServicesSingleton::install(live->services.get());
        navigation = std::make_unique<NavigationModel>([c = clock] { return c->now(); });
        NavigationSingleton::install(navigation.get());
    }

    void TearDown() override
    {
        // Keys and buttons are held by the X server, not by the window. A test that stops halfway
        // through a chord or a drag would otherwise leave them pressed for the next one.
        xdotool({ QStringLiteral("keyup"), QStringLiteral("ctrl") });
        xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
        // Order matters: the QML objects go before their engine, and both go before the services
        // and the navigation that their bindings read. The singletons are emptied before the
        // objects behind them are destroyed.
        root.reset();
        engine.reset();
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        navigation.reset();
        live.reset();
        pinnedClock.reset();
    }

    // Shows the sheet for `request` and waits for its model's load.
    void open(const SheetRequest& request)
    {
        // Set before the window exists, so `open` is already true when the QML loads. The QML
        // handler reacts just to the request going away, which is why present() is invoked by hand
        // further down.
        navigation->setSheet(request);
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        static_cast<void>(Theme::instance());
        QQmlComponent component(engine.get());
        component.setData(kSheetWindow, QUrl());
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        window->requestActivate();
        // XTEST keys go to whichever window has the focus, so typing before this one is active
        // would be lost or land elsewhere.
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
        QMetaObject::invokeMethod(root.get(), "present");
        ASSERT_TRUE(spinUntil([&] { return sheet() != nullptr; }));
        // Borrowed from the sheet: it dangles once `root` is reset, and the next open() fetches it
        // afresh.
        editor = sheet()->property("editor").value<QObject*>();
        ASSERT_TRUE(editor);
        // A filled calendar list is the sign that the model's load is through. It says nothing
        // about an event to edit; tests that open one also wait for hasOriginalEvent.
        ASSERT_TRUE(spinUntil([&] { return !editor->property("calendars").toList().isEmpty(); }, 10000));
        ASSERT_TRUE(waitUntilSettled(window));
    }

    [[nodiscard]] QQuickItem* sheet() const { return root->property("sheet").value<QQuickItem*>(); }
    // Searches the window anew at each call, so an item made later, such as a popover's content,
    // is found once it exists. Callers have to expect null before that.
    [[nodiscard]] QQuickItem* named(const char* name) const { return findItemNamed(window->contentItem(), QString::fromLatin1(name)); }
    [[nodiscard]] QPointF centreOf(QQuickItem* item) const
    {
        // xdotool places the pointer in screen coordinates, so the centre goes from the item to
        // the scene and from there to the screen.
        return window->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }
    // Each input given once the window is at rest, and taken before the step returns.
    bool click(QQuickItem* item)
    {
        // A null item ends the chain with false, so a test can pass named() straight in and fail
        // on its assertion rather than crash. The centre is computed after the window has settled,
        // as an item still in motion would be missed.
        return item && waitUntilSettled(window) && pointerTo(centreOf(item)) && xdotool({ QStringLiteral("click"), QStringLiteral("1") })
            && inputDelivered();
    }
    bool key(const char* keys)
    {
        return waitUntilSettled(window) && xdotool({ QStringLiteral("key"), QString::fromLatin1(keys) }) && inputDelivered();
    }
    bool type(const char* text)
    {
        // The delay is 20 milliseconds between keystrokes.
        return waitUntilSettled(window)
            && xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QString::fromUtf8(text) })
            && inputDelivered();
    }

    // Joins the .ics files of the home calendar in name order, read from the disk, so a match
    // proves that the save reached a file. A file that cannot be opened is skipped, and an empty
    // folder gives an empty string.
    QString folderText() const
    {
        QString text;
        const QDir folder(calendars.folderOf(home.id, false));
        for (const QString& name : folder.entryList({ QStringLiteral("*.ics") }, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }
    // Covers two weeks, from the start of the 14th to the start of the 28th in Berlin time. A
    // weekly event can therefore appear twice.
    QList<CalendarEvent> storedWeek() const { return awaitTask(actor->events(sheetBerlin(14, 0), sheetBerlin(28, 0), std::nullopt)); }

    CalendarSummary home;
    std::shared_ptr<FixedClock> clock;
    std::optional<PinnedDefaultClock> pinnedClock;
    std::unique_ptr<LiveCalendarServices> live;
    std::unique_ptr<NavigationModel> navigation;
    // Declared before `root`, so that member destruction, which runs in reverse, also takes the
    // QML objects down ahead of their engine.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QObject* editor = nullptr;
};

} // namespace

TEST_F(EventEditorSheetX11, ATitleAndCtrlReturnWriteAnEvent)
{
    ASSERT_NO_FATAL_FAILURE(open(SheetRequest::newEvent()));
    // A new event starts in its title.
    ASSERT_TRUE(type("Planning"));
    ASSERT_EQ(editor->property("title").toString(), QStringLiteral("Planning"));
    ASSERT_TRUE(key("ctrl+Return"));
    // The save runs on the live executor, so both the file and the closing of the sheet are waited
    // for, not read at once.
    EXPECT_TRUE(spinUntil([&] { return folderText().contains(QStringLiteral("SUMMARY:Planning")); }, 10000)) << folderText().toStdString();
    EXPECT_TRUE(spinUntil([&] { return !navigation->sheet(); }, 5000)) << "the sheet closes after the save";
    const QList<CalendarEvent> week = storedWeek();
    ASSERT_EQ(week.size(), 1);
    // The start is the fixed clock's 10:00, and the default length is one hour.
    EXPECT_EQ(week.first().start, sheetBerlin(16, 10));
    EXPECT_EQ(week.first().end, sheetBerlin(16, 11));
}

TEST_F(EventEditorSheetX11, EscapeClosesTheDatePopoverFirstThenTheSheet)
{
    ASSERT_NO_FATAL_FAILURE(open(SheetRequest::newEvent()));
    ASSERT_TRUE(click(named("dateButton")));
    QQuickItem* popover = named("datePopover");
    ASSERT_TRUE(popover);
    ASSERT_TRUE(spinUntil([&] { return popover->property("opened").toBool(); }));
    ASSERT_TRUE(key("Escape"));
    EXPECT_TRUE(spinUntil([&] { return !popover->property("opened").toBool(); }));
    EXPECT_TRUE(navigation->sheet()) << "the first Escape is the popover's";
    // The model's flag has to follow the popover. Left at true, it would disagree with what is on
    // screen.
    EXPECT_FALSE(editor->property("showDatePopover").toBool());
    ASSERT_TRUE(key("Escape"));
    EXPECT_TRUE(spinUntil([&] { return !navigation->sheet(); }));
    EXPECT_TRUE(storedWeek().isEmpty()) << "nothing is saved";
}

TEST_F(EventEditorSheetX11, DraggingTheBlockMovesTheTimes)
{
    ASSERT_NO_FATAL_FAILURE(open(SheetRequest::newEvent()));
    QQuickItem* block = named("timelineBlock");
    ASSERT_TRUE(block);
    // The block of a one-hour event is an hour wide.
    const QPointF from = centreOf(block);
    // Measured before the press, together with the starting point, since the block moves during
    // the drag.
    const double hour = block->width();
    // Each move handled before the next is sent, so none is merged with the next.
    ASSERT_TRUE(pointerTo(from) && inputDelivered());
    ASSERT_TRUE(xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") }));
    for (int step = 1; step <= 8; ++step)
        ASSERT_TRUE(pointerTo(from + QPointF(hour * step / 8, 0)) && inputDelivered());
    // The eight moves are an eighth of an hour each, 7.5 minutes, and add up to exactly one hour.
    // 10:00 to 11:00 thus becomes 11:00 to 12:00.
    ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }) && inputDelivered());
    EXPECT_EQ(editor->property("start").toDateTime(), sheetBerlin(16, 11));
    EXPECT_EQ(editor->property("end").toDateTime(), sheetBerlin(16, 12));
    EXPECT_TRUE(editor->property("userEditedDate").toBool());
}

TEST_F(EventEditorSheetX11, ThisEventOnlyWritesAnOverride)
{
    calendars.writeIcs(home.id, false, QStringLiteral("weekly.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:weekly\nDTSTAMP:20240101T000000Z\nDTSTART:20261209T090000Z\nDTEND:20261209T100000Z\n"
                       "SUMMARY:Sync\nRRULE:FREQ=WEEKLY;BYDAY=WE\nEND:VEVENT\n"));
    calendars.notice();
    const QList<CalendarEvent> week = storedWeek();
    // The series runs on Wednesdays from 9 December. The 9th lies before the queried range, which
    // leaves the 16th and the 23rd.
    ASSERT_EQ(week.size(), 2);
    // The second occurrence is edited, so that the first can show below that the rest of the
    // series kept its title.
    ASSERT_NO_FATAL_FAILURE(open(SheetRequest::editEvent(week.at(1).id)));
    ASSERT_TRUE(spinUntil([&] { return editor->property("hasOriginalEvent").toBool(); }));
    ASSERT_TRUE(click(named("titleInput")));
    // Selects the old title so that typing replaces it; otherwise the new text would be added to
    // "Sync".
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(type("Retro"));
    ASSERT_TRUE(key("ctrl+Return"));
    // Saving a change to a repeating event does not write at once: the sheet first asks which
    // occurrences are meant.
    EXPECT_TRUE(spinUntil([&] { return editor->property("showsSpanChoice").toBool(); }));
    QQuickItem* thisOnly = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        // The object name gives just the button's position, so its text and visibility are checked
        // as well before it is clicked.
        thisOnly = findItem(window->contentItem(), [](QQuickItem* item) {
            return item->objectName() == QLatin1String("dialogButton0") && item->isVisible()
                && item->property("text").toString() == QLatin1String("This Event Only");
        });
        return thisOnly != nullptr;
    }));
    ASSERT_TRUE(click(thisOnly));
    // In iCalendar, RECURRENCE-ID marks a component that replaces one occurrence of a series. The
    // rule must still be in the file beside it, which the check on RRULE covers.
    EXPECT_TRUE(spinUntil([&] { return folderText().contains(QStringLiteral("RECURRENCE-ID")); }, 10000)) << folderText().toStdString();
    EXPECT_TRUE(folderText().contains(QStringLiteral("SUMMARY:Retro"))) << folderText().toStdString();
    EXPECT_TRUE(folderText().contains(QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=WE"))) << folderText().toStdString();
    const QList<CalendarEvent> after = storedWeek();
    // Still two: the override takes the place of its occurrence and does not add a third event.
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after.at(0).title, QStringLiteral("Sync"));
    EXPECT_EQ(after.at(1).title, QStringLiteral("Retro"));
}

TEST_F(EventEditorSheetX11, TheAlertPopoverPicksOneHourBefore)
{
    ASSERT_NO_FATAL_FAILURE(open(SheetRequest::newEvent()));
    ASSERT_TRUE(click(named("alertButton")));
    QQuickItem* popover = named("alertPopover");
    ASSERT_TRUE(popover);
    ASSERT_TRUE(spinUntil([&] { return popover->property("opened").toBool(); }));
    QQuickItem* preset = nullptr;
    // The preset may not exist yet when the popover reports itself open, so the lookup is repeated
    // until it gives an item.
    ASSERT_TRUE(spinUntil([&] { return (preset = named("alertPreset5")) != nullptr; }));
    ASSERT_TRUE(click(preset));
    EXPECT_TRUE(spinUntil([&] { return !popover->property("opened").toBool(); })) << "a pick closes the popover";
    EXPECT_EQ(editor->property("alertTitle").toString(), QStringLiteral("1 hour before"));
    ASSERT_TRUE(type("Dentist"));
    ASSERT_TRUE(key("ctrl+Return"));
    // The iCalendar form of an alarm one hour before the start: a negative duration of PT1H.
    EXPECT_TRUE(spinUntil([&] { return folderText().contains(QStringLiteral("TRIGGER:-PT1H")); }, 10000)) << folderText().toStdString();
}

TEST_F(EventEditorSheetX11, EscapeInTheZoneSearchClosesOnlyThePopover)
{
    ASSERT_NO_FATAL_FAILURE(open(SheetRequest::newEvent()));
    // Set on the model directly, as the way to the further options is not under test. The button
    // is then waited for, because it has to be visible before it can be clicked.
    editor->setProperty("showsMoreOptions", true);
    QQuickItem* button = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (button = named("timeZoneButton")) != nullptr && button->isVisible(); }));
    ASSERT_TRUE(click(button));
    QQuickItem* popover = named("timeZonePopover");
    ASSERT_TRUE(popover);
    ASSERT_TRUE(spinUntil([&] { return popover->property("opened").toBool(); }));
    // An open popover does not yet mean a focused search field, and letters typed too early would
    // go to whatever held the focus before.
    ASSERT_TRUE(spinUntil([&] { return named("timeZoneSearch") && named("timeZoneSearch")->hasActiveFocus(); }));
    ASSERT_TRUE(type("tokyo"));
    EXPECT_TRUE(spinUntil([&] { return editor->property("timeZoneQuery").toString() == QLatin1String("tokyo"); }));
    ASSERT_TRUE(key("Escape"));
    EXPECT_TRUE(spinUntil([&] { return !popover->property("opened").toBool(); }));
    EXPECT_FALSE(editor->property("showTimeZonePopover").toBool());
    EXPECT_TRUE(navigation->sheet()) << "the sheet stays";
    // Opened again, the search starts empty.
    ASSERT_TRUE(click(button));
    ASSERT_TRUE(spinUntil([&] { return popover->property("opened").toBool(); }));
    EXPECT_EQ(editor->property("timeZoneQuery").toString(), QString());
}

TEST_F(EventEditorSheetX11, TimesAreTypedAndShownInTheChosenZone)
{
    // Local time here is UTC; the event is pinned to New York and 9:00 AM
    // is typed: the file says 09:00 New York, and the event reopens at 9:00 AM.
    clock->set(QDateTime(QDate(2026, 12, 16), QTime(14, 0, 27), Qt::UTC));
    ASSERT_NO_FATAL_FAILURE(open(SheetRequest::newEvent()));
    ASSERT_TRUE(type("Standup"));
    editor->setProperty("showsMoreOptions", true);
    QQuickItem* zoneButton = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (zoneButton = named("timeZoneButton")) != nullptr && zoneButton->isVisible(); }));
    ASSERT_TRUE(click(zoneButton));
    ASSERT_TRUE(spinUntil([&] { return named("timeZoneSearch") && named("timeZoneSearch")->hasActiveFocus(); }));
    // The search finds what the list shows.
    ASSERT_TRUE(type("New York"));
    QQuickItem* option = nullptr;
    // The option is named after the zone's identifier, which has an underscore, while the query
    // was typed with a space. A search over bare identifiers would not find it.
    ASSERT_TRUE(spinUntil([&] { return (option = named("timeZoneOption_America/New_York")) != nullptr && option->isVisible(); }));
    ASSERT_TRUE(click(option));
    ASSERT_TRUE(spinUntil([&] { return editor->property("shownTimeZone").toString() == QLatin1String("America/New_York"); }));
    // The offset is the winter one, as the event lies in December.
    EXPECT_EQ(editor->property("timeZoneTitle").toString(), QStringLiteral("America/New York (GMT-5)"));

    // A click on the block opens its times (again, should the first land while the sheet still settles).
    QQuickItem* hour = nullptr;
    // The condition has a side effect: each round that finds no visible hour field clicks the
    // block. The check comes first, so there is no further click once the field is there, which
    // might close it again. `hour` is captured by reference and holds the field found.
    const auto openTimes = [&] {
        return spinUntil(
            [&] {
                if ((hour = named("Hour")) != nullptr && hour->isVisible())
                    return true;
                click(named("timelineBlock"));
                return false;
            },
            10000);
    };
    ASSERT_TRUE(openTimes());
    ASSERT_TRUE(click(hour));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(type("9"));
    ASSERT_TRUE(key("Return"));
    // The AM segment is pressed just where it is shown; a clock of 24 hours has no use for it.
    if (QQuickItem* am = named("amSegment"); am && am->isVisible()) {
        ASSERT_TRUE(click(am));
    }
    const QTimeZone newYork("America/New_York");
    // QDateTime compares instants, so it does not matter in which zone the model hands out its
    // start: 9:00 in New York is 14:00 UTC.
    EXPECT_TRUE(spinUntil([&] { return editor->property("start").toDateTime() == QDateTime(QDate(2026, 12, 16), QTime(9, 0), newYork); }))
        << editor->property("start").toDateTime().toTimeZone(newYork).toString(Qt::ISODate).toStdString();
    // Closes the times popover, and the click on the title then puts the focus back in the sheet
    // before the save.
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(click(named("titleInput")));
    ASSERT_TRUE(key("ctrl+Return"));
    EXPECT_TRUE(spinUntil([&] { return folderText().contains(QStringLiteral("SUMMARY:Standup")); }, 10000)) << folderText().toStdString();
    const QString file = folderText();
    // The file has to carry the wall time with its zone, not the same instant written as 14:00
    // UTC.
    EXPECT_TRUE(file.contains(QStringLiteral("TZID=America/New_York:20261216T090000"))) << file.toStdString();
    // No time of the event carries stray seconds (the zone's own history may).
    const QString event = file.mid(file.indexOf(QStringLiteral("BEGIN:VEVENT")));
    // Matches a DTSTART or DTEND line whose time ends in seconds other than 00: T090027 matches,
    // T090000 does not. The clock was set to 27 seconds past the minute so that a start taken from
    // it unrounded would show up here. The multiline option lets ^ match at each line of the
    // event.
    const QRegularExpression seconds(QStringLiteral("^(DTSTART|DTEND)[^\\n]*T\\d{4}(?!00)\\d{2}"), QRegularExpression::MultilineOption);
    // Guards the next check, which would also pass on a text without any start at all.
    EXPECT_TRUE(event.contains(QStringLiteral("DTSTART"))) << file.toStdString();
    EXPECT_FALSE(seconds.match(event).hasMatch()) << event.toStdString();
    ASSERT_TRUE(spinUntil([&] { return !navigation->sheet(); }, 5000));

    // Reopened, the editor shows 9:00 AM on New York's clock.
    const QList<CalendarEvent> week = storedWeek();
    ASSERT_EQ(week.size(), 1);
    // open() assigns the new engine before it replaces `root`. Without these two resets the old
    // engine would be destroyed while its window still existed.
    root.reset();
    engine.reset();
    ASSERT_NO_FATAL_FAILURE(open(SheetRequest::editEvent(week.first().id)));
    ASSERT_TRUE(spinUntil([&] { return editor->property("hasOriginalEvent").toBool(); }));
    EXPECT_EQ(editor->property("shownTimeZone").toString(), QStringLiteral("America/New_York"));
    // The block reads 9:00 AM, and so does its times popover.
    EXPECT_TRUE(spinUntil([&] {
        QQuickItem* time = named("blockTime");
        return time && time->property("text").toString().startsWith(QStringLiteral("9:00"));
    }));
    // `hour` still points into the window destroyed above. The lambda assigns it again before
    // reading it, so it must run before `hour` is used.
    ASSERT_TRUE(openTimes());
    EXPECT_EQ(hour->property("text").toString(), QStringLiteral("9"));
    EXPECT_EQ(named("Minute")->property("text").toString(), QStringLiteral("00"));
    if (QQuickItem* am = named("amSegment")) {
        EXPECT_TRUE(am->property("isSelected").toBool());
    }
}

TEST_F(EventEditorSheetX11, AnAllDayEventOfSeveralDaysShowsAndMovesItsLastDay)
{
    // Five days, 17 to 21 December: the file's end is the day after.
    calendars.writeIcs(home.id, false, QStringLiteral("trip.ics"),
        QStringLiteral("BEGIN:VEVENT\nUID:trip\nDTSTAMP:20240101T000000Z\nDTSTART;VALUE=DATE:20261217\nDTEND;VALUE=DATE:20261222\n"
                       "SUMMARY:Trip\nEND:VEVENT\n"));
    calendars.notice();
    const QList<CalendarEvent> week = storedWeek();
    ASSERT_EQ(week.size(), 1);
    ASSERT_NO_FATAL_FAILURE(open(SheetRequest::editEvent(week.first().id)));
    ASSERT_TRUE(spinUntil([&] { return editor->property("hasOriginalEvent").toBool(); }));
    // A missing text and a hidden one both read as empty, so the waits below can test for "no last
    // day shown" with isEmpty().
    const auto lastDayText = [&] {
        QQuickItem* text = named("dateLastDayText");
        return text && text->isVisible() ? text->property("text").toString() : QString();
    };
    // DTEND of an all-day event is exclusive: the 22nd in the file means that the 21st is the last
    // day shown.
    EXPECT_TRUE(spinUntil([&] { return lastDayText() == QStringLiteral("through Mon, Dec 21"); })) << lastDayText().toStdString();

    ASSERT_TRUE(click(named("dateLastDay")));
    QQuickItem* later = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        later = named("endLater");
        return later && later->isVisible();
    }));
    EXPECT_EQ(named("endDayText")->property("text").toString(), QStringLiteral("Mon, Dec 21"));
    ASSERT_TRUE(click(later));
    EXPECT_TRUE(spinUntil([&] { return named("endDayText")->property("text").toString() == QStringLiteral("Tue, Dec 22"); }));
    // A last day is never before the first.
    for (int step = 0; step < 7; ++step)
        ASSERT_TRUE(click(named("endEarlier")));
    // From the 22nd, five of the seven clicks reach the 17th, the first day. The other two must
    // change nothing.
    EXPECT_EQ(named("endDayText")->property("text").toString(), QStringLiteral("Thu, Dec 17"));
    EXPECT_TRUE(spinUntil([&] { return lastDayText().isEmpty(); })) << "one day names no last day";
    ASSERT_TRUE(click(later));
    ASSERT_TRUE(click(later));
    // Two steps on from the 17th. Had the two surplus clicks been stored up, the day would still
    // be the 17th.
    EXPECT_TRUE(spinUntil([&] { return lastDayText() == QStringLiteral("through Sat, Dec 19"); })) << lastDayText().toStdString();

    ASSERT_TRUE(key("Escape"));
    // The popover must be gone before Ctrl+Return, so that the keys reach the sheet.
    ASSERT_TRUE(spinUntil([&] { return !editor->property("showTimesPopover").toBool(); }));
    ASSERT_TRUE(key("ctrl+Return"));
    // The last day is now the 19th, so the exclusive end in the file is the 20th.
    EXPECT_TRUE(spinUntil([&] { return folderText().contains(QStringLiteral("DTEND;VALUE=DATE:20261220")); }, 10000))
        << folderText().toStdString();
    EXPECT_TRUE(folderText().contains(QStringLiteral("DTSTART;VALUE=DATE:20261217"))) << folderText().toStdString();
}

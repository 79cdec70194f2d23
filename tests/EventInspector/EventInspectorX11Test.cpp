// The event inspector in the App's main window scene over a real event store
// in a temporary folder and the live executor, driven by real pointer and key
// events (xdotool): a week-grid click opens its card, Escape closes it,
// Ctrl+E asks for the editor, and deleting one occurrence of a series writes
// an EXDATE; the toast's Undo takes it away again.
#include "../Providers/EventStoreFixture.h"
#include "../Providers/LiveCalendarServices.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

// Runs the whole calendar window on an X display and checks what real input does to the navigation
// state, the card and the .ics files on disk. The fixture writes a five-day series into a
// temporary calendar, pins the clock to the Wednesday of that week, installs the singletons that
// QML reads and then loads the scene. Tests send input through click and key, which wait for the
// window to come to rest, and then poll with spinUntil because the store and the scene catch up
// asynchronously. Items are found by objectName, so renaming one in QML breaks the lookup here.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CalendarPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ItemLinksPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EventInspectorPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

// Berlin is one hour ahead of UTC in December, so day 14 at hour 10 comes out as 2026-12-14 09:00
// UTC.
QDateTime inspectorBerlin(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

QString inspectorStamp(const QDateTime& t)
{
    // The Z is a quoted literal in the format, not a conversion, so the time has to be turned into
    // UTC first. Day 14 at 10:00 in Berlin gives 20261214T090000Z.
    return t.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

class EventInspectorX11 : public EventStoreFixture
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        grantBoth();
        home = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event);
        ASSERT_FALSE(home.id.isEmpty());
        // Mon 14 to Fri 18 at 10:00, one of them on Wednesday the 16th, "today".
        calendars.writeIcs(home.id, false, QStringLiteral("sync.ics"),
            QStringLiteral("BEGIN:VEVENT\nUID:sync\nDTSTAMP:20240101T000000Z\nDTSTART:%1\nDTEND:%2\nSUMMARY:Sync\n"
                           "RRULE:FREQ=DAILY;COUNT=5\nEND:VEVENT\n")
                .arg(inspectorStamp(inspectorBerlin(14, 10)), inspectorStamp(inspectorBerlin(14, 11))));
        // The file was written straight into the folder, so the notice follows the write; the
        // not-found test does the same after removing the file.
        calendars.notice();

        // One clock serves the pinned default, the live services and the navigation. At Wednesday
        // 09:00 the week on show holds all five occurrences, and Wednesday's is still an hour
        // ahead.
        clock = std::make_shared<FixedClock>(inspectorBerlin(16, 9));
        pinnedClock.emplace(clock);
        live = std::make_unique<LiveCalendarServices>(*actor, xdg.root(), clock);
        // The services, navigation and theme engine are in place before setSource below, because
        // bindings are evaluated while the scene loads.
        ServicesSingleton::install(live->services.get());
        // The lambda keeps its own shared pointer to the clock, so the model can ask for the time
        // for as long as it exists.
        navigation = std::make_unique<NavigationModel>([c = clock] { return c->now(); });
        navigation->setSection(SidebarSection::calendar);
        NavigationSingleton::install(navigation.get());
        Theme::instance()->setEngine(live->themes.get());

        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        // The image provider has to be registered on this engine before the scene loads and asks
        // for its symbols.
        SymbolImageProvider::install(*view->engine());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setGeometry(40, 30, 1400, 900);
        view->setSource(QUrl(QStringLiteral("qrc:/Vantle/App/MainWindowScene.qml")));
        ASSERT_EQ(view->status(), QQuickView::Ready);
        view->show();
        view->requestActivate();
        // Key events from xdotool go to the window with the focus, so being visible is not enough:
        // the window must be active before a test starts.
        ASSERT_TRUE(spinUntil([&] { return view->isExposed() && view->isActive(); }, 10000));
    }
    void TearDown() override
    {
        // A ctrl+e that was cut short could leave Ctrl pressed in the X server, which outlives
        // this test and would turn later keys into shortcuts.
        xdotool({ QStringLiteral("keyup"), QStringLiteral("ctrl") });
        // The order matters. The view goes first, while the objects its bindings use still exist,
        // and work it posted is delivered next. The singletons are then cleared before the objects
        // they point to are destroyed, and the theme engine is unset before live, which owns it.
        view.reset();
        deliverPostedWork();
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
        navigation.reset();
        live.reset();
        pinnedClock.reset();
    }

    // Starts one level above the content item where there is one, so that a dialog placed beside
    // the content is found as well.
    QQuickItem* top() const { return view->contentItem()->parentItem() ? view->contentItem()->parentItem() : view->contentItem(); }
    // Wednesday's block of the series.
    QQuickItem* wednesdayBlock() const
    {
        return test::findItem(view->contentItem(), [](QQuickItem* candidate) {
            if (candidate->objectName() != QLatin1String("weekBlock") || !candidate->isVisible())
                return false;
            // All five blocks carry the title Sync, so the date in the key is what tells
            // Wednesday's from the others.
            return candidate->property("look").toMap().value(QStringLiteral("title")).toString() == QLatin1String("Sync")
                && candidate->property("key").toString().contains(QLatin1String("2026-12-16"));
        });
    }
    // Looks the card up afresh on each call and gives null while either the slot or the inspector
    // inside it is absent. Polling conditions therefore test the result before using it.
    QQuickItem* card() const
    {
        QQuickItem* slot = findItemNamed(view->contentItem(), QStringLiteral("eventDetailsCard"));
        return slot ? findItemNamed(slot, QStringLiteral("eventInspector")) : nullptr;
    }
    QQuickItem* dialogButton(const char* text) const
    {
        return test::findItem(top(), [&](QQuickItem* candidate) {
            // A button can exist before it is laid out; the width check skips it until it has an
            // area to click.
            return candidate->isVisible() && candidate->objectName().startsWith(QLatin1String("dialogButton"))
                && candidate->property("text").toString() == QLatin1String(text) && candidate->width() > 0;
        });
    }
    // Returns false for a null item, so a failed lookup passed straight in fails the caller's
    // assertion instead of crashing.
    bool click(QQuickItem* item)
    {
        if (!item)
            return false;
        // xdotool works in screen coordinates, so the item's centre is mapped to the scene and
        // from there to the screen.
        const QPointF centre = view->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        // The pointer move settles before the button is pressed, so a hover effect cannot shift
        // the target in between. The chain stops at the first step that fails.
        return pointerTo(centre) && settled() && xdotool({ QStringLiteral("click"), QStringLiteral("1") }) && settled();
    }
    bool key(const char* keys) { return xdotool({ QStringLiteral("key"), QString::fromLatin1(keys) }) && settled(); }
    // The window at rest: every input handled and nothing on it moving.
    bool settled() const { return waitUntilSettled(view.get()); }
    // Joins the text of the calendar's .ics files in name order, which lets a test check what was
    // really written whichever file it landed in. A file that cannot be opened is skipped, so the
    // result may be empty.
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
    // Opens Wednesday's card by clicking its block and waits for the event.
    void openCard()
    {
        QQuickItem* block = nullptr;
        // The lambda stores the block it finds, so the pointer is set once the wait succeeds.
        ASSERT_TRUE(spinUntil([&] { return (block = wednesdayBlock()) != nullptr; }, 10000));
        ASSERT_TRUE(settled());
        ASSERT_TRUE(click(block));
        // The card may appear before its event has been read, so the wait covers three stages: the
        // card, its inspector object, and hasEvent.
        ASSERT_TRUE(spinUntil(
            [&] {
                return card() && card()->property("inspector").value<QObject*>()
                    && card()->property("inspector").value<QObject*>()->property("hasEvent").toBool();
            },
            10000));
        // Callers dereference the sheet and its event ID without checking them, and this assertion
        // is what permits that.
        ASSERT_TRUE(navigation->sheet() && navigation->sheet()->eventDetailsID());
        ASSERT_TRUE(settled());
    }

    CalendarSummary home;
    std::shared_ptr<FixedClock> clock;
    // Optional so that the pin begins at emplace in SetUp and ends at reset in TearDown.
    std::optional<PinnedDefaultClock> pinnedClock;
    std::unique_ptr<LiveCalendarServices> live;
    std::unique_ptr<NavigationModel> navigation;
    std::unique_ptr<QQuickView> view;
};

} // namespace

TEST_F(EventInspectorX11, AWeekBlockOpensTheCardEscapeClosesItAndCtrlEAsksForTheEditor)
{
    // A fatal assertion inside openCard returns from that helper alone; the wrapper makes the test
    // stop too.
    ASSERT_NO_FATAL_FAILURE(openCard());
    EXPECT_EQ(findItemNamed(card(), QStringLiteral("inspectorTitle"))->property("text").toString(), QStringLiteral("Sync"));
    ASSERT_TRUE(key("Escape"));
    EXPECT_TRUE(spinUntil([&] { return !navigation->sheet().has_value(); }));
    // Closing the card lets go of the event's selection too.
    EXPECT_FALSE(navigation->selection().has_value());

    ASSERT_NO_FATAL_FAILURE(openCard());
    // Copied out, because Ctrl+E replaces the sheet this ID is read from.
    const EventID shown = *navigation->sheet()->eventDetailsID();
    ASSERT_TRUE(key("ctrl+e"));
    EXPECT_TRUE(spinUntil([&] { return navigation->sheet() == SheetRequest::editEvent(shown); }));
}

TEST_F(EventInspectorX11, DeletingThisOccurrenceWritesAnExdateAndUndoBringsItBack)
{
    ASSERT_NO_FATAL_FAILURE(openCard());
    ASSERT_TRUE(click(findItemNamed(card(), QStringLiteral("deleteButton"))));
    QQuickItem* button = nullptr;
    // Deleting from a series takes two dialogs: Delete confirms, then This Event Only sets the
    // scope. The button pointer is looked up again for the second, and the window settles before
    // each click.
    ASSERT_TRUE(spinUntil([&] { return (button = dialogButton("Delete")) != nullptr; }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(button));
    ASSERT_TRUE(spinUntil([&] { return (button = dialogButton("This Event Only")) != nullptr; }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(button));

    EXPECT_TRUE(spinUntil([&] { return folderText().contains(QLatin1String("EXDATE")); }, 10000)) << folderText().toStdString();
    EXPECT_TRUE(spinUntil([&] { return !navigation->sheet().has_value(); }));
    // The toast must carry an undo, not merely be showing, since the next line dereferences it.
    ASSERT_TRUE(spinUntil([&] { return live->services->toasts().current() && live->services->toasts().current()->undo; }));
    // A copy, so that the undo data does not depend on the toast staying up. The undo is then run
    // through the services, not by clicking the toast.
    const ToastUndo undo = *live->services->toasts().current()->undo;
    awaitTask(live->services->undo(undo));
    // The occurrence goes back into its series: the EXDATE is gone again.
    EXPECT_TRUE(spinUntil(
        [&] {
            // The file is checked first, and the store is not queried until the EXDATE has gone.
            if (folderText().contains(QLatin1String("EXDATE")))
                return false;
            // The range is Wednesday from midnight to midnight in Berlin. Requiring isRecurring
            // rules out an undo that merely adds a single event at 10:00 in place of the
            // occurrence.
            for (const CalendarEvent& event : awaitTask(actor->events(inspectorBerlin(16, 0), inspectorBerlin(17, 0), std::nullopt)))
                if (event.title == QLatin1String("Sync") && event.start == inspectorBerlin(16, 10) && event.isRecurring())
                    return true;
            return false;
        },
        10000))
        << folderText().toStdString();
}

TEST_F(EventInspectorX11, AnEventDeletedElsewhereShowsNotFoundAtOnceAndCloseLetsGo)
{
    ASSERT_NO_FATAL_FAILURE(openCard());
    // Kept as a copy because the card is closed and later opened again for this same ID, when the
    // event no longer exists.
    const EventID shown = *navigation->sheet()->eventDetailsID();
    QObject* inspector = card()->property("inspector").value<QObject*>();

    // The series goes from the store while its card is open: the card says so.
    ASSERT_TRUE(QFile::remove(QDir(calendars.folderOf(home.id, false)).filePath(QStringLiteral("sync.ics"))));
    calendars.notice();
    ASSERT_TRUE(spinUntil([&] { return inspector->property("isMissing").toBool(); }, 10000)) << "the card follows the store";
    QQuickItem* notFound = nullptr;
    ASSERT_TRUE(
        spinUntil([&] { return (notFound = findItemNamed(card(), QStringLiteral("inspectorNotFound"))) && notFound->isVisible(); }));
    EXPECT_FALSE(findItemNamed(card(), QStringLiteral("inspectorLoading"))->isVisible()) << "no endless spinner";
    // The card settles at its new height before it takes a click.
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(findItemNamed(card(), QStringLiteral("inspectorNotFoundClose"))));
    EXPECT_TRUE(spinUntil([&] { return !navigation->sheet().has_value(); }));

    // Opened afresh for the gone event (a stale search hit), the card shows
    // the not-found state as soon as the read returns, with no spinner left.
    navigation->setSheet(SheetRequest::eventDetails(shown));
    ASSERT_TRUE(spinUntil(
        [&] {
            // The card is created again for the new sheet, so it may be null at first and is
            // looked up on each pass.
            QQuickItem* gone = card() ? findItemNamed(card(), QStringLiteral("inspectorNotFound")) : nullptr;
            return gone && gone->isVisible();
        },
        5000));
    EXPECT_FALSE(findItemNamed(card(), QStringLiteral("inspectorLoading"))->isVisible());
    ASSERT_TRUE(key("Escape"));
    EXPECT_TRUE(spinUntil([&] { return !navigation->sheet().has_value(); }));
}

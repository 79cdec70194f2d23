// The activity pages, the command palette and the item links inside the
// App's main window scene, over the mock providers, a temporary database and
// the live executor, driven by real pointer and key events (xdotool).
#include "App/AppCommands.h"
#include "App/FocusSwitchBridges.h"
#include "App/MainWindowOpener.h"
#include "App/OnboardingPresenter.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "MainWindowSceneWindow.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SearchIndexStore.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QInputMethodEvent>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

// Statically linked QML plugins have to be named in code, or the linker can leave them out and the
// scene's imports would not resolve.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ActivityPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CommandPalettePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ItemLinksPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

// Tests here act through real clicks and keys, then read the outcome from the navigation model,
// the stores or the item tree. The member order matters: the scene is declared after the harness
// and navigation it uses, so it is destroyed before them.
class MainWindowScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        // The views' "now" is the harness's.
        pinnedClock.emplace(harness.clock);
        // The default options also wait for the keyboard, so keys sent by xdotool go to this
        // window from here on.
        ASSERT_NO_FATAL_FAILURE(scene.open({}));
        view = scene.view();
    }
    void TearDown() override
    {
        // A test that stopped early can leave the palette open; it is closed while the scene is
        // still up.
        navigation.setCommandPaletteVisible(false);
        pinnedClock.reset();
    }

    // Creates the reminder at the provider directly and waits for it; the returned value carries
    // the id that later actions and links refer to.
    Reminder addReminder(const QString& title)
    {
        ReminderDraft draft;
        draft.title = title;
        draft.listID = QStringLiteral("list-1");
        return await(harness.reminders->createReminder(draft));
    }
    // Reads the provider, not the view, and matches the whole title, so a restore that ran twice
    // would show as a size of 2.
    QList<Reminder> remindersTitled(const QString& title)
    {
        QList<Reminder> found;
        for (const Reminder& reminder : await(harness.reminders->reminders(ReminderQuery::all(std::nullopt)))) {
            if (reminder.title == title)
                found.append(reminder);
        }
        return found;
    }
    // The row is named after the log entry, so entry 7 is looked for in activityRow_7. Tests look
    // it up again at each check instead of keeping the pointer, since a reload can take the item
    // away.
    QQuickItem* button(qint64 entryID)
    {
        return findItemNamed(
            findItemNamed(view->rootObject(), QStringLiteral("activityRow_%1").arg(entryID)), QStringLiteral("undoButton"));
    }
    // Clicks the middle of the item, which must not be null. xdotool wants screen coordinates: an
    // item of 100 × 20 at (300, 200) in a scene that starts at (60, 40) on the screen has its
    // centre at (350, 210) in the scene and is clicked at (410, 250). The position is worked out
    // once, so the item must have stopped moving. Several clicks come 60 ms apart.
    bool click(QQuickItem* item, int count = 1)
    {
        const QPointF centre = view->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return test::pointerTo(centre)
            && test::xdotool({ QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count), QStringLiteral("--delay"),
                QStringLiteral("60"), QStringLiteral("1") });
    }
    // Gives an empty string while no toast is up, so a test can poll it for the start of a
    // message.
    QString toast() const
    {
        const auto& current = harness.services->toasts().current();
        return current ? current->message : QString();
    }

    TemporaryXdg xdg;
    ServicesHarness harness;
    // Takes its time from the same clock as the harness.
    NavigationModel navigation { [c = harness.clock] { return c->now(); } };
    MainWindowSceneWindow scene { harness, navigation };
    // Optional so that the pin can begin in SetUp and end in TearDown, before the members go.
    std::optional<PinnedDefaultClock> pinnedClock;
    QQuickView* view = nullptr;
};

// The app's own main window (Main.qml: the menu bar over the command table,
// whose "Command Palette" command holds Ctrl+K) instead of the bare scene.
class MainWindowCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        // The app's own ways to front the window and to frame it for focus mode.
        AppCommands::Actions actions;
        // Goes through the opener, not the window, because the window does not exist yet; the
        // opener learns how to show it further down.
        actions.openWindow = [this] { opener.open(); };
        commands = std::make_unique<AppCommands>(*harness.services, navigation, opener, std::move(actions));
        // The commands and the presenter are installed before the component is created, so that
        // the window's bindings find them at their first reading.
        AppCommands::install(commands.get());
        opener.setNavigation(&navigation);
        // The window shows the tour over itself while the presenter holds one,
        // as the app's always does.
        OnboardingPresenter::install(&onboarding);
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Vantle/App/Main.qml")));
        // A root that failed to load, or that is no window, gives null here and stops at the next
        // line with the component's errors.
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << qPrintable(component.errorString());
        opener.setOpenWindowAction(MainWindowOpener::showing(window.get()));
        window->setGeometry(60, 40, 1200, 800);
        window->show();
        // Real key events go to the active window, so the wait below needs activation as well as
        // exposure.
        window->requestActivate();
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
        // The menu items, and with them their keys, come after the first frame.
        ASSERT_TRUE(spinUntil([&] { return window->findChild<QObject*>(QStringLiteral("command.commandPalette")) != nullptr; }, 10000));
    }
    void TearDown() override
    {
        navigation.setCommandPaletteVisible(false);
        // The window goes first and its posted work is delivered while the commands and the
        // presenter are still installed. The services singletons are cleared later, with the
        // fixture's members.
        window.reset();
        deliverPostedWork();
        AppCommands::install(nullptr);
        OnboardingPresenter::install(nullptr);
    }
    // Null while there is no such item, so callers check it before asking for the focus.
    QQuickItem* paletteField() const { return findItemNamed(window->contentItem(), QStringLiteral("paletteField")); }

    TemporaryXdg xdg;
    ServicesHarness harness;
    NavigationModel navigation { [c = harness.clock] { return c->now(); } };
    InstalledServices services { harness, navigation };
    MainWindowOpener opener;
    OnboardingPresenter onboarding { *harness.permissions, *harness.defaults, {} };
    FocusSwitchBridges focusBridges { *harness.defaults };
    std::unique_ptr<AppCommands> commands;
    QQmlEngine engine;
    // Declared after the engine, so it is destroyed before the engine even where TearDown has not
    // reset it.
    std::unique_ptr<QQuickWindow> window;
};

} // namespace

TEST_F(MainWindowCommands, CtrlKOpensThePaletteFocusedAndEscapeClosesIt)
{
    navigation.setSection(SidebarSection::home);
    // The second round shows that closing the palette leaves the shortcut working.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+k") }));
        QQuickItem* input = nullptr;
        // Waits for the focus and not just the field, since Escape is sent next and has to reach
        // the palette.
        ASSERT_TRUE(spinUntil([&] { return (input = paletteField()) && input->hasActiveFocus(); })) << "round " << round;
        EXPECT_TRUE(navigation.isCommandPaletteVisible());
        ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
        ASSERT_TRUE(spinUntil([&] { return !navigation.isCommandPaletteVisible(); }));
    }
}

namespace {

// The window's _NET_WM_STATE as the window manager set it.
QString netWmState(const QWindow& window)
{
    // Asks the X server through xprop, so Qt's own record of the window state is not taken as
    // proof.
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), { QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("_NET_WM_STATE") });
    // The text returned on failure names no state, so `isMaximized` answers false and the message
    // shows up in the test's output.
    if (!xprop.waitForFinished(5000))
        return QStringLiteral("<xprop failed>");
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

// Both directions are needed: a window stretched only vertically does not count.
bool isMaximized(const QWindow& window)
{
    const QString state = netWmState(window);
    return state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")) && state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// Whether the window stays maximized for a while (a change would come
// within the focus switch's waves and the frames' animation).
bool staysMaximized(const QWindow& window)
{
    // Eight looks 150 ms apart watch for at least 1.2 seconds; the first look that finds the
    // window no longer maximized ends it.
    for (int look = 0; look < 8; ++look) {
        QTest::qWait(150);
        if (!isMaximized(window))
            return false;
    }
    return true;
}

} // namespace

// A maximized window stays so through the commands that front it and
// through focus mode, in and out, again and again.
TEST_F(MainWindowCommands, AMaximizedWindowStaysMaximized)
{
    navigation.setSection(SidebarSection::home);
    window->showMaximized();
    ASSERT_TRUE(spinUntil([&] { return isMaximized(*window); }, 10000)) << netWmState(*window).toStdString();
    window->requestActivate();
    ASSERT_TRUE(spinUntil([&] { return window->isActive(); }, 5000));
    // Qt learns the maximized frame after the state.
    ASSERT_TRUE(spinUntil([&] { return window->frameGeometry().width() >= window->screen()->availableGeometry().width() - 2; }, 5000));
    // Taken only once Qt's frame has caught up, or the comparisons after each round would be made
    // against the old, smaller frame.
    const QRect maximized = window->frameGeometry();

    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+comma") }));
    // Proves that the command ran; without it, the window staying maximized could just mean that
    // the key never arrived.
    ASSERT_TRUE(spinUntil([&] { return navigation.section() == SidebarSection::settings; }));
    EXPECT_TRUE(staysMaximized(*window)) << "Ctrl+, : " << netWmState(*window).toStdString();

    // Two rounds, so that a frame remembered on the first way out also has its chance to go wrong
    // on the second way in.
    for (int round = 1; round <= 2; ++round) {
        navigation.setFocusModeActive(true);
        EXPECT_TRUE(staysMaximized(*window)) << "entering focus mode, round " << round << ": " << netWmState(*window).toStdString();
        navigation.setFocusModeActive(false);
        EXPECT_TRUE(staysMaximized(*window)) << "leaving focus mode, round " << round << ": " << netWmState(*window).toStdString();
        // The state alone is not enough: the window manager could still report it while the frame
        // had moved.
        EXPECT_EQ(window->frameGeometry(), maximized) << "round " << round;
    }
    window->showNormal();
    ASSERT_TRUE(spinUntil([&] { return !isMaximized(*window); }, 10000));
}

TEST_F(MainWindowScene, RecentlyEditedUndoesAndTrashRestoresOnce)
{
    const Reminder milk = addReminder(QStringLiteral("Milk"));
    ReminderDraft renamed = ReminderDraft::from(milk);
    renamed.title = QStringLiteral("Oat milk");
    // The log id of the action names the row to look for on the activity page.
    const qint64 edit = *await(harness.services->perform(Action::updateReminder(milk.id, renamed)))->logID;

    navigation.setSection(SidebarSection::recentlyEdited);
    QQuickItem* undo = nullptr;
    // A row can exist before it is shown, and a click needs it visible.
    ASSERT_TRUE(spinUntil([&] { return (undo = button(edit)) && undo->isVisible(); }, 10000));
    EXPECT_EQ(undo->property("text").toString(), QStringLiteral("Undo"));
    ASSERT_TRUE(click(undo));
    ASSERT_TRUE(spinUntil([&] { return toast().startsWith(QStringLiteral("Undone")); }, 10000));
    // The undo reached the provider: "Oat milk" is "Milk" again, and there is one of it.
    EXPECT_EQ(remindersTitled(QStringLiteral("Milk")).size(), 1);
    // The reloaded entry shows its undone line in place of the button.
    ASSERT_TRUE(spinUntil([&] { return !button(edit) || !button(edit)->isVisible(); }, 10000));

    const Reminder bread = addReminder(QStringLiteral("Bread"));
    const qint64 deletion = *await(harness.services->perform(Action::deleteReminder(bread.id)))->logID;
    navigation.setSection(SidebarSection::trash);
    QQuickItem* restore = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (restore = button(deletion)) && restore->isVisible(); }, 10000));
    EXPECT_EQ(restore->property("text").toString(), QStringLiteral("Restore"));
    // Two clicks 60 ms apart on the same button: the second must not restore a second reminder.
    ASSERT_TRUE(click(restore, 2));
    ASSERT_TRUE(
        spinUntil([&] { return findItemNamed(view->rootObject(), QStringLiteral("activityRow_%1").arg(deletion)) == nullptr; }, 10000));
    // The row leaving the page and the reminder coming back are awaited separately, so neither is
    // taken as a sign of the other.
    EXPECT_TRUE(spinUntil([&] { return remindersTitled(QStringLiteral("Bread")).size() == 1; }, 5000));
    // Once, however long the restore's work goes on.
    ASSERT_TRUE(waitUntilSettled(view));
    EXPECT_EQ(remindersTitled(QStringLiteral("Bread")).size(), 1);
}

TEST_F(MainWindowScene, ThePaletteOpensFocusedRunsAndCloses)
{
    navigation.setSection(SidebarSection::home);
    QQuickItem* field = findItemNamed(view->rootObject(), QStringLiteral("commandSearchField"));
    ASSERT_TRUE(field);
    ASSERT_TRUE(click(field));
    QQuickItem* input = nullptr;
    ASSERT_TRUE(
        spinUntil([&] { return (input = findItemNamed(view->rootObject(), QStringLiteral("paletteField"))) && input->hasActiveFocus(); }));

    // Up from the first row selects the last; Down there selects the first.
    QObject* palette = findItemNamed(view->rootObject(), QStringLiteral("commandPalette"))->property("palette").value<QObject*>();
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Up") }));
    // Waits for the selection to move before Down is sent. An index above 0 also shows that there
    // is more than one row, without which the step back to 0 would prove nothing.
    ASSERT_TRUE(spinUntil([&] { return palette->property("selectedIndex").toInt() > 0; }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Down") }));
    ASSERT_TRUE(spinUntil([&] { return palette->property("selectedIndex").toInt() == 0; }));

    ASSERT_TRUE(test::xdotool({ QStringLiteral("type"), QStringLiteral("cal") }));
    // The whole query has to be in before Return, or Return would run the row selected for a
    // shorter one.
    ASSERT_TRUE(spinUntil([&] { return palette->property("query").toString() == QStringLiteral("cal"); }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    // Running a command has two effects, the new section and the closed palette, and both must
    // hold at once.
    ASSERT_TRUE(spinUntil([&] { return navigation.section() == SidebarSection::calendar && !navigation.isCommandPaletteVisible(); }));

    // Opened through the model this time, not by a click; the field is looked up again and must
    // get the focus this way too.
    navigation.setCommandPaletteVisible(true);
    ASSERT_TRUE(
        spinUntil([&] { return (input = findItemNamed(view->rootObject(), QStringLiteral("paletteField"))) && input->hasActiveFocus(); }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    ASSERT_TRUE(spinUntil([&] { return !navigation.isCommandPaletteVisible(); }));
}

TEST_F(MainWindowScene, LinkedItemsPageListsFiltersRemovesAndReveals)
{
    LinkStore& links = *harness.services->links();
    const Reminder milk = addReminder(QStringLiteral("Milk"));
    const Reminder bread = addReminder(QStringLiteral("Bread"));
    const ItemRef milkRef { ItemKind::reminder, milk.id.calendarItemIdentifier };
    const ItemRef breadRef { ItemKind::reminder, bread.id.calendarItemIdentifier };
    // No note is created for this reference, so both links have one end that does not exist.
    const ItemRef gone { ItemKind::note, QStringLiteral("x-gone") };
    const QDateTime now = harness.clock->now();
    // Linked 600 and 60 seconds before the harness's now, which fixes the order the page must
    // show.
    const ItemLink older = await(links.link(milkRef, gone, now.addSecs(-600)));
    const ItemLink newer = await(links.link(breadRef, gone, now.addSecs(-60)));

    // The sidebar's "Linked Items" shows the page.
    QQuickItem* sidebarRow = findItemNamed(view->rootObject(), QStringLiteral("sidebarRow_linkedItems"));
    ASSERT_TRUE(sidebarRow);
    ASSERT_TRUE(click(sidebarRow));
    // Finds a pair's row by its link id; null means that the row is filtered out, removed or not
    // made yet.
    const auto row
        = [&](const ItemLink& link) { return findItemNamed(view->rootObject(), QStringLiteral("linkedPairRow_%1").arg(link.id)); };
    ASSERT_TRUE(spinUntil([&] { return row(older) && row(newer); }, 10000));
    // Newest first: the link made 60 seconds ago lies above the one made 600 seconds ago.
    EXPECT_LT(row(newer)->y(), row(older)->y());

    // Typing filters at once.
    ASSERT_TRUE(click(findItemNamed(view->rootObject(), QStringLiteral("linkedItemsSearch"))));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("type"), QStringLiteral("milk") }));
    // The query matches the title of the reminder at one end: "Milk" stays and "Bread" goes,
    // though both share the same missing note.
    ASSERT_TRUE(spinUntil([&] { return row(older) && !row(newer); }));

    // Clicking an existing end reveals it.
    ASSERT_TRUE(click(findItemNamed(row(older), QStringLiteral("endA"))));
    // The link stores only the reminder's calendar item identifier, so revealing it has to lead
    // back to the full id that the selection holds.
    ASSERT_TRUE(spinUntil([&] { return navigation.selection() == ItemSelection::reminder(milk.id); }));
    ASSERT_EQ(navigation.section(), SidebarSection::reminders);

    // × removes the row and the stored link.
    navigation.setSection(SidebarSection::linkedItems);
    // Both rows are back: the earlier filter does not carry over to this visit.
    ASSERT_TRUE(spinUntil([&] { return row(older) && row(newer); }, 10000));
    ASSERT_TRUE(click(findItemNamed(row(newer), QStringLiteral("unlinkButton"))));
    ASSERT_TRUE(spinUntil([&] { return !row(newer); }));
    // Compares the whole store, so the right link is gone and the other one is unchanged.
    EXPECT_EQ(await(links.all()), QList<ItemLink> { older });
}

TEST_F(MainWindowScene, ThePickerLinksTheChosenHitAndCloses)
{
    const Reminder milk = addReminder(QStringLiteral("Milk"));
    const ItemRef self { ItemKind::reminder, milk.id.calendarItemIdentifier };
    QList<SearchDocument> documents;
    for (const char* title : { "Plan the trip", "Pack for the trip" }) {
        SearchDocument document;
        // Numbered by the list's size before the append, so the two ids are x-note-0 and x-note-1.
        document.item = { ItemKind::note, QStringLiteral("x-note-%1").arg(documents.size()) };
        document.title = QString::fromLatin1(title);
        document.updatedAt = harness.clock->now();
        documents.append(document);
    }
    // The picker's hits come from the search index, so the documents are in it before the picker
    // opens; the notes themselves are not created.
    await(harness.services->searchIndex()->upsert(documents));

    // What a card's "Link" asks for. The sheet host's popup lies over the
    // scene, in the window's overlay.
    navigation.setSheet(SheetRequest::linkTo(self));
    QQuickItem* field = nullptr;
    ASSERT_TRUE(spinUntil(
        [&] { return (field = findItemNamed(view->contentItem(), QStringLiteral("linkPickerField"))) && field->hasActiveFocus(); }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("type"), QStringLiteral("trip") }));
    // Rows count from 0, so row 1 means that both "trip" hits have arrived.
    ASSERT_TRUE(spinUntil([&] { return findItemNamed(view->contentItem(), QStringLiteral("linkPickerRow_1")) != nullptr; }));

    // Return while an input method composes chooses nothing.
    QInputMethodEvent composing(QStringLiteral("s"), {});
    // Sent straight to the field: it holds "s" as uncommitted text, the state in which Return
    // belongs to the input method.
    QCoreApplication::sendEvent(field, &composing);
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    // The key taken and all it set off at rest.
    ASSERT_TRUE(test::inputDelivered() && waitUntilSettled(view));
    // The sheet is still up and nothing is stored, so Return neither chose a hit nor closed the
    // picker.
    EXPECT_TRUE(navigation.sheet().has_value());
    EXPECT_TRUE(await(harness.services->links()->links(self)).isEmpty());
    // An empty event ends the composition and commits nothing, so the query is still "trip".
    QInputMethodEvent done;
    QCoreApplication::sendEvent(field, &done);

    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Down") }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    ASSERT_TRUE(spinUntil([&] { return !navigation.sheet().has_value(); }));
    const QList<ItemLink> made = await(harness.services->links()->links(self));
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made.first().source, self);
    // Only the kind is checked, since both hits are notes and the test does not depend on which of
    // them ranks where.
    EXPECT_EQ(made.first().target.kind, ItemKind::note);

    // Escape closes it without a link.
    navigation.setSheet(SheetRequest::linkTo(self));
    // Looks the field up again, as the earlier pointer belongs to the picker that was closed.
    ASSERT_TRUE(spinUntil(
        [&] { return (field = findItemNamed(view->contentItem(), QStringLiteral("linkPickerField"))) && field->hasActiveFocus(); }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    ASSERT_TRUE(spinUntil([&] { return !navigation.sheet().has_value(); }));
    // Still the one link made before.
    EXPECT_EQ(await(harness.services->links()->links(self)).size(), 1);
}

TEST_F(MainWindowScene, TheEventInspectorsCardLinksThroughThePickerAndShowsTheRow)
{
    EventDraft draft;
    draft.title = QStringLiteral("Planning");
    draft.calendarID = QStringLiteral("cal-1");
    // A one-hour event that starts an hour from now: at 09:00 it would run from 10:00 to 11:00.
    draft.start = harness.clock->now().addSecs(3600);
    draft.end = draft.start.addSecs(3600);
    const CalendarEvent event = await(harness.calendar->createEvent(draft));
    // An event is referred to by its storage key, where a reminder uses its calendar item
    // identifier; the stored link is looked up by this same reference.
    const ItemRef self { ItemKind::event, event.id.storageKey() };
    SearchDocument document;
    document.item = { ItemKind::note, QStringLiteral("x-note-trip") };
    document.title = QStringLiteral("Plan the trip");
    document.updatedAt = harness.clock->now();
    await(harness.services->searchIndex()->upsert({ document }));

    // The notes page's detail column shows the selected event (room for it
    // beside the list and the editor).
    view->setGeometry(40, 30, 1760, 900);
    navigation.setSection(SidebarSection::notes);
    navigation.setDetailColumnVisible(true);
    navigation.setSelection(ItemSelection::event(event.id));
    QQuickItem* inspector = nullptr;
    QQuickItem* link = nullptr;
    ASSERT_TRUE(spinUntil(
        [&] {
            inspector = findItemNamed(view->rootObject(), QStringLiteral("eventInspector"));
            // Searched inside the inspector only, so a link button elsewhere in the window is not
            // taken for this one.
            link = inspector ? findItemNamed(inspector, QStringLiteral("linkAction")) : nullptr;
            // A width above 0 means that the button has been laid out, so its centre is a real
            // place to click.
            return link && link->isVisible() && link->width() > 0;
        },
        10000));
    // The click aims at a position worked out once, and would miss a button that is still moving
    // with its column.
    ASSERT_TRUE(waitUntilSettled(view));

    ASSERT_TRUE(click(link));
    QQuickItem* field = nullptr;
    ASSERT_TRUE(spinUntil(
        [&] { return (field = findItemNamed(view->contentItem(), QStringLiteral("linkPickerField"))) && field->hasActiveFocus(); }));
    // The picker was opened for this event, not merely opened.
    EXPECT_EQ(navigation.sheet(), SheetRequest::linkTo(self));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("type"), QStringLiteral("trip") }));
    ASSERT_TRUE(spinUntil([&] { return findItemNamed(view->contentItem(), QStringLiteral("linkPickerRow_0")) != nullptr; }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Down") }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    ASSERT_TRUE(spinUntil([&] { return !navigation.sheet().has_value(); }));
    const QList<ItemLink> made = await(harness.services->links()->links(self));
    ASSERT_EQ(made.size(), 1);
    // Asks for the end that is not the event, so the check holds whichever way round the link is
    // stored.
    EXPECT_EQ(made.first().otherEnd(self), document.item);
    // The card of the column, still up, lists the new link.
    EXPECT_TRUE(spinUntil([&] {
        // Looked up at each check, since the card may be rebuilt when the link arrives. The row's
        // name joins the kind and the id of the other end, here "note:x-note-trip".
        QQuickItem* card = findItemNamed(view->rootObject(), QStringLiteral("linkedItemsCard"));
        return card && findItemNamed(card, QStringLiteral("linkedItemRow_note:x-note-trip")) != nullptr;
    }));
}

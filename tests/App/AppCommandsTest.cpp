/*
 * Checks the table of application commands and the menu bar built from it. The fixture joins
 * AppCommands to real navigation state and to a services harness, and the tests trigger commands
 * by id and then look at the navigation, the stored data or the menu. Work that finishes later,
 * such as creating a note, undoing a change or gaining focus, is awaited by spinning the event
 * loop until a condition holds. Tests that show the QML menu bar install the commands first and
 * take them out again once the window is gone.
 */
#include "App/AppCommands.h"
#include "App/MainWindowOpener.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::await;

namespace {

class AppCommandsTest : public ::testing::Test
{
protected:
    AppCommandsTest()
    {
        AppCommands::Actions actions;
        // Counts requests instead of opening a window, so tests can tell which commands ask for
        // one.
        actions.openWindow = [this] { ++windowOpens; };
        commands = std::make_unique<AppCommands>(*h.services, navigation, opener, std::move(actions));
    }

    // Reads the store itself, so an undo is judged by its effect on the data and not by its
    // message.
    [[nodiscard]] std::optional<Reminder> reminderNamed(const QString& id)
    {
        return await(h.reminders->reminder(ReminderID { id, std::nullopt }));
    }

    test::ServicesHarness h;
    NavigationModel navigation;
    MainWindowOpener opener;
    int windowOpens = 0;
    // Declared last and so destroyed first, while the services, navigation and opener it was built
    // with still exist.
    std::unique_ptr<AppCommands> commands;
};

// A window whose focus sits in a text field holding typed text.
struct FocusedTextField {
    QQmlEngine engine;
    QQuickWindow window;
    // setParentItem sets the visual parent and not the owner, so this pointer owns the item. As
    // the last member it is deleted before the window and the engine.
    std::unique_ptr<QQuickItem> field;

    FocusedTextField()
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nTextInput { width: 200; height: 30; focus: true }", QUrl());
        field.reset(qobject_cast<QQuickItem*>(component.create()));
        field->setParentItem(window.contentItem());
        window.resize(200, 30);
        window.show();
        // Activation is up to the platform and may come later, so a test has to wait for the focus
        // object before it relies on the field.
        window.requestActivate();
        field->forceActiveFocus();
        // insert edits as typing does and leaves a step that undo can take back.
        QMetaObject::invokeMethod(field.get(), "insert", Q_ARG(int, 0), Q_ARG(QString, QStringLiteral("typed")));
    }
};

} // namespace

TEST_F(AppCommandsTest, TheTableHoldsTheMenusInOrderWithDesktopKeys)
{
    EXPECT_EQ(commands->menus(), (QStringList { "Vantle", "File", "Edit", "View", "Window" }));
    QStringList file;
    // Each row is written as title=keys, so one comparison covers order, titles and shortcuts.
    for (const QVariant& item : commands->items(QStringLiteral("File")))
        file << item.toMap().value(QStringLiteral("title")).toString() + QLatin1Char('=')
                + item.toMap().value(QStringLiteral("keys")).toString();
    EXPECT_EQ(file, (QStringList { "New Event=Ctrl+N", "New Reminder=Ctrl+Shift+R", "Create Meeting Note=Ctrl+Shift+N" }));
    QStringList keys;
    for (const AppCommand& command : commands->commands())
        keys << command.keys;
    for (const char* expected : { "Ctrl+,", "Ctrl+Q", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Alt+S", "Ctrl+K", "Ctrl+Alt+I" })
        EXPECT_TRUE(keys.contains(QString::fromLatin1(expected))) << expected;
    // No update model yet: nothing to check with.
    EXPECT_FALSE(commands->isEnabled(QStringLiteral("checkForUpdates")));
    // An unknown id is refused with false.
    EXPECT_FALSE(commands->trigger(QStringLiteral("nonexistent")));
}

TEST_F(AppCommandsTest, MeetingNoteIsEnabledOnlyForAnEvent)
{
    int changes = 0;
    QObject::connect(commands.get(), &AppCommands::commandsChanged, [&changes] { ++changes; });
    const QString id = QStringLiteral("createMeetingNote");
    EXPECT_FALSE(commands->isEnabled(id));
    navigation.setSelection(ItemSelection::reminder(ReminderID { QStringLiteral("r-1"), std::nullopt }));
    EXPECT_FALSE(commands->isEnabled(id));
    navigation.setSelection(ItemSelection::note(NotesObjectID { QStringLiteral("x-note-1"), std::nullopt, std::nullopt }));
    EXPECT_FALSE(commands->isEnabled(id));
    EXPECT_FALSE(commands->trigger(id));
    // No such event is in the store. The command is enabled by the kind of the selected item,
    // without looking the event up.
    EventID event;
    event.calendarItemIdentifier = QStringLiteral("e-1");
    navigation.setSelection(ItemSelection::event(event));
    EXPECT_TRUE(commands->isEnabled(id));
    // One signal for each of the three selections, even though the enabled state changed just with
    // the last.
    EXPECT_EQ(changes, 3);
}

TEST_F(AppCommandsTest, MeetingNoteRevealsTheCreatedNote)
{
    EventDraft draft;
    draft.title = QStringLiteral("Standup");
    draft.calendarID = QStringLiteral("cal-1");
    draft.start = test::utc(2026, 12, 16, 9, 0);
    draft.end = draft.start.addSecs(1800);
    // Unlike the test above, this one runs the command, so the event is first created in the
    // store.
    const CalendarEvent standup = await(h.calendar->createEvent(draft));
    navigation.setSelection(ItemSelection::event(standup.id));

    ASSERT_TRUE(commands->trigger(QStringLiteral("createMeetingNote")));
    // trigger returns before the note is made. The change to the notes section is the sign that
    // the work has finished, and after it the selection can be read.
    ASSERT_TRUE(test::spinUntil([&] { return navigation.section() == SidebarSection::notes; }));
    ASSERT_TRUE(navigation.selection().has_value());
    ASSERT_NE(navigation.selection()->asNote(), nullptr);
    EXPECT_FALSE(navigation.selection()->asNote()->appleScriptID.isEmpty());
    // The new note is known by its script id alone; it has no primary key from the notes store.
    EXPECT_FALSE(navigation.selection()->asNote()->storePrimaryKey.has_value());
}

TEST_F(AppCommandsTest, UndoGoesToTheFocusedTextElseToTheActivityLog)
{
    // The reminder is made through perform so that the activity log has an entry for undo to take
    // back.
    const std::optional<ActionOutcome> made = await(h.services->perform(Action::createReminder([] {
        ReminderDraft draft;
        draft.title = QStringLiteral("Milk");
        draft.listID = QStringLiteral("list-1");
        return draft;
    }())));
    ASSERT_TRUE(made);
    const QString reminderID = made->item.id;
    ASSERT_TRUE(reminderNamed(reminderID));

    {
        // The inner block ends the life of the field and its window. This removes the focus, which
        // the second half of the test depends on.
        FocusedTextField text;
        ASSERT_TRUE(test::spinUntil([&] { return QGuiApplication::focusObject() == text.field.get(); }));
        EXPECT_FALSE(commands->isEnabled(QStringLiteral("redo"))) << "nothing was undone yet";
        const int revision = commands->revision();
        EXPECT_TRUE(commands->trigger(QStringLiteral("undo")));
        EXPECT_EQ(text.field->property("text").toString(), QString());
        // The revision has to grow because redo became possible through the text field's own
        // history, with no change in navigation or selection.
        EXPECT_GT(commands->revision(), revision) << "the menu was not told that redo became possible";
        EXPECT_TRUE(commands->isEnabled(QStringLiteral("redo")));
        EXPECT_TRUE(commands->trigger(QStringLiteral("redo")));
        EXPECT_EQ(text.field->property("text").toString(), QStringLiteral("typed"));
        // Gives an undo that was wrongly sent to the activity log a chance to run before the
        // reminder is looked up.
        QCoreApplication::processEvents();
        EXPECT_TRUE(reminderNamed(reminderID)) << "the text undo reached the activity log";
    }

    // No text focus: the last logged change is undone; there is no redo.
    ASSERT_TRUE(test::spinUntil([] { return QGuiApplication::focusObject() == nullptr; }));
    // Redo exists through focused text alone; without it the command is disabled and trigger
    // refuses.
    EXPECT_FALSE(commands->isEnabled(QStringLiteral("redo")));
    EXPECT_FALSE(commands->trigger(QStringLiteral("redo")));
    EXPECT_TRUE(commands->trigger(QStringLiteral("undo")));
    EXPECT_TRUE(test::spinUntil([&] { return !reminderNamed(reminderID); }));
    // The undo ends by announcing itself, after its log mark: the test waits
    // for that, so none of it is still running when the services go.
    EXPECT_TRUE(test::spinUntil([&] {
        // There may be no toast yet, so the optional is tested before it is read. Just the prefix
        // is compared, which leaves the rest of the message free.
        const std::optional<Toast>& toast = h.services->toasts().current();
        return toast && toast->message.startsWith(QLatin1String("Undid: "));
    }));
}

TEST_F(AppCommandsTest, NavigationCommands)
{
    // Sets a known state, so that the toggle below must end in collapsed. The detail column is
    // compared with the value read before its toggle instead.
    navigation.setSidebarCollapsed(false);
    ASSERT_TRUE(commands->trigger(QStringLiteral("newEvent")));
    EXPECT_EQ(navigation.section(), SidebarSection::calendar);
    // The section is switched along with the sheet, so the sheet opens over the page it belongs
    // to.
    EXPECT_EQ(navigation.sheet(), SheetRequest::newEvent());
    EXPECT_EQ(windowOpens, 0); // the sheet waits for the window

    ASSERT_TRUE(commands->trigger(QStringLiteral("newReminder")));
    EXPECT_EQ(navigation.section(), SidebarSection::reminders);
    EXPECT_EQ(navigation.sheet(), SheetRequest::newReminder());

    commands->trigger(QStringLiteral("toggleSidebar"));
    EXPECT_TRUE(navigation.isSidebarCollapsed());
    const bool details = navigation.isDetailColumnVisible();
    commands->trigger(QStringLiteral("toggleDetails"));
    EXPECT_EQ(navigation.isDetailColumnVisible(), !details);
    commands->trigger(QStringLiteral("commandPalette"));
    EXPECT_TRUE(navigation.isCommandPaletteVisible());
    // toggleSidebar, toggleDetails and commandPalette account for the three; newEvent and
    // newReminder added none.
    EXPECT_EQ(windowOpens, 3); // each of those re-opens the window first
}

// The bar shows its menus at once; their items (with their keys) come a turn
// after the window's first frame, and from then on a menu's keys work.
TEST_F(AppCommandsTest, TheMenuBarMakesItsItemsAfterTheFirstFrame)
{
    // Must come before the component is created, because the QML menu bar gets its commands from
    // here and not from a property.
    AppCommands::install(commands.get());
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport Vantle.App\n"
                      "ApplicationWindow { width: 400; height: 300; menuBar: AppMenuBar { objectName: \"bar\" } }",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_TRUE(window) << qPrintable(component.errorString());
    auto* bar = window->findChild<QQuickItem*>(QStringLiteral("bar"));
    ASSERT_TRUE(bar);
    const auto madeNewEvent = [bar] { return bar->findChild<QObject*>(QStringLiteral("command.newEvent")) != nullptr; };
    // The five menus are there before the window is shown, but the items in them are not, as the
    // next check confirms.
    EXPECT_EQ(bar->property("count").toInt(), 5);
    EXPECT_FALSE(madeNewEvent());

    window->show();
    window->requestActivate();
    ASSERT_TRUE(test::spinUntil(madeNewEvent));
    // The shortcut belongs to the menu item, so the key is pressed after the item has been made.
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(navigation.sheet(), SheetRequest::newEvent());
    // The window goes before the commands are withdrawn, so no live menu bar is left without them.
    // The null also keeps the pointer from outliving this fixture.
    object.reset();
    AppCommands::install(nullptr);
}

// Two enabled shortcuts on one sequence are ambiguous and neither fires: a
// page holding Ctrl+N for itself claims it, and New Event drops its keys
// (its title and click stay) until the page lets go.
TEST_F(AppCommandsTest, APageClaimingKeysTakesThemFromTheMenuCommand)
{
    AppCommands::install(commands.get());
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport Vantle.App\n"
                      "ApplicationWindow { width: 400; height: 300; menuBar: AppMenuBar { objectName: \"bar\" }\n"
                      "  property int pageNew: 0\n"
                      "  Shortcut { sequence: \"Ctrl+N\"; enabled: pageShown; onActivated: pageNew++ }\n"
                      "  property bool pageShown: false }",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_TRUE(window) << qPrintable(component.errorString());
    auto* bar = window->findChild<QQuickItem*>(QStringLiteral("bar"));
    window->show();
    window->requestActivate();
    ASSERT_TRUE(test::spinUntil([bar] { return bar->findChild<QObject*>(QStringLiteral("command.newEvent")) != nullptr; }));

    // The page's shortcut is enabled and the keys are claimed before a key is pressed, so no key
    // press meets two enabled shortcuts.
    window->setProperty("pageShown", true);
    commands->claimKeys(QStringLiteral("Ctrl+N"));
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(window->property("pageNew").toInt(), 1);
    // The key reached the page alone: its counter rose and no sheet was requested.
    EXPECT_FALSE(navigation.sheet());
    EXPECT_TRUE(commands->keysOf(QStringLiteral("newEvent")).isEmpty());
    QStringList titles;
    for (const QVariant& item : commands->items(QStringLiteral("File")))
        titles << item.toMap().value(QStringLiteral("title")).toString() + QLatin1Char('=')
                + item.toMap().value(QStringLiteral("keys")).toString();
    // The row keeps its title and shows no keys. The trigger below stands for the click that still
    // works.
    EXPECT_EQ(titles.first(), QStringLiteral("New Event="));
    EXPECT_TRUE(commands->trigger(QStringLiteral("newEvent")));
    // Clears the sheet left by that trigger. Otherwise the check after the last key press would
    // pass even if the key did nothing.
    navigation.setSheet(std::nullopt);

    window->setProperty("pageShown", false);
    commands->releaseKeys(QStringLiteral("Ctrl+N"));
    EXPECT_EQ(commands->keysOf(QStringLiteral("newEvent")), QStringLiteral("Ctrl+N"));
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(navigation.sheet(), SheetRequest::newEvent());
    // Still 1: the disabled page shortcut did not react to the second key press.
    EXPECT_EQ(window->property("pageNew").toInt(), 1);
    object.reset();
    AppCommands::install(nullptr);
}

TEST_F(AppCommandsTest, MenusShowALineBeforeEachGroup)
{
    // Turns menu rows into short strings, a dash for a separator and the id for a command, so that
    // groups and order can be compared at once.
    const auto rows = [&](const char* menu) {
        QStringList shown;
        for (const QVariant& row : commands->menuRows(QString::fromLatin1(menu)))
            shown << (row.toMap().value(QStringLiteral("separator")).toBool() ? QStringLiteral("—")
                                                                              : row.toMap().value(QStringLiteral("id")).toString());
        return shown;
    };
    // A line stands between groups, not above the first one. A menu with a single group, such as
    // File, has none, and an unknown menu gives an empty list.
    EXPECT_EQ(rows("Vantle"), (QStringList { "checkForUpdates", "whatsNew", "welcomeTour", "—", "settings", "—", "quit" }));
    EXPECT_EQ(rows("File"), (QStringList { "newEvent", "newReminder", "createMeetingNote" }));
    EXPECT_TRUE(rows("Nowhere").isEmpty());
}

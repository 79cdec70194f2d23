// The reminder inspector in the assembled main window (the scene under the
// app's menu bar) under an X server, driven by real pointer and key input
// (xdotool), over a real reminders store in a temporary folder and the live
// executor: Reminders clicked in the sidebar, then the list, then a reminder's
// row shows it in the detail column, and every save rewrites its .ics file.
#include "FeatureUI/ReminderInspector/ReminderInspectorModel.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "support/LiveRemindersWindowX11.h"
#include "support/ServicesHarness.h"

#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

// Checks the inspector from both ends: input goes in through the window, and the result is read
// back from the store and the activity log. SetUp leaves the first of two reminders open in the
// inspector and notes how many actions are logged by then, so updates() counts what a test itself
// caused. Saves land some time after the input, so the tests poll with spinUntil for what should
// happen and wait out the typing pause with spinFor to show that nothing more does.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPagePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ReminderInspectorPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EditorKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EventEditorPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ItemLinksPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FocusPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

namespace vantle::test {
namespace {

class ReminderInspectorX11 : public LiveRemindersWindowX11
{
protected:
    void SetUp() override
    {
        // A fatal assertion in a helper leaves that helper alone, so the macro is what stops SetUp
        // here. The store comes first because the files below are written into its list, and they
        // are in place before the live services are installed.
        ASSERT_NO_FATAL_FAILURE(prepareStore());
        calendars.writeIcs(list.id, true, QStringLiteral("first.ics"), todo(QStringLiteral("first"), QStringLiteral("Call the plumber")));
        calendars.writeIcs(list.id, true, QStringLiteral("second.ics"), todo(QStringLiteral("second"), QStringLiteral("Water the plants")));
        calendars.notice();
        ASSERT_NO_FATAL_FAILURE(installLive());
        first = titled(QStringLiteral("Call the plumber"));
        second = titled(QStringLiteral("Water the plants"));
        // titled() gives a default Reminder when nothing matches, so an empty identifier means the
        // file was not read as a reminder.
        ASSERT_FALSE(first.id.calendarItemIdentifier.isEmpty());
        ASSERT_FALSE(second.id.calendarItemIdentifier.isEmpty());

        // The way a user gets there: Reminders in the sidebar, the list, then the reminder's row.
        ASSERT_NO_FATAL_FAILURE(openOnReminders());
        ASSERT_TRUE(click(waitFor("listRow_" + list.id)));
        // Choosing a list selects no item and shows no inspector; that takes the click on the row
        // below.
        ASSERT_FALSE(navigation.selection().has_value());
        ASSERT_EQ(named("reminderInspector"), nullptr);
        ASSERT_TRUE(click(waitFor("reminderRow_" + first.id.calendarItemIdentifier)));
        ASSERT_TRUE(navigation.selection() == ItemSelection::reminder(first.id));
        // The inner wait is kept to 100 ms so that the outer loop can look at the model again, up
        // to 10 seconds in all.
        ASSERT_TRUE(spinUntil([&] { return inspector() && inspector()->hasReminder() && waitFor("titleField", 100); }, 10000));
        ASSERT_EQ(inspector()->titleText(), QStringLiteral("Call the plumber"));
        ASSERT_TRUE(settled());
        // Taken last, once the window has settled, so that nothing logged on the way here counts
        // as a test's own update.
        logged = loggedCount();
    }
    static QString todo(const QString& uid, const QString& title)
    {
        // Both values go in with one arg() call, so a "%1" inside a title would stay as text.
        return QStringLiteral("BEGIN:VTODO\nUID:%1\nDTSTAMP:20240101T000000Z\nSUMMARY:%2\nEND:VTODO\n").arg(uid, title);
    }
    // Returns the first match in the whole store, so the titles a test looks up must differ.
    Reminder titled(const QString& title)
    {
        for (const Reminder& reminder : await(live->services->reminders()->reminders(ReminderQuery::all(std::nullopt))))
            if (reminder.title == title)
                return reminder;
        return {};
    }
    // Works as a counter while the log holds fewer than the 100 entries asked for.
    int loggedCount() { return int(await(live->services->activityLog()->recent(100)).size()); }

    // Looked up afresh on each call, as the view comes and goes with the selection. Null while no
    // inspector is shown, so callers that may run then check it first.
    ReminderInspectorModel* inspector() const
    {
        QQuickItem* view = findItem(window->contentItem(), [](QQuickItem* item) { return item->objectName() == "reminderInspector"; });
        return view ? view->property("inspector").value<ReminderInspectorModel*>() : nullptr;
    }
    QQuickItem* menuItem(const QString& text) const
    {
        // Starts from the content item's parent where there is one, so that items beside the
        // content are searched too. An entry that isn't visible is passed over, which makes null
        // mean "not open yet" for the callers that poll.
        QQuickItem* root = window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
        return findItem(root, [&](QQuickItem* item) {
            return item->inherits("QQuickMenuItem") && item->property("text").toString() == text && item->isVisible();
        });
    }
    // A reminder that is gone reads as a default one, so a polling test simply sees no match. Use
    // the service directly to tell whether it exists.
    Reminder stored(const Reminder& reminder) { return await(live->services->reminders()->reminder(reminder.id)).value_or(Reminder {}); }
    // The actions the executor logged since the inspector showed the first reminder.
    int updates() { return loggedCount() - logged; }
    void typeIntoTitle(const QString& text)
    {
        ASSERT_TRUE(click(waitFor("titleField")));
        // The click leaves the caret where it landed; End moves it behind the text, so " today"
        // gives "Call the plumber today".
        ASSERT_TRUE(keys("End"));
        ASSERT_TRUE(type(text));
    }

    int logged = 0;
    Reminder first;
    Reminder second;
};

TEST_F(ReminderInspectorX11, ATypedTitleSavesOnceAfterThePause)
{
    typeIntoTitle(QStringLiteral(" today"));
    // Read straight after the last key, before the pause has run out: typing alone must not have
    // saved yet.
    EXPECT_EQ(updates(), 0);
    ASSERT_TRUE(spinUntil([&] { return stored(first).title == QStringLiteral("Call the plumber today"); }, 3000));
    // Proves no second save: longer than the pause after which typing saves.
    spinFor(int(ReminderInspectorModel::kTextSaveDelay.count()) + 200);
    EXPECT_EQ(updates(), 1);
}

TEST_F(ReminderInspectorX11, ReturnSavesAtOnceWithoutANewLine)
{
    typeIntoTitle(QStringLiteral(" now"));
    ASSERT_TRUE(keys("Return"));
    // Allows 400 ms, against the 3000 ms given where the save waits for the pause.
    EXPECT_TRUE(spinUntil([&] { return stored(first).title == QStringLiteral("Call the plumber now"); }, 400));
    // Proves no second save: longer than the pause after which typing saves.
    spinFor(int(ReminderInspectorModel::kTextSaveDelay.count()) + 200);
    EXPECT_EQ(updates(), 1);
    EXPECT_FALSE(inspector()->titleText().contains(QLatin1Char('\n')));
}

TEST_F(ReminderInspectorX11, APriorityChosenRightAfterTypingKeepsBoth)
{
    typeIntoTitle(QStringLiteral("!"));
    ASSERT_TRUE(click(waitFor("priorityMenu")));
    QQuickItem* high = nullptr;
    // The assignment inside the condition keeps the entry that ended the wait, for the click that
    // follows.
    ASSERT_TRUE(spinUntil([&] { return (high = menuItem(QStringLiteral("High"))) != nullptr; }, 2000));
    ASSERT_TRUE(click(high));
    // The menu is used without waiting for the title's save, so the priority must not be written
    // over a reminder that still has the old title, nor the title undo the priority.
    ASSERT_TRUE(spinUntil([&] { return stored(first).title == QStringLiteral("Call the plumber!"); }, 3000));
    ASSERT_TRUE(spinUntil([&] { return stored(first).priority == ReminderPriority::high; }, 3000));
}

TEST_F(ReminderInspectorX11, AnotherReminderSelectedWithTheCaretInTheTitleLeavesItAlone)
{
    typeIntoTitle(QStringLiteral(" soon"));
    // Set directly and not by clicking a row, so the caret stays in the title field while the
    // reminder under it changes.
    navigation.setSelection(ItemSelection::reminder(second.id));
    ASSERT_TRUE(spinUntil([&] { return inspector()->titleText() == QStringLiteral("Water the plants"); }, 3000));
    // Return and leaving the field both save a title. Here they act on a field that now shows the
    // second reminder, whose title must stay as it was.
    ASSERT_TRUE(keys("Return"));
    ASSERT_TRUE(click(waitFor("notesField")));
    // Proves nothing saved into the other reminder: longer than the pause after which typing saves.
    spinFor(int(ReminderInspectorModel::kTextSaveDelay.count()) + 200);
    EXPECT_EQ(stored(second).title, QStringLiteral("Water the plants"));
    EXPECT_EQ(stored(first).title, QStringLiteral("Call the plumber soon"));
}

TEST_F(ReminderInspectorX11, EditAfterTypingOpensTheEditorOnTheNewTitle)
{
    typeIntoTitle(QStringLiteral(" (urgent)"));
    ASSERT_TRUE(click(waitFor("editButton")));
    // The sheet is expected right after the click, while the title gets up to a second to reach
    // the store.
    ASSERT_TRUE(navigation.sheet().has_value());
    EXPECT_EQ(*navigation.sheet(), SheetRequest::editReminder(first.id));
    EXPECT_TRUE(spinUntil([&] { return stored(first).title == QStringLiteral("Call the plumber (urgent)"); }, 1000));
}

TEST_F(ReminderInspectorX11, TheRowsAreReachedByTabAndTheirMenusOpenByKeyboard)
{
    const auto focused = [&] { return window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString(); };
    ASSERT_TRUE(click(waitFor("notesField")));
    // From the notes on, each row's face in order; a due without a time has no Start.
    QStringList reached;
    // The name is noted after each single Tab, so an extra stop, a missing one or a swapped pair
    // would all change the list.
    for (int step = 0; step < 6; ++step) {
        ASSERT_TRUE(keys("Tab"));
        reached << focused();
    }
    EXPECT_EQ(reached, (QStringList { "dueRow", "alertsMenu", "listMenu", "priorityMenu", "repeatMenu", "durationMenu" }));
    // Two steps back from durationMenu: repeatMenu, then priorityMenu.
    ASSERT_TRUE(keys("shift+Tab"));
    ASSERT_TRUE(keys("shift+Tab"));
    ASSERT_EQ(focused(), QStringLiteral("priorityMenu"));
    ASSERT_TRUE(keys("space"));
    ASSERT_TRUE(spinUntil([&] { return menuItem(QStringLiteral("High")) != nullptr; }, 2000));
    // Four steps down from the freshly opened menu land on High, so this count depends on the
    // order of the menu's entries.
    for (int step = 0; step < 4; ++step)
        ASSERT_TRUE(keys("Down"));
    ASSERT_TRUE(keys("Return"));
    EXPECT_TRUE(spinUntil([&] { return stored(first).priority == ReminderPriority::high; }, 3000));
    EXPECT_TRUE(spinUntil([&] { return focused() == QStringLiteral("priorityMenu"); }, 1000)) << "the focus comes back to the face";
    // Return opens a face's menu too.
    ASSERT_TRUE(keys("shift+Tab"));
    ASSERT_EQ(focused(), QStringLiteral("listMenu"));
    ASSERT_TRUE(keys("Return"));
    EXPECT_TRUE(spinUntil([&] { return menuItem(list.title) != nullptr; }, 2000));
    // Closes the menu without choosing, so the reminder stays in its list.
    ASSERT_TRUE(keys("Escape"));
}

TEST_F(ReminderInspectorX11, DeleteConfirmedClosesTheInspector)
{
    ASSERT_TRUE(click(waitFor("deleteButton")));
    ASSERT_TRUE(click(waitFor("dialogButton0")));
    ASSERT_TRUE(spinUntil([&] { return !navigation.selection().has_value(); }, 3000));
    // Asks the service itself, since stored() would turn a missing reminder into a default one.
    // There is no polling: the reminder must already be gone when the selection clears.
    EXPECT_FALSE(await(live->services->reminders()->reminder(first.id)).has_value());
    EXPECT_TRUE(spinUntil([&] { return named("reminderInspector") == nullptr; }, 3000));
}

} // namespace
} // namespace vantle::test

// The reminders page in the assembled main window (the scene under the app's
// menu bar) under an X server, driven by real pointer and key input
// (xdotool), over the mock container's reminders: lists "Tasks" (list-1) and
// "Errands" (list-2).
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/Agenda/EventTiming.h"
#include "FeatureUI/Reminders/ReminderListFlight.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/RemindersPage/RemindersPageModel.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/UserDefaults.h"
#include "support/KeyboardReach.h"
#include "support/MainWindowX11.h"
#include "support/RemindersViews.h"
#include "support/ServicesHarness.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPagePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FocusPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

namespace vantle::test {
namespace {

class RemindersPageX11 : public ::testing::Test, protected MainWindowX11
{
protected:
    void SetUp() override
    {
        harness = std::make_unique<ServicesHarness>();
        reachableOnly = true;
        ASSERT_NO_FATAL_FAILURE(install(*harness->services, *harness->theme, harness->clock));
        navigation.setSection(SidebarSection::reminders);
        ASSERT_NO_FATAL_FAILURE(openWindow());
    }
    void openWindow()
    {
        ASSERT_NO_FATAL_FAILURE(MainWindowX11::openWindow());
        // The scene loads its page twice as it starts; the first goes at the next deferred delete.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(spinUntil([&] { return frame() && frame()->model()->hasLoaded() && waitFor("listRow_list-1", 100); }, 10000));
        ASSERT_TRUE(settled());
    }
    // As the app's next start would: a new window over the same reminders store.
    void relaunch()
    {
        forgetWindow();
        ASSERT_NO_FATAL_FAILURE(openWindow());
    }
    void TearDown() override
    {
        // The view mode and the lists' layout live in the process's
        // preferences: the next case starts on the rows beside the column.
        UserDefaults::standard().remove(QStringLiteral("reminders.viewMode"));
        UserDefaults::standard().remove(QStringLiteral("reminders.listsExpanded"));
        closeWindow();
        uninstall();
    }

    RemindersFrameModel* frame() const { return remindersFrame(window.get()); }
    RemindersPageModel* page() const { return remindersPage(window.get()); }
    // Three reminders in the All view, their rows on screen.
    QList<Reminder> showThree()
    {
        QList<Reminder> added { harness->addReminder(QStringLiteral("Alpha")), harness->addReminder(QStringLiteral("Bravo")),
            harness->addReminder(QStringLiteral("Charlie")) };
        frame()->model()->selectSmart(QStringLiteral("all"));
        await(frame()->model()->reload());
        for (const Reminder& reminder : added)
            EXPECT_TRUE(waitFor(QStringLiteral("reminderRow_") + reminder.id.calendarItemIdentifier));
        return added;
    }
    QString singleSelection() const
    {
        const ReminderID* id = navigation.selection() ? navigation.selection()->asReminder() : nullptr;
        return id ? id->calendarItemIdentifier : QString();
    }
    // Where the item is drawn: positioners (the header's rows) place their
    // children at the window's next polish, so a layout a click just changed
    // is read once that polish has run, as a user sees it in the next frame.
    // Only an item of this window's scene: a page replaced as the mode changes lingers until its deferred delete.
    QQuickItem* onScreen(const QString& name)
    {
        QQuickItem* found = nullptr;
        spinUntil(
            [&] {
                found = findItem(window->contentItem(),
                    [&](QQuickItem* item) { return item->objectName() == name && item->window() == window.get() && item->isVisible(); });
                return found != nullptr;
            },
            5000);
        return found;
    }
    // Calendar mode over `range`, with time slots or the week list, once laid out.
    void showCalendar(const QString& range, bool timeSlots)
    {
        UserDefaults::standard().setString(QStringLiteral("reminders.calendarRange"), range);
        UserDefaults::standard().setBool(QStringLiteral("reminders.calendarTimeSlots"), timeSlots);
        frame()->setViewMode(QStringLiteral("calendar"));
        await(frame()->model()->reload());
        // The new calendar's rows and cells are laid out by the next frames.
        ASSERT_TRUE(settled());
    }
    Reminder addDueToday(const QString& title)
    {
        const QDate today = harness->clock->now().date();
        ReminderDraft draft;
        draft.title = title;
        draft.listID = QStringLiteral("list-1");
        draft.due = ReminderDue::date({ today.year(), today.month(), today.day() });
        return await(harness->reminders->createReminder(draft));
    }
    // Presses on the item and moves by `by` in steps, still held.
    void hold(QQuickItem* item, QPointF by, int steps = 10)
    {
        ASSERT_TRUE(settled());
        const QPointF from = centreOf(item);
        ASSERT_TRUE(MainWindowX11::hold(from, from + by, steps));
    }
    void drag(QQuickItem* item, QPointF by, int steps = 10)
    {
        hold(item, by, steps);
        ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
        ASSERT_TRUE(settled());
    }
    QString listOf(const Reminder& reminder) { return await(harness->reminders->reminder(reminder.id))->listID; }
    std::optional<CalendarSummary> listNamed(const QString& title)
    {
        for (const CalendarSummary& list : await(harness->reminders->lists()))
            if (list.title == title)
                return list;
        return std::nullopt;
    }

    TemporaryXdg xdg;
    std::unique_ptr<ServicesHarness> harness;
};

TEST_F(RemindersPageX11, ListDragStoresTheOrder)
{
    // Errands (list-2) sorts before Tasks (list-1); Tasks dragged up one place leads.
    QQuickItem* tasks = waitFor("listRow_list-1");
    ASSERT_TRUE(tasks);
    const double pitch = tasks->height() + 4;
    drag(tasks, QPointF(0, -pitch));
    const std::optional<QStringList> order = harness->services->settings()->value<QStringList>(QStringLiteral("reminders.listOrder"));
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(order->value(0), QStringLiteral("list-1"));
    EXPECT_EQ(frame()->model()->listIDsOfAccount(frame()->model()->listGroups().value(0).accountTitle).value(0), QStringLiteral("list-1"));
}

TEST_F(RemindersPageX11, IconPickerSearchesPicksAndResets)
{
    const auto iconButton = [&] {
        QQuickItem* row = waitFor("listRow_list-1");
        return row ? findItem(row, [](QQuickItem* item) { return item->objectName() == "rowIconButton" && item->isVisible(); }) : nullptr;
    };
    ASSERT_TRUE(click(iconButton()));
    QQuickItem* picker = waitFor("listIconPicker");
    ASSERT_TRUE(picker);
    // Typing goes straight into the search; a word of a symbol's name keeps it.
    ASSERT_TRUE(type("cart"));
    EXPECT_EQ(picker->property("model").value<QObject*>()->property("query").toString(), "cart");
    QQuickItem* cart = waitFor("iconCell_cart.fill");
    ASSERT_TRUE(cart);
    // The cell shows its name on hover.
    ASSERT_TRUE(pointerTo(centreOf(cart)));
    ASSERT_TRUE(spinUntil([&] { return cart->property("hovered").toBool(); }, 2000));
    ASSERT_TRUE(click(cart));
    ASSERT_TRUE(spinUntil([&] { return frame()->iconPickerListID().isEmpty(); }, 3000)) << "a pick closes the popover";
    QVariantMap info = frame()->model()->listInfo("list-1");
    EXPECT_TRUE(info["hasStoredIcon"].toBool());
    EXPECT_EQ(info["iconText"].toString(), "cart.fill");

    // Reopened, Reset goes back to the automatic icon.
    ASSERT_TRUE(spinUntil([&] { return named("listIconPicker") == nullptr; }, 3000));
    ASSERT_TRUE(click(iconButton()));
    ASSERT_TRUE(waitFor("listIconPicker"));
    ASSERT_TRUE(click(waitFor("pickerReset")));
    ASSERT_TRUE(spinUntil([&] { return !frame()->model()->listInfo("list-1")["hasStoredIcon"].toBool(); }, 3000));
    EXPECT_TRUE(frame()->iconPickerListID().isEmpty());
}

// The sidebar row's icon button lights under the pointer (the faded-out rail
// stacked over the column once took every hover there); a right click on the
// icon still opens the row's menu.
TEST_F(RemindersPageX11, SidebarListIconLightsUnderThePointerAndRightClickStillOpensTheMenu)
{
    QQuickItem* row = waitFor("listRow_list-1");
    ASSERT_TRUE(row);
    QQuickItem* icon = findItem(row, [](QQuickItem* item) { return item->objectName() == "rowIconButton" && item->isVisible(); });
    ASSERT_TRUE(icon);
    QQuickItem* fill = findItem(icon, [](QQuickItem* item) { return item->objectName() == "listIconButtonFill"; });
    ASSERT_TRUE(fill);
    ASSERT_TRUE(pointerTo(centreOf(row) + QPointF(0, 200)));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(icon->property("hovered").toBool());
    ASSERT_TRUE(pointerTo(centreOf(icon)));
    ASSERT_TRUE(spinUntil([&] { return icon->property("hovered").toBool(); }, 2000)) << "the icon button never saw the pointer";
    EXPECT_TRUE(spinUntil([&] { return fill->opacity() > 0.99; }, 2000));
    // Off the icon onto the title: the fill goes, the row is still the one under the pointer.
    ASSERT_TRUE(pointerTo(centreOf(row)));
    EXPECT_TRUE(spinUntil([&] { return !icon->property("hovered").toBool(); }, 2000));
    ASSERT_TRUE(click(icon, "3"));
    EXPECT_TRUE(waitFor("listMenu_rename", 3000)) << "a right click on the icon opens the row's menu";
    EXPECT_TRUE(frame()->iconPickerListID().isEmpty()) << "and leaves the picker closed";
    ASSERT_TRUE(keys("Escape"));
}

TEST_F(RemindersPageX11, RightClickRenamesWithReturn)
{
    ASSERT_TRUE(click(waitFor("listRow_list-2"), "3"));
    ASSERT_TRUE(click(waitFor("listMenu_rename")));
    ASSERT_TRUE(waitFor("renameEditor"));
    ASSERT_TRUE(keys("ctrl+a"));
    ASSERT_TRUE(type("Chores"));
    ASSERT_TRUE(keys("Return"));
    ASSERT_TRUE(spinUntil([&] { return listNamed("Chores").has_value(); }, 5000));
    EXPECT_TRUE(frame()->renamingListID().isEmpty());
}

TEST_F(RemindersPageX11, NewListIsTrimmedAndSelected)
{
    ASSERT_TRUE(click(waitFor("newListButton")));
    ASSERT_TRUE(waitFor("newListEditor"));
    ASSERT_TRUE(type("  Groceries "));
    ASSERT_TRUE(keys("Return"));
    ASSERT_TRUE(spinUntil([&] { return listNamed("Groceries").has_value(); }, 5000));
    const QString id = listNamed("Groceries")->id;
    ASSERT_TRUE(spinUntil([&] { return frame()->model()->selectionValue() == id; }, 5000));
    EXPECT_EQ(frame()->model()->selectionKind(), "list");
}

TEST_F(RemindersPageX11, ShortcutToTheRailAndBackAndANarrowWindow)
{
    QQuickItem* toggle = waitFor("columnListsToggle");
    ASSERT_TRUE(toggle);
    ASSERT_TRUE(keys("ctrl+shift+l"));
    ASSERT_TRUE(spinUntil([&] { return frame()->isRailVisible(); }, 3000));
    ASSERT_TRUE(waitFor("railRow_list-1"));
    ASSERT_TRUE(keys("ctrl+shift+l"));
    ASSERT_TRUE(spinUntil([&] { return !frame()->isRailVisible(); }, 3000));
    EXPECT_TRUE(UserDefaults::standard().boolValue("reminders.listsExpanded").value.value_or(false));

    window->resize(1120, 860);
    ASSERT_TRUE(spinUntil([&] { return frame()->isPageNarrow(); }, 3000));
    EXPECT_TRUE(frame()->isRailVisible());
    EXPECT_TRUE(frame()->isListsColumnExpanded());
    EXPECT_TRUE(waitFor("railRow_list-1"));
}

TEST_F(RemindersPageX11, HandleFiftyPixelsLeftStoresThePane)
{
    navigation.setSelection(ItemSelection::reminder(ReminderID { QStringLiteral("r-1"), std::nullopt }));
    QQuickItem* handle = waitFor("detailResizeHandle");
    ASSERT_TRUE(handle);
    const double before = frame()->detailWidth();
    drag(handle, QPointF(-50, 0));
    EXPECT_NEAR(frame()->detailWidthPref(), before + 50, 1);
    EXPECT_NEAR(UserDefaults::standard().doubleValue("reminders.detailWidth").value.value_or(0), before + 50, 1);
}

TEST_F(RemindersPageX11, MenuNewReminderAsksForTheSelectedTag)
{
    frame()->model()->selectTag(QStringLiteral("errand"));
    ASSERT_TRUE(keys("ctrl+shift+r"));
    ASSERT_TRUE(spinUntil([&] { return navigation.sheet().has_value(); }, 3000));
    const auto* request = std::get_if<SheetRequest::NewReminder>(&navigation.sheet()->value);
    ASSERT_TRUE(request && request->prefill);
    EXPECT_EQ(request->prefill->tags, QStringList({ "errand" }));
}

TEST_F(RemindersPageX11, RowClicksSelectAndEscapeClearsInTurn)
{
    const QList<Reminder> three = showThree();
    const auto row = [&](int i) { return waitFor(QStringLiteral("reminderRow_") + three[i].id.calendarItemIdentifier); };
    ASSERT_TRUE(click(row(0)));
    EXPECT_EQ(singleSelection(), three[0].id.calendarItemIdentifier);
    EXPECT_TRUE(waitFor("detailPane"));
    ASSERT_TRUE(xdotool({ QStringLiteral("keydown"), QStringLiteral("ctrl") }));
    ASSERT_TRUE(click(row(2)));
    ASSERT_TRUE(xdotool({ QStringLiteral("keyup"), QStringLiteral("ctrl") }));
    EXPECT_EQ(page()->multiSelectionCount(), 2);
    EXPECT_TRUE(singleSelection().isEmpty());
    ASSERT_TRUE(xdotool({ QStringLiteral("keydown"), QStringLiteral("shift") }));
    ASSERT_TRUE(click(row(0)));
    ASSERT_TRUE(xdotool({ QStringLiteral("keyup"), QStringLiteral("shift") }));
    EXPECT_EQ(page()->multiSelectionCount(), 3);

    navigation.setSelection(ItemSelection::reminder(three[1].id));
    ASSERT_TRUE(keys("Escape"));
    EXPECT_EQ(page()->multiSelectionCount(), 0);
    EXPECT_EQ(singleSelection(), three[1].id.calendarItemIdentifier);
    ASSERT_TRUE(keys("Escape"));
    EXPECT_FALSE(navigation.selection());
    EXPECT_FALSE(page()->hasSomethingToClear());

    // In a narrow window a row click opens the editor sheet instead.
    window->resize(1000, 860);
    ASSERT_TRUE(spinUntil([&] { return !frame()->hasRoomForDetail(); }, 3000));
    // The header may change its arrangement with the width: the rows move once.
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(row(1)));
    ASSERT_TRUE(navigation.sheet());
    EXPECT_EQ(*navigation.sheet(), SheetRequest::editReminder(three[1].id));
}

// A list scrolled down, then another chosen: the new one opens at its first
// row, and no row of the one before is left drawn over it.
TEST_F(RemindersPageX11, ANewlyChosenListOpensAtItsTop)
{
    QSet<QString> errands;
    for (int i = 0; i < 30; ++i)
        errands.insert(harness->addReminder(QStringLiteral("Errand %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("list-2"))
                           .id.calendarItemIdentifier);
    for (int i = 0; i < 40; ++i)
        harness->addReminder(QStringLiteral("Task %1").arg(i, 2, 10, QLatin1Char('0')));
    await(frame()->model()->reload());
    ASSERT_TRUE(click(waitFor(QStringLiteral("allRow"))));
    QQuickItem* rows = onScreen(QStringLiteral("reminderRows"));
    ASSERT_TRUE(rows);
    const auto atTop = [&] {
        return qFuzzyCompare(
            1.0 + rows->property("contentY").toReal(), 1.0 + rows->property("originY").toReal() - rows->property("topMargin").toReal());
    };
    // The rows drawn inside the list's viewport, by reminder id.
    const auto drawn = [&] {
        QStringList ids;
        const QRectF viewport(0, 0, rows->width(), rows->height());
        for (QQuickItem* row : rows->property("contentItem").value<QQuickItem*>()->childItems()) {
            if (!row->objectName().startsWith(QLatin1String("reminderRowItem_")) || !row->isVisible() || row->opacity() < 0.01)
                continue;
            if (viewport.intersects(row->mapRectToItem(rows, QRectF(0, 0, row->width(), row->height()))))
                ids << row->objectName().mid(int(qstrlen("reminderRowItem_")));
        }
        return ids;
    };

    for (const char* from : { "allRow", "listRow_list-1" }) {
        ASSERT_TRUE(click(waitFor(QString::fromLatin1(from)))) << from;
        ASSERT_TRUE(spinUntil([&] { return rows->property("count").toInt() >= 40; })) << from;
        ASSERT_TRUE(settled());
        ASSERT_TRUE(pointerTo(centreOf(rows)));
        ASSERT_TRUE(xdotool({ QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("30"), QStringLiteral("--delay"),
            QStringLiteral("10"), QStringLiteral("5") }));
        ASSERT_TRUE(spinUntil([&] { return !atTop(); })) << from << ": the wheel did not scroll the rows";

        ASSERT_TRUE(click(waitFor(QStringLiteral("listRow_list-2")))) << from;
        ASSERT_TRUE(spinUntil([&] { return rows->property("count").toInt() == 30; })) << from;
        ASSERT_TRUE(settled());
        EXPECT_TRUE(atTop()) << from << ": opened at " << rows->property("contentY").toReal();
        const QStringList shown = drawn();
        EXPECT_FALSE(shown.isEmpty()) << from;
        for (const QString& id : shown)
            EXPECT_TRUE(errands.contains(id)) << from << ": a row of the list before is still drawn";
    }
}

// The first switch of a fresh page from Today to All draws All's rows
// alone: no row of Today stays drawn over them.
TEST_F(RemindersPageX11, TheFirstSwitchFromTodayLeavesNoRowOfTodayDrawn)
{
    frame()->model()->selectSmart(QStringLiteral("today"));
    ASSERT_NO_FATAL_FAILURE(relaunch());
    // The rows arrive after the list is made, as a store's first read does.
    for (int i = 0; i < 3; ++i)
        addDueToday(QStringLiteral("Today %1").arg(i));
    for (int i = 0; i < 12; ++i)
        harness->addReminder(QStringLiteral("Undated %1").arg(i, 2, 10, QLatin1Char('0')));
    await(frame()->model()->reload());
    QQuickItem* rows = onScreen(QStringLiteral("reminderRows"));
    ASSERT_TRUE(rows);
    ASSERT_TRUE(spinUntil([&] { return rows->property("count").toInt() == 3; })) << rows->property("count").toInt();
    ASSERT_TRUE(settled());

    ASSERT_TRUE(click(waitFor(QStringLiteral("allRow"))));
    ASSERT_TRUE(spinUntil([&] { return rows->property("count").toInt() == 15; })) << rows->property("count").toInt();
    ASSERT_TRUE(settled());
    // Everything the list draws in the viewport, with where it is drawn. By
    // any name: Today's row left behind had lost its reminder, and its name
    // with it.
    QList<std::pair<QString, QRectF>> drawn;
    const QRectF viewport(0, 0, rows->width(), rows->height());
    for (QQuickItem* row : rows->property("contentItem").value<QQuickItem*>()->childItems()) {
        if (!row->isVisible() || row->opacity() < 0.01 || row->width() <= 0 || row->height() <= 0)
            continue;
        const QRectF at = row->mapRectToItem(rows, QRectF(0, 0, row->width(), row->height()));
        if (viewport.intersects(at))
            drawn.append({ row->objectName().isEmpty() ? QStringLiteral("(a row without a reminder)") : row->objectName(), at });
    }
    EXPECT_GE(drawn.size(), 10);
    for (qsizetype i = 0; i < drawn.size(); ++i)
        for (qsizetype j = i + 1; j < drawn.size(); ++j)
            EXPECT_FALSE(drawn[i].second.intersects(drawn[j].second))
                << drawn[i].first.toStdString() << " is drawn over " << drawn[j].first.toStdString();
}

TEST_F(RemindersPageX11, HeldSpaceCompletesOnceAndReturnEdits)
{
    const QList<Reminder> three = showThree();
    ASSERT_TRUE(click(waitFor(QStringLiteral("reminderRow_") + three[1].id.calendarItemIdentifier)));
    // The key goes to the row the click selected: wait until a busy machine has handled the click.
    ASSERT_TRUE(spinUntil([&] { return singleSelection() == three[1].id.calendarItemIdentifier; }, 5000));
    ASSERT_TRUE(settled());
    // Held for most of a second: the key repeats, the reminder completes once.
    ASSERT_TRUE(xdotool({ QStringLiteral("keydown"), QStringLiteral("space") }));
    // Not a wait: the hold itself is the input, long enough for the server to repeat the key.
    spinFor(900);
    ASSERT_TRUE(xdotool({ QStringLiteral("keyup"), QStringLiteral("space") }));
    ASSERT_TRUE(spinUntil([&] { return await(harness->reminders->reminder(three[1].id))->isCompleted; }, 5000));
    // Every repeat handled and the window at rest: a second toggle would have reopened it by now.
    ASSERT_TRUE(settled());
    EXPECT_TRUE(await(harness->reminders->reminder(three[1].id))->isCompleted) << "no second toggle reopened it";
    int completions = 0;
    for (const ActivityEntry& entry : await(harness->log->recent(20)))
        completions
            += entry.actionType == QLatin1String("completeReminder") || entry.actionType == QLatin1String("uncompleteReminder") ? 1 : 0;
    EXPECT_EQ(completions, 1);

    ASSERT_TRUE(keys("Return"));
    ASSERT_TRUE(navigation.sheet());
    EXPECT_EQ(*navigation.sheet(), SheetRequest::editReminder(three[1].id));
}

// By keys alone: Tab reaches the rows as one stop, the arrows move the
// selection with the keys (the row is what a screen reader reads as
// focused), Space completes, Return opens the editor, Delete asks and then
// deletes, and Ctrl+Z brings the reminder back.
TEST_F(RemindersPageX11, RowsByKeysAloneCompleteOpenDeleteAndUndo)
{
    QAccessible::setActive(true);
    const QList<Reminder> three = showThree();
    auto shown = [&](int row) {
        const QString key = page()->rowID(row);
        for (const Reminder& reminder : three)
            if (reminder.id.calendarItemIdentifier == key)
                return reminder;
        return Reminder {};
    };
    auto listed = [&](const QString& title) {
        const QList<ReminderEntry>& entries = page()->filteredEntries();
        return std::any_of(entries.begin(), entries.end(), [&](const ReminderEntry& entry) { return entry.reminder.title == title; });
    };
    QQuickItem* rows = waitFor("reminderRows");
    ASSERT_TRUE(rows);
    ASSERT_TRUE(tabUntil(window.get(), [&](QQuickItem* focus) { return holdsKeys(rows, window.get()) && focus != rows; }))
        << "Tab never reached a row of the list";
    EXPECT_EQ(singleSelection(), page()->rowID(0));
    ASSERT_TRUE(keys("Down"));
    const Reminder second = shown(1);
    ASSERT_TRUE(spinUntil([&] { return singleSelection() == second.id.calendarItemIdentifier; }));
    QQuickItem* focused = window->activeFocusItem();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName(), QStringLiteral("reminderRow_") + second.id.calendarItemIdentifier);
    const AccessibleFocus spoken = accessibleFocus(window.get());
    EXPECT_EQ(spoken.object, focused);
    EXPECT_EQ(spoken.role, QAccessible::ListItem);
    EXPECT_TRUE(spoken.focused);
    EXPECT_TRUE(spoken.name.startsWith(second.title)) << qPrintable(spoken.name);

    ASSERT_TRUE(keys("space"));
    ASSERT_TRUE(spinUntil([&] { return await(harness->reminders->reminder(second.id))->isCompleted; }, 5000));

    ASSERT_TRUE(keys("End"));
    const Reminder last = shown(page()->rows()->count() - 1);
    ASSERT_TRUE(spinUntil([&] { return singleSelection() == last.id.calendarItemIdentifier; }));
    ASSERT_TRUE(keys("Delete"));
    ASSERT_TRUE(spinUntil([&] { return page()->hasPendingDelete(); }, 3000));
    EXPECT_EQ(page()->deleteTitle(), QStringLiteral("Delete %1?").arg(last.title));
    ASSERT_TRUE(keys("Return"));
    ASSERT_TRUE(spinUntil([&] { return !await(harness->reminders->reminder(last.id)).has_value(); }, 5000));
    ASSERT_TRUE(spinUntil([&] { return !listed(last.title); }));
    EXPECT_TRUE(holdsKeys(rows, window.get())) << "the keys stay in the list";
    ASSERT_TRUE(keys("ctrl+z"));
    ASSERT_TRUE(spinUntil([&] { return listed(last.title); }, 5000)) << "the undo brings the reminder back";

    ASSERT_TRUE(spinUntil([&] { return holdsKeys(rows, window.get()); }));
    ASSERT_TRUE(keys("Home"));
    const QString firstKey = page()->rowID(0);
    ASSERT_TRUE(spinUntil([&] { return singleSelection() == firstKey; }));
    ASSERT_TRUE(keys("Return"));
    ASSERT_TRUE(navigation.sheet());
    EXPECT_EQ(*navigation.sheet(), SheetRequest::editReminder(ReminderID { firstKey, std::nullopt }));
    QAccessible::setActive(false);
}

// What a keyboard user hears of the list's changes: a reminder completed
// by Space is told by its toast, which a screen reader speaks as it shows
// (a notification), while the row keeps the keys; after a Delete the keys,
// and a screen reader's focus, go to the next row, or to the one before
// when the last one went.
TEST_F(RemindersPageX11, ACompletionIsHeardAndADeleteHandsTheKeysToTheNextRow)
{
    QAccessible::setActive(true);
    const QList<Reminder> three = showThree();
    QQuickItem* rows = waitFor("reminderRows");
    ASSERT_TRUE(rows);
    ASSERT_TRUE(tabUntil(window.get(), [&](QQuickItem* focus) { return holdsKeys(rows, window.get()) && focus != rows; }))
        << "Tab never reached a row of the list";
    const auto rowOf = [&](const QString& id) { return named(QStringLiteral("reminderRow_") + id); };
    const auto focusedName
        = [&] { return window->activeFocusItem() ? window->activeFocusItem()->objectName() : QStringLiteral("nothing"); };

    ASSERT_TRUE(keys("Home"));
    const QString first = page()->rowID(0);
    ASSERT_TRUE(spinUntil([&] { return singleSelection() == first; }));
    QQuickItem* completed = rowOf(first);
    ASSERT_TRUE(keys("space"));
    ASSERT_TRUE(spinUntil([&] { return await(harness->reminders->reminder(ReminderID { first, std::nullopt }))->isCompleted; }, 5000));
    const Reminder* done = nullptr;
    for (const Reminder& reminder : three)
        if (reminder.id.calendarItemIdentifier == first)
            done = &reminder;
    ASSERT_TRUE(done);
    QQuickItem* toast = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (toast = named(QStringLiteral("toastCapsule"))) && toast->isVisible(); }, 5000));
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(toast);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->role(), QAccessible::Notification) << "a screen reader does not speak the toast as it shows";
    EXPECT_EQ(told->text(QAccessible::Name), QStringLiteral("Completed '%1'").arg(done->title));
    EXPECT_EQ(accessibleFocus(window.get()).object, completed) << "the keys left the row for " << qPrintable(focusedName());

    // Deletes the current row by keys; the keys must then be on `expected`'s row.
    const auto deleteCurrent = [&](const QString& expected) {
        const QString gone = singleSelection();
        ASSERT_TRUE(keys("Delete"));
        ASSERT_TRUE(spinUntil([&] { return page()->hasPendingDelete(); }, 3000));
        ASSERT_TRUE(keys("Return"));
        ASSERT_TRUE(spinUntil([&] { return !await(harness->reminders->reminder(ReminderID { gone, std::nullopt })).has_value(); }, 5000));
        QQuickItem* next = nullptr;
        EXPECT_TRUE(spinUntil([&] { return (next = rowOf(expected)) && window->activeFocusItem() == next; }, 5000))
            << "the keys are on " << qPrintable(focusedName());
        EXPECT_EQ(singleSelection(), expected);
        EXPECT_EQ(accessibleFocus(window.get()).object, next);
    };
    {
        SCOPED_TRACE("the first row");
        ASSERT_NO_FATAL_FAILURE(deleteCurrent(page()->rowID(1)));
    }
    ASSERT_TRUE(keys("End"));
    const QString last = page()->rowID(page()->rows()->count() - 1);
    ASSERT_TRUE(spinUntil([&] { return singleSelection() == last; }));
    {
        SCOPED_TRACE("the last row");
        ASSERT_NO_FATAL_FAILURE(deleteCurrent(page()->rowID(page()->rows()->count() - 2)));
    }
    QAccessible::setActive(false);
}

TEST_F(RemindersPageX11, TickedDailyReminderStaysOpenOnTomorrowsDue)
{
    const QDate today = harness->clock->now().date();
    ReminderDraft draft;
    draft.title = QStringLiteral("Water the plants");
    draft.listID = QStringLiteral("list-1");
    draft.due = ReminderDue::date({ today.year(), today.month(), today.day() });
    draft.recurrence = RecurrenceRule(RecurrenceRule::Frequency::daily, 1, {}, RecurrenceRule::End::never(), false);
    const Reminder daily = await(harness->reminders->createReminder(draft));
    frame()->model()->selectSmart(QStringLiteral("all"));
    await(frame()->model()->reload());
    const QString rowName = QStringLiteral("reminderRow_") + daily.id.calendarItemIdentifier;
    QQuickItem* row = waitFor(rowName);
    ASSERT_TRUE(row);
    QQuickItem* subtitle = findItemNamed(row, "subtitle");
    ASSERT_TRUE(subtitle);
    EXPECT_TRUE(subtitle->property("text").toString().contains(QStringLiteral("Today")))
        << qPrintable(subtitle->property("text").toString());

    ASSERT_TRUE(click(findItemNamed(row, "checkbox")));
    const QDate tomorrow = today.addDays(1);
    const ReminderDue next = ReminderDue::date({ tomorrow.year(), tomorrow.month(), tomorrow.day() });
    ASSERT_TRUE(spinUntil([&] { return await(harness->reminders->reminder(daily.id))->due == next; }, 5000));
    // The row stays, unticked, and tells the next day as the page words it.
    const QString nextText = EventTiming::due(next, CalendarHelper::current(), harness->clock->now());
    ASSERT_TRUE(spinUntil(
        [&] {
            row = named(rowName);
            subtitle = row ? findItemNamed(row, "subtitle") : nullptr;
            return subtitle && subtitle->property("text").toString().contains(nextText);
        },
        5000))
        << qPrintable(subtitle ? subtitle->property("text").toString() : QStringLiteral("no row"));
    EXPECT_FALSE(findItemNamed(row, "checkbox")->property("isOn").toBool());
    EXPECT_FALSE(await(harness->reminders->reminder(daily.id))->isCompleted);
}

TEST_F(RemindersPageX11, RowMenuFlagsAndDeletesAfterTheDialog)
{
    const QList<Reminder> three = showThree();
    const QString name = QStringLiteral("reminderRow_") + three[0].id.calendarItemIdentifier;
    ASSERT_TRUE(click(waitFor(name), "3"));
    ASSERT_TRUE(click(waitFor("rowMenu_flag")));
    ASSERT_TRUE(spinUntil([&] { return await(harness->reminders->reminder(three[0].id))->isFlagged; }, 5000));

    await(frame()->model()->reload());
    ASSERT_TRUE(click(waitFor(name), "3"));
    ASSERT_TRUE(click(waitFor("rowMenu_delete")));
    ASSERT_TRUE(spinUntil([&] { return page()->hasPendingDelete(); }, 3000));
    EXPECT_EQ(page()->deleteTitle(), "Delete Alpha?");
    ASSERT_TRUE(click(waitFor("dialogButton0")));
    ASSERT_TRUE(spinUntil([&] { return !await(harness->reminders->reminder(three[0].id)).has_value(); }, 5000));
    EXPECT_FALSE(page()->hasPendingDelete());
}

TEST_F(RemindersPageX11, VerticalRowDragStoresTheManualOrder)
{
    const QList<Reminder> three = showThree();
    QQuickItem* alpha = waitFor(QStringLiteral("reminderRow_") + three[0].id.calendarItemIdentifier);
    ASSERT_TRUE(alpha);
    const double pitch = alpha->height() + 4;
    drag(alpha, QPointF(0, 2 * pitch + 6), 14);
    ASSERT_TRUE(spinUntil([&] { return frame()->model()->sortOption() == ReminderSortOption::manual; }, 3000));
    QStringList shown;
    for (const ReminderEntry& entry : page()->filteredEntries())
        shown << entry.reminder.title;
    EXPECT_EQ(shown.indexOf("Alpha"), 2) << shown.join(", ").toStdString();
    EXPECT_TRUE(harness->services->settings()->jsonText(QStringLiteral("reminders.manualOrder.smart.all")).has_value());
}

TEST_F(RemindersPageX11, TornOffRowReleasedElsewhereFliesBackAndACancelMovesNothing)
{
    const QList<Reminder> three = showThree();
    QQuickItem* bravo = waitFor(QStringLiteral("reminderRow_") + three[1].id.calendarItemIdentifier);
    ASSERT_TRUE(bravo);
    ReminderListFlight* flight = frame()->listFlight();

    // Torn off leftwards and let go inside the main column: back home, nothing moved.
    hold(bravo, QPointF(-90, 0));
    ASSERT_TRUE(flight->isCarrying());
    const int row = page()->rows()->indexOf(three[1].id.calendarItemIdentifier);
    EXPECT_TRUE(page()->rows()->rows().at(row).values.value("ghost").toBool());
    ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
    ASSERT_TRUE(spinUntil([&] { return !flight->hasCargo(); }, 3000));
    EXPECT_EQ(listOf(three[1]), "list-1");

    // Carried over Errands, then the window loses the focus: home again, and
    // the release afterwards moves nothing.
    QQuickItem* errands = waitFor("listRow_list-2");
    ASSERT_TRUE(errands);
    hold(bravo, centreOf(errands) - centreOf(bravo), 16);
    ASSERT_TRUE(flight->isCarrying());
    EXPECT_EQ(flight->targetListID(), "list-2");
    QQuickWindow other;
    other.setGeometry(1600, 40, 120, 80);
    other.show();
    other.requestActivate();
    ASSERT_TRUE(spinUntil([&] { return !window->isActive(); }, 3000));
    EXPECT_FALSE(flight->isCarrying());
    ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
    // The release handled, the window at rest (it need not be active): a drop would have moved the reminder.
    ASSERT_TRUE(waitUntilSettled(window.get(), { .active = false }));
    EXPECT_EQ(listOf(three[1]), "list-1");
}

TEST_F(RemindersPageX11, RowCarriedOntoAListLandsThereAndTheListsIconBounces)
{
    const QList<Reminder> three = showThree();
    QQuickItem* bravo = waitFor(QStringLiteral("reminderRow_") + three[1].id.calendarItemIdentifier);
    QQuickItem* errands = waitFor("listRow_list-2");
    ASSERT_TRUE(bravo && errands);
    // The list's icon as drawn now (a reload may make the row anew).
    const auto bounce = [&]() -> QQuickItem* {
        QQuickItem* row = named("listRow_list-2");
        return row ? findItemNamed(row, QStringLiteral("dropIconBounce")) : nullptr;
    };
    ASSERT_TRUE(bounce());
    ReminderListFlight* flight = frame()->listFlight();

    hold(bravo, centreOf(errands) - centreOf(bravo), 16);
    ASSERT_TRUE(flight->isCarrying());
    EXPECT_EQ(flight->targetListID(), "list-2");
    // The landing plays the icon's bounce: it swells past its size, then
    // settles. Its 90-ms rise is followed as the scale changes, not sampled
    // between event batches, which a loaded machine spaces further apart.
    double largest = 1;
    QPointer<QQuickItem> followed;
    QMetaObject::Connection following;
    const auto follow = [&] {
        QQuickItem* icon = bounce();
        if (!icon || icon == followed)
            return;
        QObject::disconnect(following);
        followed = icon;
        following
            = QObject::connect(icon, &QQuickItem::scaleChanged, icon, [&largest, icon] { largest = std::max(largest, icon->scale()); });
    };
    follow();
    ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
    QElapsedTimer sinceArrival;
    spinUntil(
        [&] {
            follow();
            if (!sinceArrival.isValid() && flight->arrivalsFor("list-2") > 0)
                sinceArrival.start();
            return sinceArrival.isValid() && sinceArrival.elapsed() > 300;
        },
        3000);
    QObject::disconnect(following);
    EXPECT_GT(largest, 1.2);
    EXPECT_EQ(flight->arrivalsFor("list-2"), 1);
    ASSERT_TRUE(spinUntil([&] { return listOf(three[1]) == "list-2"; }, 5000));
    EXPECT_EQ(listOf(three[0]), "list-1");
    EXPECT_TRUE(spinUntil([&] { return !flight->hasCargo() && bounce() && bounce()->scale() == 1; }, 3000));
}

// A row carried onto Errands moves there; the toast's one Undo brings it
// back. Both in the lists column and in the rail.
TEST_F(RemindersPageX11, RowDroppedOnTheOtherListMovesAndOneUndoRestoresIt)
{
    const QList<Reminder> three = showThree();
    ReminderListFlight* flight = frame()->listFlight();
    for (const bool rail : { false, true }) {
        SCOPED_TRACE(rail ? "rail" : "column");
        if (rail) {
            ASSERT_TRUE(keys("ctrl+shift+l"));
            ASSERT_TRUE(spinUntil([&] { return frame()->isRailVisible(); }, 3000));
        }
        QQuickItem* bravo = waitFor(QStringLiteral("reminderRow_") + three[1].id.calendarItemIdentifier);
        QQuickItem* errands = waitFor(rail ? "railRow_list-2" : "listRow_list-2");
        ASSERT_TRUE(bravo && errands);
        hold(bravo, centreOf(errands) - centreOf(bravo), 16);
        ASSERT_TRUE(flight->isCarrying());
        EXPECT_EQ(flight->targetListID(), "list-2");
        ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
        ASSERT_TRUE(spinUntil([&] { return listOf(three[1]) == QLatin1String("list-2"); }, 5000));
        EXPECT_EQ(listOf(three[0]), "list-1") << "only the carried row moves";

        ASSERT_TRUE(spinUntil([&] { return !flight->hasCargo(); }, 3000));
        ASSERT_TRUE(click(waitFor("toastUndo")));
        ASSERT_TRUE(spinUntil([&] { return listOf(three[1]) == QLatin1String("list-1"); }, 5000));
        await(frame()->model()->reload());
    }
}

// Three rows picked with Ctrl, then the bar's Flag: one toast for the three,
// and its one Undo unflags them all.
TEST_F(RemindersPageX11, CtrlClickedRowsFlaggedFromTheBarUndoAtOnce)
{
    const QList<Reminder> three = showThree();
    for (const Reminder& reminder : three)
        ASSERT_TRUE(click(waitFor(QStringLiteral("reminderRow_") + reminder.id.calendarItemIdentifier), "1", "ctrl"));
    ASSERT_EQ(page()->multiSelectionCount(), 3);
    int shown = 0;
    QObject::connect(&harness->services->toasts(), &ToastCenter::currentChanged, window.get(),
        [&] { shown += harness->services->toasts().current().has_value() ? 1 : 0; });

    ASSERT_TRUE(click(waitFor("bulkButton_flag")));
    QQuickItem* flag = waitFor("bulkMenuRow");
    ASSERT_TRUE(flag);
    flag = findItem(window->contentItem(), [](QQuickItem* item) {
        return item->objectName() == QLatin1String("bulkMenuRow") && item->isVisible() && item->property("text").toString() == "Flag";
    });
    ASSERT_TRUE(click(flag));
    const auto flagged = [&] {
        int count = 0;
        for (const Reminder& reminder : three)
            count += await(harness->reminders->reminder(reminder.id))->isFlagged ? 1 : 0;
        return count;
    };
    ASSERT_TRUE(spinUntil([&] { return flagged() == 3; }, 5000));
    ASSERT_TRUE(spinUntil([&] { return harness->services->toasts().current().has_value(); }, 3000));
    EXPECT_EQ(harness->services->toasts().current()->message, "Flagged 3 reminders");
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(click(waitFor("toastUndo")));
    EXPECT_TRUE(spinUntil([&] { return flagged() == 0; }, 5000));
}

// Calendar mode: Space completes the selected chip's reminder and Return
// opens its editor.
TEST_F(RemindersPageX11, CalendarSpaceCompletesTheSelectedChipAndReturnEdits)
{
    ReminderDraft draft;
    draft.title = QStringLiteral("Water the plants");
    draft.listID = QStringLiteral("list-1");
    draft.due = ReminderDue::dateTime(harness->clock->now().addSecs(60));
    const Reminder plants = await(harness->reminders->createReminder(draft));
    frame()->model()->selectSmart(QStringLiteral("all"));
    await(frame()->model()->reload());

    // The rows held the keys; after the calendar segment's click the calendar
    // does. The switch leaves nothing selected: the reminder is selected again
    // as the inspector would.
    ASSERT_TRUE(click(waitFor(QStringLiteral("reminderRow_") + plants.id.calendarItemIdentifier)));
    ASSERT_TRUE(click(findItemNamed(waitFor("viewModeSwitch"), "iconSegment1")));
    // A loaded machine may deliver the click after the helper's own wait.
    ASSERT_TRUE(spinUntil([&] { return frame()->viewMode() == "calendar"; }, 3000)) << qPrintable(frame()->viewMode());
    ASSERT_TRUE(waitFor(QStringLiteral("calendarChip-") + plants.id.calendarItemIdentifier));
    navigation.setSelection(ItemSelection::reminder(plants.id));
    ASSERT_TRUE(spinUntil([&] { return page()->selectedReminderID() == plants.id.calendarItemIdentifier; }, 3000));
    ASSERT_TRUE(keys("space"));
    ASSERT_TRUE(spinUntil([&] { return await(harness->reminders->reminder(plants.id))->isCompleted; }, 5000));
    ASSERT_TRUE(keys("Return"));
    ASSERT_TRUE(navigation.sheet());
    EXPECT_EQ(*navigation.sheet(), SheetRequest::editReminder(plants.id));
}

TEST_F(RemindersPageX11, RowMenuLightsOnlyItsOwnRowWhileOpen)
{
    const QList<Reminder> three = showThree();
    const auto lit = [&] {
        QStringList rows;
        findItem(window->contentItem(), [&](QQuickItem* item) {
            if (item->objectName() == QLatin1String("rowMenuHighlight") && item->isVisible()) {
                for (QQuickItem* sibling : item->parentItem()->childItems()) {
                    if (sibling->objectName().startsWith(QLatin1String("reminderRow_")))
                        rows << sibling->objectName().mid(12);
                }
            }
            return false;
        });
        return rows;
    };
    EXPECT_TRUE(lit().isEmpty());
    ASSERT_TRUE(click(waitFor(QStringLiteral("reminderRow_") + three[1].id.calendarItemIdentifier), "3"));
    ASSERT_TRUE(waitFor("rowMenu_edit"));
    EXPECT_EQ(lit(), QStringList { three[1].id.calendarItemIdentifier });
    ASSERT_TRUE(keys("Escape"));
    EXPECT_TRUE(spinUntil([&] { return lit().isEmpty(); }, 2000));
    // A left click lights nothing: it selects.
    ASSERT_TRUE(click(waitFor(QStringLiteral("reminderRow_") + three[2].id.calendarItemIdentifier)));
    EXPECT_TRUE(lit().isEmpty());
}

TEST_F(RemindersPageX11, ChevronCollapsesTheSubtasksAndTheRowsEndWhole)
{
    const Reminder parent = harness->addReminder(QStringLiteral("Party"));
    for (const char* title : { "Cake", "Music" }) {
        ReminderDraft draft;
        draft.title = QString::fromLatin1(title);
        draft.listID = QStringLiteral("list-1");
        draft.parentID = parent.id;
        await(harness->reminders->createReminder(draft));
    }
    frame()->model()->selectSmart(QStringLiteral("all"));
    await(frame()->model()->reload());
    const QString parentRow = QStringLiteral("reminderRow_") + parent.id.calendarItemIdentifier;
    ASSERT_TRUE(waitFor(parentRow));
    ASSERT_EQ(page()->rows()->count(), 3);
    QQuickItem* chevron = findItemNamed(waitFor(parentRow), "chevron");
    ASSERT_TRUE(click(chevron));
    ASSERT_TRUE(spinUntil([&] { return page()->rows()->count() == 1; }, 2000));
    EXPECT_TRUE(frame()->model()->isCollapsed(parent.id));
    // Once the rows have gone only the parent's row is drawn, whole.
    const auto drawnRows = [&] {
        QList<QQuickItem*> rows;
        findItem(window->contentItem(), [&](QQuickItem* item) {
            if (item->objectName().startsWith(QLatin1String("reminderRow_")) && item->isVisible() && item->parentItem()->isVisible())
                rows.append(item);
            return false;
        });
        return rows;
    };
    EXPECT_TRUE(spinUntil([&] { return settled() && drawnRows().size() == 1; })) << drawnRows().size();
    for (const QQuickItem* item : drawnRows())
        EXPECT_EQ(item->parentItem()->opacity() * item->parentItem()->parentItem()->opacity(), 1.0);
    ASSERT_TRUE(click(chevron));
    ASSERT_TRUE(spinUntil([&] { return page()->rows()->count() == 3; }, 2000));
    ASSERT_TRUE(settled());
    findItem(window->contentItem(), [&](QQuickItem* item) {
        if (item->objectName().startsWith(QLatin1String("reminderRow_")) && item->parentItem()->isVisible()) {
            EXPECT_EQ(item->parentItem()->opacity() * item->parentItem()->parentItem()->opacity(), 1.0) << qPrintable(item->objectName());
        }
        return false;
    });
}

TEST_F(RemindersPageX11, ChevronCollapseAndExpandSurviveARelaunch)
{
    const Reminder parent = harness->addReminder(QStringLiteral("Party"));
    for (const char* title : { "Cake", "Music" }) {
        ReminderDraft draft;
        draft.title = QString::fromLatin1(title);
        draft.listID = QStringLiteral("list-1");
        draft.parentID = parent.id;
        await(harness->reminders->createReminder(draft));
    }
    const QString parentRow = QStringLiteral("reminderRow_") + parent.id.calendarItemIdentifier;
    const auto showAll = [&] {
        frame()->model()->selectSmart(QStringLiteral("all"));
        await(frame()->model()->reload());
        return waitFor(parentRow) != nullptr;
    };
    // The chevron's look and the rows drawn, as a user sees them.
    const auto drawnRows = [&] {
        int drawn = 0;
        findItem(window->contentItem(), [&](QQuickItem* item) {
            drawn += item->objectName().startsWith(QLatin1String("reminderRow_")) && item->isVisible() && item->parentItem()->isVisible();
            return false;
        });
        return drawn;
    };
    const auto chevronRotation = [&] {
        QQuickItem* symbol = findItem(findItemNamed(waitFor(parentRow), "chevron"),
            [](QQuickItem* item) { return item->property("name").toString() == QLatin1String("chevron.right"); });
        return symbol ? symbol->rotation() : -1.0;
    };

    ASSERT_TRUE(showAll());
    ASSERT_EQ(page()->rows()->count(), 3);
    ASSERT_TRUE(click(findItemNamed(waitFor(parentRow), "chevron")));
    ASSERT_TRUE(spinUntil([&] { return page()->rows()->count() == 1; }, 2000));

    ASSERT_NO_FATAL_FAILURE(relaunch());
    ASSERT_TRUE(showAll());
    ASSERT_TRUE(settled());
    EXPECT_TRUE(frame()->model()->isCollapsed(parent.id));
    EXPECT_EQ(page()->rows()->count(), 1);
    EXPECT_EQ(drawnRows(), 1);
    EXPECT_EQ(chevronRotation(), 0.0);
    EXPECT_EQ(waitFor(parentRow)->property("disclosureText").toString(), QStringLiteral("Expand subtasks"));

    ASSERT_TRUE(click(findItemNamed(waitFor(parentRow), "chevron")));
    ASSERT_TRUE(spinUntil([&] { return page()->rows()->count() == 3; }, 2000));

    ASSERT_NO_FATAL_FAILURE(relaunch());
    ASSERT_TRUE(showAll());
    ASSERT_TRUE(settled());
    EXPECT_FALSE(frame()->model()->isCollapsed(parent.id));
    EXPECT_EQ(page()->rows()->count(), 3);
    EXPECT_EQ(drawnRows(), 3);
    EXPECT_EQ(chevronRotation(), 90.0);
    EXPECT_EQ(waitFor(parentRow)->property("disclosureText").toString(), QStringLiteral("Collapse subtasks"));
}

TEST_F(RemindersPageX11, EmptyAllViewsBuddyLeansOnHoverAndCheersOnClick)
{
    // Nothing in the store: the All view shows its empty state.
    QQuickItem* buddy = waitFor("remindersBuddy");
    ASSERT_TRUE(buddy);
    QQuickItem* bubble = findItem(buddy, [](QQuickItem* item) { return item->objectName() == "buddyBubble"; });
    QQuickItem* cheer = findItem(buddy, [](QQuickItem* item) { return item->objectName() == "buddyCheer"; });
    ASSERT_TRUE(bubble && cheer);
    EXPECT_LT(bubble->opacity(), 0.01);
    // Into the frame's empty top-left corner: the whole 220 x 170 frame is the buddy.
    ASSERT_TRUE(pointerTo(window->mapToGlobal(buddy->mapToScene(QPointF(8, 8)))));
    ASSERT_TRUE(spinUntil([&] { return bubble->opacity() > 0.99; }, 3000));
    EXPECT_EQ(cheer->property("text").toString(), "Hi there!");
    EXPECT_NE(findItemNamed(buddy, "buddyMascot")->rotation(), 0);

    ASSERT_TRUE(xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    ASSERT_TRUE(spinUntil([&] { return cheer->property("text").toString() == QLatin1String("Wheee!"); }, 2000));
    const auto bursts = [&] {
        int count = 0;
        findItem(buddy, [&](QQuickItem* item) {
            count += item->objectName() == QLatin1String("confettiBurst") ? 1 : 0;
            return false;
        });
        return count;
    };
    EXPECT_EQ(bursts(), harness->theme->tokens().motion.enableMicroAnimations ? 1 : 0);
    EXPECT_TRUE(spinUntil([&] { return bursts() == 0; }, 3000));

    // Away again: the bubble goes.
    ASSERT_TRUE(pointerTo(window->mapToGlobal(QPointF(5, window->height() - 5))));
    EXPECT_TRUE(spinUntil([&] { return bubble->opacity() < 0.01; }, 3000));
}

TEST_F(RemindersPageX11, ViewSwitchAndListOptionsPopover)
{
    const QList<Reminder> added = showThree();
    ASSERT_TRUE(click(waitFor(QStringLiteral("reminderRow_") + added[1].id.calendarItemIdentifier)));
    ASSERT_EQ(singleSelection(), added[1].id.calendarItemIdentifier);

    // The calendar segment: stored, rows gone and no reminder left selected.
    QQuickItem* views = waitFor("viewModeSwitch");
    ASSERT_TRUE(views);
    ASSERT_TRUE(click(findItemNamed(views, "iconSegment1")));
    EXPECT_EQ(frame()->viewMode(), "calendar");
    EXPECT_EQ(UserDefaults::standard().stringValue("reminders.viewMode").value, QStringLiteral("calendar"));
    EXPECT_TRUE(singleSelection().isEmpty());
    EXPECT_FALSE(named("reminderRows"));
    ASSERT_TRUE(click(findItemNamed(views, "iconSegment0")));
    EXPECT_EQ(frame()->viewMode(), "list");
    EXPECT_TRUE(waitFor("reminderRows"));

    // The ellipsis opens the popover; a choice keeps it open; the button again closes it.
    QQuickItem* button = waitFor("listOptionsPopoverButton");
    ASSERT_TRUE(click(button));
    ASSERT_TRUE(waitFor("listOptionsPopover"));
    ASSERT_TRUE(click(waitFor("sort_priority")));
    EXPECT_EQ(frame()->model()->sortOptionText(), "priority");
    EXPECT_TRUE(named("listOptionsPopover"));
    ASSERT_TRUE(click(findItemNamed(named("listOptionsPopover"), "showCompletedSwitch")));
    EXPECT_FALSE(frame()->model()->showCompleted());
    EXPECT_FALSE(UserDefaults::standard().boolValue("reminders.showCompleted").value.value_or(true));
    ASSERT_TRUE(click(button));
    EXPECT_TRUE(spinUntil([&] { return !named("listOptionsPopover"); }, 2000)) << "a second click closes it";
    // At rest: a popover opening again would show by now.
    ASSERT_TRUE(settled());
    EXPECT_FALSE(named("listOptionsPopover")) << "and it stays closed";

    // Escape closes an open popover only; the selection stays.
    ASSERT_TRUE(click(waitFor(QStringLiteral("reminderRow_") + added[0].id.calendarItemIdentifier)));
    ASSERT_TRUE(click(button));
    ASSERT_TRUE(waitFor("listOptionsPopover"));
    ASSERT_TRUE(keys("Escape"));
    EXPECT_TRUE(spinUntil([&] { return !named("listOptionsPopover"); }, 2000));
    EXPECT_EQ(singleSelection(), added[0].id.calendarItemIdentifier);
}

// The page in calendar mode, a month, with "Dentist" due today: a chip
// carried to tomorrow's cell moves the due there; one carried and then
// abandoned with Escape saves nothing.
TEST_F(RemindersPageX11, CalendarChipDraggedToAnotherDayMovesItsDueUndoRestoresAndEscapeSavesNothing)
{
    const QDate today = harness->clock->now().date();
    const Reminder dentist = addDueToday(QStringLiteral("Dentist"));
    showCalendar(QStringLiteral("month"), true);
    const auto dueDay = [&] {
        const std::optional<ReminderDue> due = await(harness->reminders->reminder(dentist.id))->due;
        const LocalDate* day = due ? due->asDate() : nullptr;
        return day ? QDate(int(day->year), int(day->month), int(day->day)) : QDate();
    };
    // Only items on screen: a page replaced as the mode changes lingers until its deferred delete.
    const auto shown = [&](const QString& name) {
        QQuickItem* found = nullptr;
        spinUntil(
            [&] {
                found = findItem(window->contentItem(),
                    [&](QQuickItem* item) { return item->objectName() == name && item->window() == window.get() && item->isVisible(); });
                return found != nullptr;
            },
            5000);
        return found;
    };
    const QString chipName = QStringLiteral("calendarChip-") + dentist.id.calendarItemIdentifier;

    QQuickItem* chip = shown(chipName);
    ASSERT_TRUE(chip);
    QQuickItem* tomorrow = shown(QStringLiteral("monthCell-") + today.addDays(1).toString(Qt::ISODate));
    ASSERT_TRUE(tomorrow);
    QQuickItem* card = shown(QStringLiteral("remindersCalendar"))->findChild<QQuickItem*>(QStringLiteral("floatingCard"));
    ASSERT_TRUE(card);

    // Escape mid-drag: the card flies home and the release after it saves nothing.
    hold(chip, centreOf(tomorrow) - centreOf(chip), 12);
    EXPECT_TRUE(card->isVisible());
    ASSERT_TRUE(keys(QStringLiteral("Escape")));
    ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
    ASSERT_TRUE(spinUntil([&] { return !card->isVisible(); }, 3000));
    ASSERT_TRUE(settled());
    EXPECT_EQ(dueDay(), today);

    chip = shown(chipName);
    ASSERT_TRUE(chip);
    drag(chip, centreOf(tomorrow) - centreOf(chip), 12);
    ASSERT_TRUE(spinUntil([&] { return dueDay() == today.addDays(1); }, 3000));
    ASSERT_TRUE(spinUntil([&] { return !card->isVisible(); }, 3000));
    chip = shown(chipName);
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->parentItem()->parentItem()->objectName(), QStringLiteral("monthCell-") + today.addDays(1).toString(Qt::ISODate));

    // The drop's toast: its Undo puts the due back.
    ASSERT_TRUE(click(shown(QStringLiteral("toastUndo"))));
    EXPECT_TRUE(spinUntil([&] { return dueDay() == today; }, 3000)) << qPrintable(dueDay().toString(Qt::ISODate));
}

// A month chip held on "Next month": two pages turn, the card leaves the arrow
// and is dropped on a day of the page it reached.
TEST_F(RemindersPageX11, CalendarChipRestingOnNextMonthTurnsTwoPagesAndDropsThere)
{
    const QDate today = harness->clock->now().date();
    const Reminder dentist = addDueToday(QStringLiteral("Dentist"));
    showCalendar(QStringLiteral("month"), true);
    // Past the 14th, no day of that month shows on the page before it.
    const QDate target = QDate(today.year(), today.month(), 1).addMonths(2).addDays(14);
    const auto dueDay = [&] {
        const std::optional<ReminderDue> due = await(harness->reminders->reminder(dentist.id))->due;
        const LocalDate* day = due ? due->asDate() : nullptr;
        return day ? QDate(int(day->year), int(day->month), int(day->day)) : QDate();
    };
    QQuickItem* chip = onScreen(QStringLiteral("calendarChip-") + dentist.id.calendarItemIdentifier);
    QQuickItem* next = onScreen(QStringLiteral("nextPeriod"));
    QQuickItem* title = onScreen(QStringLiteral("periodTitle"));
    ASSERT_TRUE(chip && next && title);
    const QPointF arrow = centreOf(next);
    const QPointF aside = centreOf(title);

    hold(chip, arrow - centreOf(chip), 12);
    const QString cellName = QStringLiteral("monthCell-") + target.toString(Qt::ISODate);
    const auto targetCell = [&] {
        return findItem(window->contentItem(),
            [&](QQuickItem* item) { return item->objectName() == cellName && item->window() == window.get() && item->isVisible(); });
    };
    // The second turn shows the target's month; leaving the arrow then stops further turns.
    ASSERT_TRUE(spinUntil([&] { return targetCell() != nullptr; }, 4000));
    ASSERT_TRUE(pointerTo(aside));
    // The new page's cells are laid out by the next frames, and no further turn comes.
    ASSERT_TRUE(settled());
    QQuickItem* cell = targetCell();
    ASSERT_TRUE(cell);
    const QPointF to = centreOf(cell);
    for (int step = 1; step <= 6; ++step) {
        ASSERT_TRUE(pointerTo(aside + (to - aside) * step / 6));
        ASSERT_TRUE(settled());
    }
    ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
    EXPECT_TRUE(spinUntil([&] { return dueDay() == target; }, 3000)) << qPrintable(dueDay().toString(Qt::ISODate));
}

// The week list, three cards due today: the first carried below the third
// stands last, and still does after a relaunch.
TEST_F(RemindersPageX11, WeekListReorderSurvivesARelaunch)
{
    const QList<Reminder> three { addDueToday(QStringLiteral("Alpha")), addDueToday(QStringLiteral("Bravo")),
        addDueToday(QStringLiteral("Charlie")) };
    showCalendar(QStringLiteral("week"), false);
    const auto card = [&](int i) { return onScreen(QStringLiteral("calendarChip-") + three[i].id.calendarItemIdentifier); };
    const auto order = [&] {
        QList<std::pair<double, QString>> placed;
        for (int i = 0; i < 3; ++i)
            if (QQuickItem* item = card(i))
                placed.append({ item->mapToScene({ 0, 0 }).y(), three[i].title });
        std::sort(placed.begin(), placed.end());
        QStringList titles;
        for (const auto& [y, title] : placed)
            titles << title;
        return titles;
    };
    ASSERT_TRUE(card(0) && card(2));
    const QStringList before = order();
    ASSERT_EQ(before.size(), 3);
    QQuickItem* first
        = card(three.indexOf(*std::find_if(three.cbegin(), three.cend(), [&](const Reminder& r) { return r.title == before[0]; })));
    QQuickItem* last
        = card(three.indexOf(*std::find_if(three.cbegin(), three.cend(), [&](const Reminder& r) { return r.title == before[2]; })));
    drag(first, centreOf(last) - centreOf(first) + QPointF(0, last->height() / 2 + 2), 14);
    ASSERT_TRUE(settled());
    const QStringList after { before[1], before[2], before[0] };
    EXPECT_EQ(order(), after);

    ASSERT_NO_FATAL_FAILURE(relaunch());
    showCalendar(QStringLiteral("week"), false);
    EXPECT_EQ(order(), after);
}

} // namespace
} // namespace vantle::test

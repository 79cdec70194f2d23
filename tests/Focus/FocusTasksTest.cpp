/*
 * Checks which reminders count as today's, in what order they are listed, and how the model
 * reloads them. The first tests call the static dueToday with fixed input, so they need no
 * provider. The reload tests use a rig whose provider, settings and clock the model shares: a test
 * changes one of these, causes a reload and reads the tasks. A reload can come from a direct call,
 * a provider change, a new day or an access request.
 */
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/RemindersOrdering.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Focus/Tasks/FocusTasksModel.h"
#include "FocusTasksFakes.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Providers/ChangeBroadcaster.h"
#include "Providers/RemindersProviding.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <coroutine>
#include <stdexcept>

using namespace vantle;
using namespace vantle::test;

namespace {

// model comes last because its initializer uses members above it.
struct TasksRig {
    std::shared_ptr<GatedRemindersProvider> provider = std::make_shared<GatedRemindersProvider>();
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>(database->writer());
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(berlin(2026, 12, 17, 9));
    FocusTasksModel model { provider, settings, berlinCalendar(), clock };
};

} // namespace

TEST(FocusTasksDueToday, WhichRemindersAreListed)
{
    const CalendarHelper calendar = berlinCalendar();
    const QDateTime now = berlin(2026, 12, 17, 9);
    // Midnight on the 18th is tomorrow already, and yesterday's open task is not carried over. A
    // completed task needs both its due day and its completion day to be today: doneBefore fails
    // on the second, doneYesterdayDue on the first, and doneNoDate has no completion day to test.
    const QList<Reminder> input {
        task("late", "Late today", at(berlin(2026, 12, 17, 23, 59))),
        task("tomorrow", "Tomorrow", at(berlin(2026, 12, 18, 0))),
        task("yesterday", "Yesterday", at(berlin(2026, 12, 16, 12))),
        task("dateOnly", "All day", on(2026, 12, 17)),
        task("noDue", "No due", std::nullopt),
        task("doneToday", "Done", at(berlin(2026, 12, 17, 8)), true, berlin(2026, 12, 17, 8, 30)),
        task("doneLater", "Done later", at(berlin(2026, 12, 17, 7)), true, berlin(2026, 12, 17, 8, 45)),
        task("doneBefore", "Done before", at(berlin(2026, 12, 17, 10)), true, berlin(2026, 12, 16, 20)),
        task("doneNoDate", "Done no date", at(berlin(2026, 12, 17, 10)), true),
        task("doneYesterdayDue", "Old", at(berlin(2026, 12, 16, 10)), true, berlin(2026, 12, 17, 8)),
        task("late", "Duplicate", at(berlin(2026, 12, 17, 6))),
    };
    const QList<Reminder> listed = FocusTasksModel::dueToday(input, now, calendar, ReminderSortOption::dueDate, {});
    // A date without a time sorts before a timed one, and the completed tasks come after the open
    // ones, even though both were due earlier than late.
    EXPECT_EQ(ids(listed), (QStringList { "dateOnly", "late", "doneLater", "doneToday" }));
    EXPECT_EQ(listed[1].title, QStringLiteral("Late today")); // the first occurrence wins
}

TEST(FocusTasksDueToday, ADaylightSavingDayKeepsItsHours)
{
    // 29 March 2026 has 23 hours in Berlin: 00:00 to 24:00 is 23 hours long.
    const CalendarHelper calendar = berlinCalendar();
    const QList<Reminder> input { task("early", "Early", at(berlin(2026, 3, 29, 0, 30))),
        task("late", "Late", at(berlin(2026, 3, 29, 23, 30))), task("next", "Next", at(berlin(2026, 3, 30, 0, 0))) };
    // The end has to be the next local midnight. Start plus 24 hours would be 01:00 on the 30th
    // and would let next in.
    const QList<Reminder> listed = FocusTasksModel::dueToday(input, berlin(2026, 3, 29, 12), calendar, ReminderSortOption::dueDate, {});
    EXPECT_EQ(ids(listed), (QStringList { "early", "late" }));
}

TEST(FocusTasksDueToday, OrdersBySortOptionAfterTheDueStage)
{
    const CalendarHelper calendar = berlinCalendar();
    const QDateTime now = berlin(2026, 12, 17, 9);
    auto high = [&](const QString& id, const QString& title, int hour, ReminderPriority priority, const QString& list) {
        Reminder reminder = task(id, title, at(berlin(2026, 12, 17, hour)));
        reminder.priority = priority;
        reminder.listID = list;
        return reminder;
    };
    // The child is due at 7, before everything else, yet follows its parent, due at 11. The
    // orphan's parent isn't in the input, so it sorts on its own values.
    Reminder child = high("child", "Child", 7, ReminderPriority::none, "b");
    child.parentID = ReminderID { QStringLiteral("parent"), std::nullopt };
    Reminder orphan = high("orphan", "Orphan", 12, ReminderPriority::none, "a");
    orphan.parentID = ReminderID { QStringLiteral("missing"), std::nullopt };
    // p2 stands before p1 with the same title, priority and list, so only the due time can put p1
    // first. The two items tie on due time, priority and list; their titles decide, by number and
    // without case, so item 2 precedes Item 10.
    const QList<Reminder> input { high("p2", "Same", 15, ReminderPriority::high, "b"), high("p1", "Same", 10, ReminderPriority::high, "b"),
        high("parent", "Parent", 11, ReminderPriority::low, "Z"), child, orphan,
        high("item10", "Item 10", 8, ReminderPriority::medium, "a"), high("item2", "item 2", 8, ReminderPriority::medium, "a") };
    struct Row {
        ReminderSortOption option;
        QStringList manual;
        QStringList expected;
    };
    // Manual with nothing stored equals the due order. With a stored list, its identifiers come
    // first, the unknown one is skipped, and the rest keep the due order. Priority runs from high
    // to none. List order compares identifiers with case, so Z precedes a, and the child in b
    // still follows its parent in Z.
    const std::vector<Row> rows {
        { ReminderSortOption::dueDate, {}, { "item2", "item10", "p1", "parent", "child", "orphan", "p2" } },
        { ReminderSortOption::manual, {}, { "item2", "item10", "p1", "parent", "child", "orphan", "p2" } },
        { ReminderSortOption::manual, { "p2", "nothing", "orphan" }, { "p2", "orphan", "item2", "item10", "p1", "parent", "child" } },
        { ReminderSortOption::priority, {}, { "p1", "p2", "item2", "item10", "parent", "child", "orphan" } },
        { ReminderSortOption::list, {}, { "parent", "child", "item2", "item10", "orphan", "p1", "p2" } },
    };
    for (const Row& row : rows)
        EXPECT_EQ(ids(FocusTasksModel::dueToday(input, now, calendar, row.option, row.manual)), row.expected)
            << RemindersOrdering::rawValue(row.option).toStdString();
}

TEST(FocusTasksReload, ListsTodayWithColoursAndStoredOrder)
{
    TasksRig rig;
    rig.provider->open = { task("b", "B", at(berlin(2026, 12, 17, 10))), task("a", "A", at(berlin(2026, 12, 17, 11))) };
    rig.provider->completed = { task("c", "C", at(berlin(2026, 12, 17, 8)), true, berlin(2026, 12, 17, 8, 30)) };
    rig.provider->lists_ = { { QStringLiteral("inbox"), QStringLiteral("Inbox"), QStringLiteral("#FF0000"), {}, {}, false },
        { QStringLiteral("inbox"), QStringLiteral("Copy"), QStringLiteral("#00FF00"), {}, {}, false } };
    rig.settings->set(QStringLiteral("manual"), FocusTasksModel::kSortKey);
    rig.settings->set(QStringList { QStringLiteral("a") }, FocusTasksModel::kManualOrderKey);
    QSignalSpy loaded(&rig.model, &FocusTasksModel::hasLoadedChanged);
    await(rig.model.reload());
    // a leads although it is due after b, because the stored manual order names it. c is completed
    // and stays last.
    EXPECT_EQ(ids(rig.model.tasks()), (QStringList { "a", "b", "c" }));
    EXPECT_EQ(rig.model.completedCount(), 1);
    EXPECT_EQ(rig.model.access(), ProviderAuthorization::fullAccess);
    // Two lists share this identifier; the first one's colour is kept.
    EXPECT_EQ(rig.model.listColorHex().value(QStringLiteral("inbox")), QStringLiteral("#FF0000"));
    EXPECT_EQ(rig.model.taskRows()->count(), 3);
    EXPECT_EQ(loaded.count(), 1);

    // A stored title instead of a raw value falls back to the due order.
    rig.settings->set(QStringLiteral("Manual"), FocusTasksModel::kSortKey);
    EXPECT_EQ(FocusTasksModel::storedOrder(*rig.settings).first, ReminderSortOption::dueDate);
    // Only the reading falls back; the stored text is left as it is.
    EXPECT_EQ(rig.settings->value<QString>(FocusTasksModel::kSortKey), QStringLiteral("Manual"));
    await(rig.model.reload());
    EXPECT_EQ(ids(rig.model.tasks()), (QStringList { "b", "a", "c" }));
}

TEST(FocusTasksReload, NoAccessAndAThrowingQuery)
{
    TasksRig rig;
    rig.provider->authorization = ProviderAuthorization::denied;
    rig.provider->open = { task("a", "A", at(berlin(2026, 12, 17, 10))) };
    await(rig.model.reload());
    EXPECT_TRUE(rig.model.tasks().isEmpty());
    // A refusal ends the loading state too, with an empty list.
    EXPECT_TRUE(rig.model.hasLoaded());
    EXPECT_EQ(rig.model.access(), ProviderAuthorization::denied);
    EXPECT_EQ(rig.model.completedCount(), 0);

    // The model reloads by itself after the request; the test doesn't call reload.
    await(rig.model.requestAccess());
    EXPECT_EQ(rig.provider->accessRequests, 1);
    EXPECT_EQ(ids(rig.model.tasks()), QStringList { "a" });

    // A failing open query costs only its own part: completed tasks are still listed and access
    // isn't reset.
    rig.provider->throwOpen = true;
    rig.provider->completed = { task("c", "C", at(berlin(2026, 12, 17, 8)), true, berlin(2026, 12, 17, 8, 30)) };
    await(rig.model.reload());
    EXPECT_EQ(ids(rig.model.tasks()), QStringList { "c" });
    EXPECT_EQ(rig.model.access(), ProviderAuthorization::fullAccess);
}

TEST(FocusTasksReload, AnOlderReloadPublishesNothing)
{
    TasksRig rig;
    rig.provider->holding = true;
    rig.provider->open = { task("old", "Old", at(berlin(2026, 12, 17, 10))) };
    // Stops at the provider's authorization gate, as the second one does below.
    auto first = rig.model.reload();
    rig.provider->open = { task("new", "New", at(berlin(2026, 12, 17, 10))) };
    auto second = rig.model.reload();
    rig.provider->releaseOne(); // the second reload read "new" already; the first ends now
    // The first reload has been resumed, but a newer one had started, so its result is dropped.
    EXPECT_TRUE(rig.model.tasks().isEmpty());
    rig.provider->releaseOne();
    EXPECT_EQ(ids(rig.model.tasks()), QStringList { "new" });
}

TEST(FocusTasksReload, StartOnceFollowsChangesAndANewDay)
{
    TasksRig rig;
    // The minute clock arms for the next minute: start just before midnight.
    rig.clock->set(berlin(2026, 12, 17, 23, 59).addMSecs(59'800));
    rig.model.start();
    rig.model.start();
    ASSERT_TRUE(spinUntil([&] { return rig.model.hasLoaded(); }, 2000));
    // One read and one subscriber after two calls to start: the second call adds nothing.
    EXPECT_EQ(rig.provider->authorizationReads, 1);
    EXPECT_EQ(rig.provider->broadcaster.subscriberCount(), 1);

    rig.provider->open = { task("a", "A", at(berlin(2026, 12, 17, 10))) };
    rig.provider->broadcaster.emitChange();
    ASSERT_TRUE(spinUntil([&] { return rig.model.tasks().size() == 1; }, 2000));

    // A task due tomorrow shows once the day has turned.
    rig.provider->open = { task("b", "B", at(berlin(2026, 12, 18, 10))) };
    // No change is emitted for b, so only the turn of the day can bring it in. The test moves the
    // clock past midnight itself.
    rig.clock->set(berlin(2026, 12, 18, 0, 0).addMSecs(100));
    EXPECT_TRUE(spinUntil([&] { return ids(rig.model.tasks()) == QStringList { "b" }; }, 5000));
}

TEST(FocusTasksReload, DestroyingTheModelEndsItsSubscription)
{
    auto rig = std::make_unique<TasksRig>();
    // This extra owner keeps the provider alive after the rig, so its subscriber count can still
    // be read.
    const std::shared_ptr<GatedRemindersProvider> provider = rig->provider;
    rig->model.start();
    ASSERT_TRUE(spinUntil([&] { return rig->model.hasLoaded(); }, 2000));
    ASSERT_EQ(provider->broadcaster.subscriberCount(), 1);
    rig.reset();
    // Gone at once, not only when the provider next changes.
    EXPECT_EQ(provider->broadcaster.subscriberCount(), 0);
    // The watch wakes with the model already gone, so it has to finish without touching it.
    QCoreApplication::processEvents(); // lets the woken watch return
}

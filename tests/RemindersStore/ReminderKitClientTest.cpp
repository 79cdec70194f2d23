/*
 * Checks the client that reads and writes tags, parents, subtasks and list membership of reminders
 * in the event store. Each test makes its reminders through the fixture, changes them through the
 * client, and then looks at them through the client's extras or directly through the store, so a
 * write is not judged by the client's word alone. The operations are coroutines, and await()
 * finishes each one before the next step relies on it. failure() catches the client's error for
 * tests that expect one. Missing objects are reported as notFound, refused operations as failed.
 */
#include "RemindersStore/ReminderKitClient.h"
#include "RemindersStore/ReminderKitError.h"

#include "ReminderStoreFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vantle;
using test::await;
using vantle::test::kUnknown;

namespace {

// The client works on the same store that the fixture's reminder() reads, so its writes can be
// checked without going through it. The store belongs to the base class and therefore exists
// before the client is opened.
class ReminderKitClientTest : public test::ReminderStoreFixture
{
protected:
    ReminderKitClientTest()
        : client(ReminderKitClient::open(*store))
    { }

    // The error the operation failed with; fails the test when it succeeded.
    static std::optional<ReminderKitError> failure(QCoro::Task<void> task)
    {
        // The task is moved in because it has a single owner. Only ReminderKitError is caught;
        // another exception type would fail the test as unexpected.
        try {
            await(std::move(task));
        } catch (const ReminderKitError& error) {
            return error;
        }
        // The check is recorded without leaving the function, so the caller still receives nullopt
        // and has to assert has_value() before using the error.
        ADD_FAILURE() << "the operation succeeded";
        return std::nullopt;
    }

    QHash<QString, ReminderExtras> extrasOf(const QStringList& identifiers) { return await(client->extras(identifiers)); }

    std::shared_ptr<ReminderKitClient> client;
};

} // namespace

TEST_F(ReminderKitClientTest, ReadsBackWhatWasWritten)
{
    const QString parent = makeReminder(QStringLiteral("Trip"));
    const QString child = makeReminder(QStringLiteral("Pack"));
    const QString plain = makeReminder(QStringLiteral("Plain"));
    const QString tagged = makeReminder(QStringLiteral("Tagged"));

    // The tags are given out of alphabetical order and expected back as given, so sorting them
    // would fail. The flag is set through the store, since it is an extra the client is only asked
    // to read here.
    await(client->setTags({ QStringLiteral("travel"), QStringLiteral("summer") }, parent));
    await(store->setFlagged(parent, true));
    // The parent comes first and the reminder being changed second; both are strings, so swapping
    // them would still compile.
    await(client->setParent(parent, child));
    await(client->setTags({ QStringLiteral("home") }, tagged));

    // The child's entry names its parent, but the parent's entry says nothing of the child: the
    // link is kept on the child's side.
    const QHash<QString, ReminderExtras> expected {
        { parent, ReminderExtras { true, { QStringLiteral("travel"), QStringLiteral("summer") }, std::nullopt } },
        { child, ReminderExtras { false, {}, parent } },
        { tagged, ReminderExtras { false, { QStringLiteral("home") }, std::nullopt } },
    };
    // Reminders without extras and identifiers that match nothing have no entry.
    EXPECT_EQ(extrasOf({ parent, child, plain, tagged, kUnknown, QStringLiteral("not a uuid") }), expected);
    // Only the reminders asked for are answered.
    EXPECT_EQ(extrasOf({ child }), (QHash<QString, ReminderExtras> { { child, expected.value(child) } }));
    // An empty request gives an empty answer, not the extras of all reminders.
    EXPECT_TRUE(extrasOf({}).isEmpty());

    // The extras are kept in the reminder's own item.
    const StoreReminder stored = reminder(child);
    EXPECT_EQ(stored.parentId, parent);
    EXPECT_EQ(reminder(parent).tags, (QStringList { QStringLiteral("travel"), QStringLiteral("summer") }));
}

TEST_F(ReminderKitClientTest, ClearsTagsAndParents)
{
    const QString parent = makeReminder(QStringLiteral("Parent"));
    const QString child = makeReminder(QStringLiteral("Child"));
    // Both kinds of extras are set so that they can be cleared one at a time. Once the tags are
    // gone the parent still keeps the entry alive, and once the parent is gone too the entry
    // disappears.
    await(client->setTags({ QStringLiteral("a"), QStringLiteral("b") }, child));
    await(client->setParent(parent, child));

    await(client->setTags({}, child));
    EXPECT_EQ(extrasOf({ child }), (QHash<QString, ReminderExtras> { { child, ReminderExtras { false, {}, parent } } }));
    await(client->setParent(std::nullopt, child));
    EXPECT_TRUE(extrasOf({ child }).isEmpty());
    EXPECT_EQ(reminder(child).parentId, std::nullopt);
    // Clearing the parent of a top-level reminder is no failure.
    await(client->setParent(std::nullopt, child));
    EXPECT_EQ(reminder(child).title, QStringLiteral("Child"));
}

TEST_F(ReminderKitClientTest, ListsDirectSubtasksAndMovesThemWithTheirParent)
{
    const QString work = makeList(QStringLiteral("Work"));
    const QString parent = makeReminder(QStringLiteral("Launch"));
    const QString first = makeReminder(QStringLiteral("Draft"));
    const QString second = makeReminder(QStringLiteral("Review"));
    const QString grandchild = makeReminder(QStringLiteral("Typos"));
    const QString other = makeReminder(QStringLiteral("Unrelated"));
    // This makes a tree of three levels: Launch holds Draft and Review, and Review holds Typos.
    // Asking for the subtasks of Launch must give the middle level only.
    await(client->setParent(parent, first));
    await(client->setParent(parent, second));
    await(client->setParent(second, grandchild));

    QStringList subtasks = await(client->subtaskIdentifiers(parent));
    // Both lists are sorted because the test does not depend on the order in which subtasks are
    // returned.
    subtasks.sort();
    QStringList expected { first, second };
    expected.sort();
    EXPECT_EQ(subtasks, expected);
    EXPECT_EQ(await(client->subtaskIdentifiers(second)), QStringList { grandchild });
    EXPECT_TRUE(await(client->subtaskIdentifiers(other)).isEmpty());
    // Identifiers that match nothing, well formed or not, give an empty list here, whereas the
    // writing operations fail on an unknown reminder.
    EXPECT_TRUE(await(client->subtaskIdentifiers(kUnknown)).isEmpty());
    EXPECT_TRUE(await(client->subtaskIdentifiers(QStringLiteral("not a uuid"))).isEmpty());

    // Moving the parent has to bring its direct subtasks along. Draft and Review were made in the
    // inbox like the others, so finding them in Work proves that the move carried them; Unrelated
    // shows that the rest of the inbox stays.
    await(client->move(parent, work));
    for (const QString& moved : { parent, first, second })
        EXPECT_EQ(reminder(moved).listId, work) << moved.toStdString();
    EXPECT_EQ(reminder(other).listId, inbox);
    // The subtasks stay subtasks of the moved reminder.
    EXPECT_EQ(reminder(first).parentId, parent);
    EXPECT_EQ(reminder(second).parentId, parent);

    // A subtask moved on its own goes alone.
    await(client->move(second, inbox));
    EXPECT_EQ(reminder(second).listId, inbox);
    // The parent must not follow its subtask back to the inbox.
    EXPECT_EQ(reminder(parent).listId, work);
}

TEST_F(ReminderKitClientTest, MapsMissingRemindersAndListsToNotFound)
{
    const QString work = makeList(QStringLiteral("Work"));
    const QString known = makeReminder(QStringLiteral("Known"));
    // The tag is there beforehand so that the check at the end can tell an untouched reminder from
    // one that lost its data.
    await(client->setTags({ QStringLiteral("keep") }, known));
    const QString reminderMissing = QStringLiteral("Reminder %1 not found").arg(kUnknown);

    struct Case {
        const char* name;
        // Held as a function, not as a task, so that each operation is started only when the loop
        // reaches it.
        std::function<QCoro::Task<void>()> run;
        QString message;
    };
    // The message names the object that is missing, not the one being changed: for an unknown
    // parent of a known reminder it is the parent's identifier. Clearing a parent still requires
    // the reminder to exist, although clearing an absent parent is allowed.
    const QList<Case> cases {
        { "tags of an unknown reminder", [&] { return client->setTags({ QStringLiteral("x") }, kUnknown); }, reminderMissing },
        { "parent of an unknown reminder", [&] { return client->setParent(known, kUnknown); }, reminderMissing },
        { "an unknown parent", [&] { return client->setParent(kUnknown, known); }, reminderMissing },
        { "clearing the parent of an unknown reminder", [&] { return client->setParent(std::nullopt, kUnknown); }, reminderMissing },
        { "moving an unknown reminder", [&] { return client->move(kUnknown, work); }, reminderMissing },
        { "moving to an unknown list", [&] { return client->move(known, QStringLiteral("no-such-list")); },
            QStringLiteral("List no-such-list not found") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ReminderKitError> error = failure(c.run());
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind(), ReminderKitError::Kind::notFound);
        EXPECT_EQ(error->message(), c.message);
    }

    // Nothing changed on the way.
    const StoreReminder after = reminder(known);
    EXPECT_EQ(after.listId, inbox);
    EXPECT_EQ(after.parentId, std::nullopt);
    EXPECT_EQ(after.tags, QStringList { QStringLiteral("keep") });
}

TEST_F(ReminderKitClientTest, RefusesAReminderAsItsOwnParent)
{
    const QString work = makeList(QStringLiteral("Work"));
    const QString known = makeReminder(QStringLiteral("Known"));
    // The reminder exists, so the error kind is failed and not notFound.
    const std::optional<ReminderKitError> error = failure(client->setParent(known, known));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), ReminderKitError::Kind::failed);
    EXPECT_EQ(reminder(known).parentId, std::nullopt);

    // Moving it afterwards moves the one reminder there is.
    await(client->move(known, work));
    // Since a move takes subtasks along, a reminder that had become its own child would be handled
    // twice. The count of one shows that nothing was duplicated.
    const QList<StoreReminder> all = await(store->reminders(StoreReminderQuery {}));
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all.front().listId, work);
}

TEST_F(ReminderKitClientTest, ReportsRefusedWritesAsFailed)
{
    const QString known = makeReminder(QStringLiteral("Known"));
    // The list is locked only after the reminder has been made in it.
    makeReadOnly(inbox);
    const std::optional<ReminderKitError> error = failure(client->setTags({ QStringLiteral("x") }, known));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), ReminderKitError::Kind::failed);
    // The wording is left open; the test asks only that some reason is given and that the tags
    // were not stored.
    EXPECT_FALSE(error->message().isEmpty());
    EXPECT_TRUE(reminder(known).tags.isEmpty());
}

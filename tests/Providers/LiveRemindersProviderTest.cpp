/*
 * Exercises a LiveRemindersProvider over the fixture's event store while tags, flags, parents and
 * list moves go to in-memory fakes. Titles and lists come from the real store, and the extras live
 * in one map that both fakes write and the provider reads back. The fakes also append to a shared
 * call log, so a test can check which extras calls were made and in what order. Most cases follow
 * one pattern: set the switches or a failure, run a create or an update, then read again to see
 * what remained.
 */
#include "EventStoreFixture.h"
#include "support/TrustedStamps.h"

#include "CoreModels/ProviderError.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveRemindersProvider.h"
#include "RemindersStore/ReminderFlagWriter.h"
#include "RemindersStore/ReminderKitClient.h"

using namespace vantle;
using namespace vantle::test;

namespace {

// Keeps extras in memory and fails the named operation on cue.
class FakeClient final : public ReminderKitClient
{
public:
    QCoro::Task<QHash<QString, ReminderExtras>> extras(QStringList identifiers) override
    {
        // Identifiers without an entry are left out of the result instead of getting a default
        // one, so the provider has to cope with a reminder that has no extras.
        QHash<QString, ReminderExtras> result;
        for (const QString& id : identifiers) {
            if (m_extras.contains(id))
                result.insert(id, m_extras.value(id));
        }
        co_return result;
    }
    QCoro::Task<QStringList> subtaskIdentifiers(QString parent) override
    {
        QStringList children;
        for (auto it = m_extras.cbegin(); it != m_extras.cend(); ++it) {
            // A reminder with no parent holds an empty optional, which equals no string, so
            // top-level reminders never match. The order of the children follows the hash and is
            // not fixed.
            if (it->parentIdentifier == parent)
                children << it.key();
        }
        co_return children;
    }
    QCoro::Task<void> setTags(QStringList tags, QString identifier) override
    {
        // Logged before the refusal, so a failed attempt appears in the log too while the map
        // keeps its former tags.
        calls << QStringLiteral("tags");
        if (failing == QStringLiteral("tags"))
            throw ReminderKitError::failed(QStringLiteral("refused"));
        m_extras[identifier].tags = tags;
        co_return;
    }
    QCoro::Task<void> setParent(std::optional<QString> parent, QString identifier) override
    {
        calls << QStringLiteral("parent");
        // Passing no parent clears the link and makes the reminder top-level again.
        m_extras[identifier].parentIdentifier = parent;
        co_return;
    }
    QCoro::Task<void> move(QString identifier, QString listID) override
    {
        // Only the log changes. A test can check that the move was asked for, not that the
        // reminder is in the other list.
        calls << QStringLiteral("move ") + identifier + QStringLiteral(" to ") + listID;
        co_return;
    }

    QHash<QString, ReminderExtras> m_extras;
    QStringList calls;
    // Only setTags compares this, so naming another operation here makes nothing fail. The flag
    // has its own switch in FakeFlagWriter.
    QString failing;
};

// Stores the flag in the client's map, so a flag written here comes back through the client's
// extras, as a tag does. It keeps a plain reference, so the client must outlive it.
class FakeFlagWriter final : public ReminderFlagWriter
{
public:
    explicit FakeFlagWriter(FakeClient& client)
        : m_client(client)
    { }
    QCoro::Task<void> setFlagged(bool flagged, QString identifier) override
    {
        m_client.calls << QStringLiteral("flag");
        // The attempt is already logged at this point, but the flag in the map is untouched.
        if (fail)
            throw ProviderError::underlying(QStringLiteral("Reminders is not running"));
        m_client.m_extras[identifier].isFlagged = flagged;
        co_return;
    }
    bool fail = false;

private:
    FakeClient& m_client;
};

class LiveRemindersProviderTest : public EventStoreFixture
{
protected:
    void SetUp() override { grantBoth(); }

    static ReminderDraft draft(const QString& title)
    {
        ReminderDraft d;
        d.title = title;
        return d;
    }

    QList<Reminder> all() { return awaitTask(provider.reminders(ReminderQuery::all(std::nullopt))); }

    // Awaits a task that is expected to fail and hands back its error. Only ProviderError is
    // caught, so a ReminderKitError from the client must reach the caller as a ProviderError or
    // the test fails. If the task succeeds, the failure is recorded and a placeholder error is
    // returned, because gtest's ASSERT macros cannot be used in a function that returns a value.
    ProviderError failure(QCoro::Task<Reminder>&& task)
    {
        try {
            awaitTask(std::move(task));
        } catch (const ProviderError& error) {
            return error;
        }
        ADD_FAILURE() << "no failure";
        return ProviderError::conflict();
    }

    // Declared before the provider because members are built in order and its initialiser uses all
    // of these. Tests change the switches after construction and expect the next call to follow
    // them.
    FeatureSwitches switches { {} };
    std::shared_ptr<FakeClient> client = std::make_shared<FakeClient>();
    std::shared_ptr<FakeFlagWriter> writer = std::make_shared<FakeFlagWriter>(*client);
    // The extras reader points at a folder that is never created, so reading from the databases
    // finds nothing in the tests that use this provider.
    LiveRemindersProvider provider { *actor, ReminderExtrasReader(xdg.path(QStringLiteral("no-stores"))), switches, client, writer };
};

} // namespace

TEST_F(LiveRemindersProviderTest, ExtrasComeFromTheChosenSource)
{
    ReminderDraft d = draft(QStringLiteral("Buy milk"));
    // Both spellings reduce to one tag: the hash sign and the outer spaces go, case is ignored
    // when comparing, and the first spelling, "Home", is kept.
    d.tags = { QStringLiteral("#Home"), QStringLiteral(" home ") };
    d.isFlagged = true;
    const Reminder made = awaitTask(provider.createReminder(d));
    EXPECT_EQ(made.tags, QStringList { QStringLiteral("Home") });
    EXPECT_TRUE(made.isFlagged);
    EXPECT_EQ(client->calls, (QStringList { QStringLiteral("tags"), QStringLiteral("flag") }));

    // The fake's map still holds the tag and the flag, so a false flag below shows that the client
    // is no longer the source.
    switches.setSwitchedOff({ FeatureSwitch::remindersReminderKit });
    ASSERT_EQ(all().size(), 1);
    // The databases folder is absent here: no extras, and no failure.
    EXPECT_FALSE(all().first().isFlagged);
    switches.setSwitchedOff({ FeatureSwitch::remindersReminderKit, FeatureSwitch::remindersStoreReads });
    EXPECT_TRUE(all().first().tags.isEmpty());
}

TEST_F(LiveRemindersProviderTest, APlainReminderMakesNoExtrasCalls)
{
    // With this switch off a draft with tags is refused, so the create below also shows that a
    // draft without extras does not need the client.
    switches.setSwitchedOff({ FeatureSwitch::remindersReminderKit });
    awaitTask(provider.createReminder(draft(QStringLiteral("Plain"))));
    EXPECT_TRUE(client->calls.isEmpty());
}

TEST_F(LiveRemindersProviderTest, AFailedWriteLeavesTheStoreAsItWas)
{
    // Switched off: refused before anything is written.
    switches.setSwitchedOff({ FeatureSwitch::remindersReminderKit });
    ReminderDraft tagged = draft(QStringLiteral("Tagged"));
    tagged.tags = { QStringLiteral("work") };
    EXPECT_EQ(failure(provider.createReminder(tagged)).message(), LiveRemindersProvider::kExtrasUnavailable);
    EXPECT_TRUE(all().isEmpty());
    switches.setSwitchedOff({});

    // The flag fails after the store write and the tags: the reminder goes.
    tagged.isFlagged = true;
    writer->fail = true;
    EXPECT_EQ(failure(provider.createReminder(tagged)).message(), QStringLiteral("Reminders is not running"));
    EXPECT_TRUE(all().isEmpty());
    writer->fail = false;

    const Reminder kept = awaitTask(provider.createReminder(draft(QStringLiteral("Kept"))));
    // Tags fail after the store write: the title goes back.
    ReminderDraft renamed = ReminderDraft::from(kept);
    renamed.title = QStringLiteral("Renamed");
    renamed.tags = { QStringLiteral("x") };
    // Set only now, so that creating the reminder was not affected.
    client->failing = QStringLiteral("tags");
    EXPECT_EQ(failure(provider.updateReminder(kept.id, renamed)).message(), QStringLiteral("refused"));
    EXPECT_EQ(all().first().title, QStringLiteral("Kept"));
    client->failing.clear();

    // The flag fails after the tags: the tags and the title go back.
    renamed.isFlagged = true;
    // The draft still has the new title and the tag, and setTags works again, so both are written
    // before the flag is refused.
    writer->fail = true;
    // The message does not matter here; the helper itself reports a failure if the update goes
    // through.
    failure(provider.updateReminder(kept.id, renamed));
    const Reminder after = all().first();
    EXPECT_EQ(after.title, QStringLiteral("Kept"));
    // In the fake, tags change only through setTags, so an empty list means the provider called it
    // again with the old tags.
    EXPECT_TRUE(after.tags.isEmpty());
    EXPECT_FALSE(after.isFlagged);
}

TEST_F(LiveRemindersProviderTest, DraftsAreCheckedBeforeAnythingIsWritten)
{
    const Reminder parent = awaitTask(provider.createReminder(draft(QStringLiteral("Parent"))));
    ReminderDraft childDraft = draft(QStringLiteral("Child"));
    childDraft.parentID = parent.id;
    const Reminder child = awaitTask(provider.createReminder(childDraft));
    ASSERT_TRUE(child.parentID);
    // A child takes its parent's list although the draft named none. Only the item identifier is
    // compared, not the optional second part of the ID.
    EXPECT_EQ(child.parentID->calendarItemIdentifier, parent.id.calendarItemIdentifier);
    EXPECT_EQ(child.listID, parent.listID);
    // Top-level and without children, so it is a valid parent in the last case, where the only
    // obstacle is that the target has subtasks.
    const Reminder plain = awaitTask(provider.createReminder(draft(QStringLiteral("Plain"))));

    const ReminderID gone { QStringLiteral("gone"), std::nullopt };
    struct Case {
        const char* name;
        std::optional<ReminderID> target; // absent: a create
        QString title;
        std::optional<ReminderID> parentID;
        QString message;
    };
    // Each row breaks one rule. Titles are "x" wherever the parent is under test, so the title
    // check cannot answer first.
    const Case cases[] = {
        { "blank title", std::nullopt, QStringLiteral("  "), std::nullopt, QStringLiteral("Title must not be empty") },
        { "unknown parent", std::nullopt, QStringLiteral("x"), gone, QStringLiteral("The parent reminder no longer exists") },
        { "grandchild", std::nullopt, QStringLiteral("x"), child.id, QStringLiteral("Subtasks can't have subtasks") },
        { "own subtask", plain.id, QStringLiteral("x"), plain.id, QStringLiteral("A reminder can't be its own subtask") },
        { "parent under another", parent.id, QStringLiteral("x"), plain.id,
            QStringLiteral("A reminder with subtasks can't become a subtask") },
    };
    const int before = int(all().size());
    for (const Case& c : cases) {
        ReminderDraft d = draft(c.title);
        d.parentID = c.parentID;
        const ProviderError error = c.target ? failure(provider.updateReminder(*c.target, d)) : failure(provider.createReminder(d));
        EXPECT_EQ(error.message(), c.message) << c.name;
    }
    // Still three: Parent, Child and Plain. The count would reveal a refused create that had left
    // a reminder behind.
    EXPECT_EQ(all().size(), before);
}

TEST_F(LiveRemindersProviderTest, AParentWithSubtasksMovesThroughTheExtrasClient)
{
    const Reminder parent = awaitTask(provider.createReminder(draft(QStringLiteral("Parent"))));
    ReminderDraft childDraft = draft(QStringLiteral("Child"));
    childDraft.parentID = parent.id;
    awaitTask(provider.createReminder(childDraft));
    const CalendarSummary other = awaitTask(provider.createList(QStringLiteral("Errands"), std::nullopt, std::nullopt));
    // Creating the child logged a "parent" call, which would spoil the exact comparison below.
    client->calls.clear();

    ReminderDraft moved = ReminderDraft::from(awaitTask(provider.reminder(parent.id)).value());
    moved.listID = other.id;
    awaitTask(provider.updateReminder(parent.id, moved));
    // One call for the parent alone: the child gets no move of its own, and unchanged tags and
    // flag are not written again.
    EXPECT_EQ(
        client->calls, QStringList { QStringLiteral("move ") + parent.id.calendarItemIdentifier + QStringLiteral(" to ") + other.id });
}

// The digest a start compares before it reads: flag, tags and parent from the
// reminders databases join it through their files' stamps, and which source
// is on is part of it.
TEST_F(LiveRemindersProviderTest, TheContentStampFollowsTheExtrasDatabases)
{
    const QString stores = xdg.path(QStringLiteral("stores"));
    ASSERT_TRUE(QDir().mkpath(stores));
    FeatureSwitches databases { {} };
    // With the client off, the extras come from the database files, which is what makes their
    // stamps count.
    databases.setSwitchedOff({ FeatureSwitch::remindersReminderKit });
    LiveRemindersProvider reading { *actor, ReminderExtrasReader(stores), databases, client, writer };
    // Appending creates a missing file and lengthens an existing one. A failed ASSERT leaves only
    // this lambda, not the test.
    const auto writeFile = [&stores](const char* name, const QByteArray& bytes) {
        QFile file(QDir(stores).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
        file.write(bytes);
    };
    const auto trustedStamp = [&] {
        awaitTrustedStamps(stores);
        awaitTrustedStamps(calendars.folderOf(calendarTitled(QStringLiteral("Reminders"), CalendarEntity::reminder).id, true));
        return awaitTask(reading.contentStamp());
    };

    writeFile("Data-1.sqlite", "database");
    const std::optional<QByteArray> first = trustedStamp();
    ASSERT_TRUE(first);
    // Asking twice with nothing changed must give the same stamp, or the inequalities below would
    // prove nothing.
    EXPECT_EQ(awaitTask(reading.contentStamp()), first);

    // Readers touch the shared-memory index alone: not a change.
    writeFile("Data-1.sqlite-shm", "index");
    EXPECT_EQ(trustedStamp(), first);
    // A write the service has not yet moved out of its log.
    writeFile("Data-1.sqlite-wal", "frame");
    const std::optional<QByteArray> logged = trustedStamp();
    EXPECT_NE(logged, first);
    writeFile("Data-2.sqlite", "another");
    EXPECT_NE(trustedStamp(), logged);

    const std::optional<QByteArray> fromDatabases = awaitTask(reading.contentStamp());
    // No file changes between the two stamps, so the difference can come only from the switch.
    databases.setSwitchedOff({ FeatureSwitch::remindersReminderKit, FeatureSwitch::remindersStoreReads });
    EXPECT_NE(awaitTask(reading.contentStamp()), fromDatabases);
}

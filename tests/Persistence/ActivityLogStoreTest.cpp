/*
 * Checks the activity log store against an in-memory database that the fixture builds anew for
 * each test. Entries go in through the fixture's append, which waits for the store's task and
 * hands back the entry with its id; later calls are then compared with those returned entries. Two
 * orders run through the tests and must not be mixed up: ids follow insertion, while timestamps
 * are chosen freely and often run the other way. Change notices are checked by taking a new
 * subscription just before the call under test, so that earlier writes cannot account for a
 * pending notice.
 */
#include "Persistence/ActivityLogStore.h"
#include "Persistence/ActivityLogRetention.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/ChangeSignal.h"
#include "Persistence/DatabaseError.h"
#include "Persistence/DatabasePool.h"
#include "Persistence/LinkStore.h"
#include "Persistence/PersistenceTestSupport.h"
#include "support/TestSupport.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::awaitTask;

namespace {

// The texts end in Z, so the result is in UTC and compares equal to what the store reads back. A
// text that does not parse gives an invalid QDateTime, not an error.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

// The id stays empty because the store assigns it on append. Origin and isUndoable keep their
// defaults, and a test that needs other values changes the entry before appending it.
ActivityEntry makeEntry(const char* timestamp, const char* action, ItemRef item, std::optional<QString> group = std::nullopt)
{
    ActivityEntry entry;
    entry.timestamp = at(timestamp);
    entry.actionType = QString::fromLatin1(action);
    entry.item = std::move(item);
    entry.groupID = std::move(group);
    entry.beforeJSON = QStringLiteral("{\"title\":\"x\"}");
    entry.summary = QStringLiteral("Did something to 'x'");
    return entry;
}

const ItemRef kNote { ItemKind::note, QStringLiteral("n1") };
const ItemRef kEvent { ItemKind::event, QStringLiteral("e1") };

class ActivityLogStoreTest : public ::testing::Test
{
protected:
    // Must stay above store: members are built in declaration order, and store is constructed from
    // *database.
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    ActivityLogStore store { *database };

    // A DatabaseError from the store comes out of awaitTask here, which the EXPECT_THROW checks on
    // append rely on.
    ActivityEntry append(ActivityEntry entry) { return awaitTask(store.append(std::move(entry))); }
};

} // namespace

TEST_F(ActivityLogStoreTest, AppendAssignsIncreasingIdsAndReadsBackEqual)
{
    const ActivityEntry input = makeEntry("2025-03-01T10:00:00.123Z", "deleteNote", kNote);
    const ActivityEntry first = append(input);
    const ActivityEntry second = append(makeEntry("2025-03-01T09:00:00Z", "createEvent", kEvent));
    ASSERT_TRUE(first.id && second.id);
    EXPECT_LT(*first.id, *second.id);
    ActivityEntry withoutId = first;
    // The id is the one field append fills in. With it cleared, the whole entry must equal the
    // input, down to the .123 milliseconds.
    withoutId.id.reset();
    EXPECT_EQ(withoutId, input);
    EXPECT_EQ(awaitTask(store.entry(*first.id)), first);
    EXPECT_EQ(awaitTask(store.entry(999)), std::nullopt);
    // The first entry has the lower id but the later time, 10:00 against 09:00. Together with the
    // purge test, where the newest entry has the highest id and also comes first, this pins the
    // order to timestamp, newest first.
    EXPECT_EQ(awaitTask(store.recent(10)), (QList<ActivityEntry> { first, second }));
}

TEST_F(ActivityLogStoreTest, LastUndoableGoesByIdAndSkipsUndoneAndNotUndoable)
{
    EXPECT_EQ(awaitTask(store.lastUndoable()), std::nullopt);
    // The names speak of timestamps, not of insertion: later is appended first and so has the
    // lower id.
    const ActivityEntry later = append(makeEntry("2025-03-05T00:00:00Z", "updateNote", kNote));
    const ActivityEntry earlier = append(makeEntry("2025-03-01T00:00:00Z", "updateNote", kNote));
    EXPECT_EQ(awaitTask(store.lastUndoable())->id, earlier.id); // highest id, not latest timestamp
    ActivityEntry fixed = makeEntry("2025-03-06T00:00:00Z", "showNote", kNote);
    // This entry now has the highest id, so only the isUndoable flag can make lastUndoable pass
    // over it.
    fixed.isUndoable = false;
    append(fixed);
    EXPECT_EQ(awaitTask(store.lastUndoable())->id, earlier.id);

    // With an error text, markUndone records a failed attempt: the text is kept, undoneAt stays
    // empty despite the time passed in, and the entry is still the next one to undo.
    awaitTask(store.markUndone(*earlier.id, at("2025-03-07T00:00:00Z"), QStringLiteral("conflict")));
    auto failed = awaitTask(store.entry(*earlier.id));
    EXPECT_EQ(failed->undoError, QStringLiteral("conflict"));
    EXPECT_EQ(failed->undoneAt, std::nullopt);
    EXPECT_EQ(awaitTask(store.lastUndoable())->id, earlier.id);

    // Without an error the same call records success: it sets undoneAt, clears the earlier
    // conflict text, and the next lower undoable id takes over.
    awaitTask(store.markUndone(*earlier.id, at("2025-03-08T00:00:00Z"), std::nullopt));
    auto undone = awaitTask(store.entry(*earlier.id));
    EXPECT_EQ(undone->undoneAt, at("2025-03-08T00:00:00Z"));
    EXPECT_EQ(undone->undoError, std::nullopt);
    EXPECT_EQ(awaitTask(store.lastUndoable())->id, later.id);
}

TEST_F(ActivityLogStoreTest, FiltersGroupsAndDeletions)
{
    const auto a = append(makeEntry("2025-03-01T00:00:00Z", "deleteNote", kNote, QStringLiteral("g")));
    const auto b = append(makeEntry("2025-03-02T00:00:00Z", "createNote", kNote, QStringLiteral("g")));
    auto planned = makeEntry("2025-03-03T00:00:00Z", "deleteEvent", kEvent);
    planned.origin = ActivityEntry::Origin::planner;
    const auto c = append(planned);
    append(makeEntry("2025-03-04T00:00:00Z", "updateNote", kNote, QStringLiteral("other")));

    // Groups read oldest first, while deletions below reads newest first.
    EXPECT_EQ(awaitTask(store.group(QStringLiteral("g"))), (QList<ActivityEntry> { a, b }));
    // An empty list of origins means no filter, the same as nullopt. The type is spelled out
    // because a bare {} would make an empty optional instead of an empty list.
    EXPECT_EQ(awaitTask(store.entries(QList<ActivityEntry::Origin> {}, std::nullopt, std::nullopt, 10)).size(), 4);
    EXPECT_EQ(awaitTask(store.entries(QList<ActivityEntry::Origin> { ActivityEntry::Origin::planner }, std::nullopt, std::nullopt, 10)),
        QList<ActivityEntry> { c });
    // Three notes exist, dated 1, 2 and 4 March. The one at exactly 2 March counts, the one a day
    // earlier does not, and the event is dropped by kind.
    EXPECT_EQ(awaitTask(store.entries(std::nullopt, QList<ItemKind> { ItemKind::note }, at("2025-03-02T00:00:00Z"), 10)).size(),
        2); // since is inclusive
    EXPECT_EQ(awaitTask(store.entries(std::nullopt, std::nullopt, std::nullopt, 1)).size(), 1);

    EXPECT_EQ(awaitTask(store.deletions(std::nullopt, 10)), (QList<ActivityEntry> { c, a }));
    // A deletion that has been undone leaves the list, so a goes and c stays.
    awaitTask(store.markUndone(*a.id, at("2025-03-05T00:00:00Z"), std::nullopt));
    EXPECT_EQ(awaitTask(store.deletions(std::nullopt, 10)), QList<ActivityEntry> { c });
    EXPECT_EQ(awaitTask(store.deletions(at("2025-03-04T00:00:00Z"), 10)), QList<ActivityEntry> {});
}

TEST_F(ActivityLogStoreTest, PurgeKeepsTheCutoffAndDeletesOneMillisecondOlder)
{
    // Mid-July: no daylight-saving change in the thirty days before, anywhere.
    const QDateTime now = at("2025-07-31T12:00:00.000Z");
    // Thirty days before 31 July 12:00 is 1 July 12:00. An entry at that very instant stays, and
    // one at 11:59:59.999 goes.
    const QDateTime cutoff = ActivityLogRetention::cutoff(30, now);
    EXPECT_EQ(cutoff, now.addDays(-30));
    auto onCutoff = makeEntry("2025-07-01T12:00:00.000Z", "updateNote", kNote);
    auto older = makeEntry("2025-07-01T11:59:59.999Z", "updateNote", kNote);
    const auto kept = append(onCutoff);
    append(older);
    // The days count back from the newest entry: one made now.
    const auto newest = append(makeEntry("2025-07-31T12:00:00.000Z", "updateNote", kNote));

    // Taken after the appends, so a pending notice can only come from the purge.
    auto changes = store.changes();
    EXPECT_EQ(awaitTask(store.purgeExpired(now)), 1);
    EXPECT_TRUE(changes.hasPendingNotice());
    EXPECT_EQ(awaitTask(store.recent(10)), (QList<ActivityEntry> { newest, kept }));
    changes = store.changes();
    EXPECT_EQ(awaitTask(store.purgeExpired(now)), 0);
    EXPECT_FALSE(changes.hasPendingNotice()); // nothing purged, nothing said
}

// A start with the clock a year ahead, then one with it set back: every
// entry stays; the days count from the last activity, not from the clock.
TEST_F(ActivityLogStoreTest, AClockAYearAheadAndBackPurgesNothing)
{
    const QDateTime now = at("2025-07-31T12:00:00.000Z");
    QList<ActivityEntry> all;
    // Entries run from one to 29 days before now and are appended newest first, so the list
    // already has the order recent returns. Oldest and newest are 28 days apart, inside the thirty
    // days.
    for (int day = 0; day < 29; ++day)
        all.append(append(makeEntry(now.addDays(-day - 1).toString(Qt::ISODateWithMs).toUtf8().constData(), "updateNote", kNote)));
    // Counted from a clock 40 days ahead, the cutoff would be ten days after now and would remove
    // all 29 entries. Counted from the newest entry it lies about 31 days before now and removes
    // none.
    for (const QDateTime& clock : { now.addYears(1), now.addDays(40), now })
        EXPECT_EQ(awaitTask(store.purgeExpired(clock)), 0) << clock.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(awaitTask(store.recent(100)), all);

    // An entry stamped while the clock was ahead counts for nothing once it is back.
    append(makeEntry(now.addYears(1).toString(Qt::ISODateWithMs).toUtf8().constData(), "updateNote", kNote));
    // Were the entry a year ahead taken as the newest, the cutoff would move to eleven months from
    // now and the other 29 would be purged.
    EXPECT_EQ(awaitTask(store.purgeExpired(now)), 0);
    EXPECT_EQ(awaitTask(store.recent(100)).size(), all.size() + 1);
}

TEST_F(ActivityLogStoreTest, ClearAllNotifiesAndIdsNeverComeBack)
{
    const auto first = append(makeEntry("2025-03-01T00:00:00Z", "deleteNote", kNote));
    auto changes = store.changes();
    awaitTask(store.clearAll());
    awaitTask(store.clearAll()); // an empty table still notifies
    EXPECT_TRUE(changes.hasPendingNotice());
    const auto next = append(makeEntry("2025-03-01T00:00:00Z", "deleteNote", kNote));
    // The table was empty before this append, yet the id still goes up, so an id kept from before
    // the clearing cannot come to mean another entry.
    EXPECT_GT(*next.id, *first.id);
}

TEST_F(ActivityLogStoreTest, FailedWritesAndUnknownRowsSayNothingAndFail)
{
    auto changes = store.changes();
    auto list = makeEntry("2025-03-01T00:00:00Z", "deleteReminderList", ItemRef { ItemKind::reminderList, QStringLiteral("L") });
    append(list); // reminder lists are admitted since the rebuild
    EXPECT_TRUE(changes.hasPendingNotice());
    changes = store.changes();
    ActivityEntry duplicate = append(makeEntry("2025-03-01T00:00:00Z", "deleteNote", kNote));
    EXPECT_THROW(append(duplicate), DatabaseError); // the same id again
    // Creating the duplicate left a notice on the previous subscription. A fresh one leaves the
    // failing append as the only write that could raise a notice.
    changes = store.changes();
    EXPECT_THROW(append(duplicate), DatabaseError);
    EXPECT_FALSE(changes.hasPendingNotice());

    // A row changed behind the store's back makes the read fail with the known text.
    database->writer()->write([](DatabaseConnection& db) {
        db.execute(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
        db.execute(QStringLiteral("UPDATE activity_log SET origin = 'robot'"));
        db.execute(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
    });
    try {
        (void)awaitTask(store.recent(10));
        FAIL() << "an unknown origin must fail the read";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.errorDescription(), QStringLiteral("activity_log row has an unknown origin or item kind"));
    }
}

TEST_F(ActivityLogStoreTest, RepointingMovesBothEndsOfTheKindAndSkipsDuplicates)
{
    LinkStore links(*database);
    const ItemRef oldNote { ItemKind::note, QStringLiteral("old") };
    const ItemRef newNote { ItemKind::note, QStringLiteral("new") };
    // Shares the id text "old" with the note but not its kind, so repointing by id alone would
    // wrongly move its link.
    const ItemRef eventNamedOld { ItemKind::event, QStringLiteral("old") };
    const ItemRef reminder { ItemKind::reminder, QStringLiteral("r") };
    awaitTask(links.link(oldNote, kEvent, at("2025-03-01T00:00:00Z")));
    awaitTask(links.link(reminder, oldNote, at("2025-03-02T00:00:00Z")));
    awaitTask(links.link(eventNamedOld, reminder, at("2025-03-03T00:00:00Z")));
    awaitTask(links.link(newNote, kEvent, at("2025-03-04T00:00:00Z"))); // the repointed link would repeat this one

    // Two links name the old note, once as source and once as target. The first would become new
    // to e1, which already exists, so it is left alone; the second becomes r to new.
    awaitTask(store.repointLinks(oldNote, newNote));
    EXPECT_TRUE(awaitTask(links.linkBetween(oldNote, kEvent)).has_value()); // skipped: stays as it was
    EXPECT_TRUE(awaitTask(links.linkBetween(reminder, newNote)).has_value());
    // The link was moved and not copied, so the old pair no longer exists.
    EXPECT_FALSE(awaitTask(links.linkBetween(reminder, oldNote)).has_value());
    EXPECT_TRUE(awaitTask(links.linkBetween(eventNamedOld, reminder)).has_value()); // another kind, untouched
}

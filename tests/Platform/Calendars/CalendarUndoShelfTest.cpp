// What the store keeps aside for undo: records that read back whole, expire
// with the activity log, and give a deleted item back once, never over
// another item that took its identity.
#include "CalendarFixture.h"

#include "Platform/Calendars/CalendarStoreError.h"
#include "Platform/Calendars/UndoShelf_p.h"
#include "Platform/Paths.h"

#include <QDir>
#include <QFile>

using namespace vantle;
using namespace vantle::test;

namespace {

// Covers the undo shelf at two levels. The first two tests drive an UndoShelf directly, with
// hand-made records and a fixed `now`, so ages are exact and no real time passes. The last two go
// through the store: delete, put an obstacle in the way, see the restore refused, clear the
// obstacle, restore. That order matters, since the later success also shows that the refusal did
// not use up what was kept.
class CalendarUndoShelf : public CalendarFixture
{
protected:
    QString shelfFolder() const { return QDir(Paths::appStateDir()).filePath(QStringLiteral("calendar-undo")); }
};

// The call has to await its task inside the lambda, so that the error is thrown within this try.
// Any other exception type passes through to the test framework. The `io` after ADD_FAILURE only
// gives the function a value to return; the test has already failed by then.
template<class Call> CalendarStoreError::Kind failureOf(Call call)
{
    try {
        call();
    } catch (const CalendarStoreError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no failure";
    return CalendarStoreError::Kind::io;
}

} // namespace

TEST_F(CalendarUndoShelf, RecordsReadBackWholeAndExpireWithTheLog)
{
    UndoShelf shelf(shelfFolder());
    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);
    // The UID holds a slash, which can't stand in a single folder name. The length 9 is explicit
    // because the bytes contain a NUL: without it QByteArray would stop there and keep only the 7
    // bytes of "BEGIN\r\n".
    const UndoShelf::Item item { QStringLiteral("a/b"), true, QStringLiteral("local:x"), QStringLiteral("a.ics"),
        QByteArray("BEGIN\r\n\0x", 9), now, now.addDays(2) };
    ASSERT_TRUE(shelf.keep(UndoShelf::deletedKey(item.uid, true), item));
    // 31 days older than the record above, which is the newest on the shelf, so the sweep below
    // must take it.
    ASSERT_TRUE(shelf.keep(UndoShelf::deletedKey(QStringLiteral("old"), true),
        UndoShelf::Item { QStringLiteral("old"), true, {}, {}, {}, now.addDays(-31), {} }));
    // A write a kill cut short before its description: never read, swept.
    ASSERT_TRUE(QDir().mkpath(QDir(shelfFolder()).filePath(QStringLiteral(".new-cut-short"))));

    const std::optional<UndoShelf::Item> read = shelf.item(UndoShelf::deletedKey(item.uid, true));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->uid, item.uid);
    EXPECT_TRUE(read->todo);
    EXPECT_EQ(read->collectionId, item.collectionId);
    EXPECT_EQ(read->fileName, item.fileName);
    EXPECT_EQ(read->bytes, item.bytes);
    EXPECT_EQ(read->cut, item.cut);
    EXPECT_FALSE(shelf.item(UndoShelf::deletedKey(item.uid, false))) << "an event's key never finds a reminder's record";

    shelf.sweep(now);
    EXPECT_TRUE(shelf.item(UndoShelf::deletedKey(item.uid, true)));
    EXPECT_FALSE(shelf.item(UndoShelf::deletedKey(QStringLiteral("old"), true)));
    // Of the three folders made above only the first record's is left. QDir::Hidden is needed for
    // the count to notice a surviving `.new-cut-short`.
    EXPECT_EQ(QDir(shelfFolder()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
    shelf.drop(UndoShelf::deletedKey(item.uid, true));
    EXPECT_FALSE(shelf.item(UndoShelf::deletedKey(item.uid, true)));
}

// The days count from the newest record, not from the clock: a year ahead
// and back again sweeps nothing.
TEST_F(CalendarUndoShelf, AClockAYearAheadAndBackSweepsNothing)
{
    UndoShelf shelf(shelfFolder());
    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);
    QStringList keys;
    // The oldest is 29 days behind the newest and must stay, while the test above loses one at 31.
    for (int day : { 0, 10, 29 }) {
        const QString uid = QStringLiteral("item-%1").arg(day);
        keys << UndoShelf::deletedKey(uid, false);
        ASSERT_TRUE(shelf.keep(keys.last(), UndoShelf::Item { uid, false, {}, {}, {}, now.addDays(-day), {} }));
    }
    // Measured against the first clock the records would be 365 to 394 days old, against the
    // second 45 to 74. Each round checks all the keys, because a record swept in one round stays
    // gone in the next.
    for (const QDateTime& clock : { now.addYears(1), now.addDays(45), now }) {
        shelf.sweep(clock);
        for (const QString& key : keys)
            EXPECT_TRUE(shelf.item(key)) << key.toStdString() << " at " << clock.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(CalendarUndoShelf, ADeletedReminderComesBackOnceAndNeverOverItsUidsNewHolder)
{
    grant();
    const CalendarCollection list = collectionTitled(QStringLiteral("Reminders"), StoreEntity::reminders);
    writeIcs(list.path, QStringLiteral("milk.ics"),
        wrap(QStringLiteral("BEGIN:VTODO\nUID:milk\nDTSTAMP:20240101T000000Z\nSUMMARY:Milk\nX-KEEP:me\nEND:VTODO\n")));
    // Taken before the delete, so the restore is held to the exact bytes, the X-KEEP line
    // included.
    const QByteArray before = readAll(QDir(list.path).filePath(QStringLiteral("milk.ics")));
    awaitTask(store->deleteReminder(QStringLiteral("milk")));
    ASSERT_FALSE(QFile::exists(QDir(list.path).filePath(QStringLiteral("milk.ics"))));

    // Another file has taken the UID meanwhile: refused, and the kept copy stays.
    writeIcs(list.path, QStringLiteral("other.ics"),
        wrap(QStringLiteral("BEGIN:VTODO\nUID:milk\nDTSTAMP:20240101T000000Z\nSUMMARY:Oat milk\nEND:VTODO\n")));
    // The name milk.ics is free at this point, so the refusal comes from the UID alone.
    EXPECT_EQ(failureOf([&] { awaitTask(store->restoreDeletedReminder(QStringLiteral("milk"))); }), CalendarStoreError::Kind::taken);
    ASSERT_TRUE(QFile::remove(QDir(list.path).filePath(QStringLiteral("other.ics"))));

    const StoreReminder restored = awaitTask(store->restoreDeletedReminder(QStringLiteral("milk")));
    EXPECT_EQ(restored.title, QStringLiteral("Milk"));
    EXPECT_EQ(readAll(QDir(list.path).filePath(QStringLiteral("milk.ics"))), before);
    // The successful restore used up the kept copy, hence `notFound` and not `taken`, although the
    // UID is in use again.
    EXPECT_EQ(failureOf([&] { awaitTask(store->restoreDeletedReminder(QStringLiteral("milk"))); }), CalendarStoreError::Kind::notFound);
}

TEST_F(CalendarUndoShelf, ADeletedListComesBackUnderItsOwnFolderUnlessTheFolderIsTaken)
{
    grant();
    const CalendarCollection errands
        = awaitTask(store->createCollection(QStringLiteral("Errands"), StoreEntity::reminders, QStringLiteral("#FF9500"), std::nullopt));
    writeIcs(errands.path, QStringLiteral("stamps.ics"),
        wrap(QStringLiteral("BEGIN:VTODO\nUID:stamps\nDTSTAMP:20240101T000000Z\nSUMMARY:Stamps\nEND:VTODO\n")));
    awaitTask(store->deleteCollection(errands.id));
    // The folder name taken in the meantime (the desktop trash restored it, say).
    ASSERT_TRUE(QDir().mkdir(errands.path));
    EXPECT_EQ(failureOf([&] { awaitTask(store->restoreDeletedCollection(errands.id)); }), CalendarStoreError::Kind::taken);
    ASSERT_TRUE(QDir(errands.path).removeRecursively());

    const CalendarCollection restored = awaitTask(store->restoreDeletedCollection(errands.id));
    EXPECT_EQ(restored.id, errands.id);
    EXPECT_EQ(restored.title, QStringLiteral("Errands"));
    EXPECT_EQ(restored.colorHex, errands.colorHex);
    // Looked up by UID through the store, which shows that the list's content came back with it
    // and belongs to the same id.
    const auto stamps = awaitTask(store->reminder(QStringLiteral("stamps")));
    ASSERT_TRUE(stamps);
    EXPECT_EQ(stamps->listId, errands.id);
}

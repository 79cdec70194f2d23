/*
 * Checks that links between items are kept as undirected pairs: linking or unlinking works from
 * either end, and a repeated link returns the row already there. The tests also follow the change
 * notices, which reach other stores on the same database but not those on another one. Each test
 * has its own database, in memory except where concurrent calls are tested on a file.
 */
#include "Persistence/LinkStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabaseError.h"
#include "Persistence/PersistenceTestSupport.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::awaitTask;

namespace {

const QDateTime kT1(QDate(2025, 3, 1), QTime(9, 0), QTimeZone::utc());
const ItemRef kA { ItemKind::event, QStringLiteral("a") };
const ItemRef kB { ItemKind::note, QStringLiteral("b") };
const ItemRef kC { ItemKind::reminder, QStringLiteral("c") };

} // namespace

TEST(LinkStore, OneUndirectedRowPerPairAndLookupsBothWays)
{
    auto database = AppDatabase::inMemory();
    LinkStore store(*database);
    auto changes = store.changes();
    const ItemLink first = awaitTask(store.link(kA, kB, kT1));
    // Ends swapped and a minute later, yet the stored link comes back unchanged, with the first
    // call's source and creation time.
    const ItemLink again = awaitTask(store.link(kB, kA, kT1.addSecs(60)));
    EXPECT_EQ(again, first);
    EXPECT_EQ(first.source, kA);
    EXPECT_EQ(first.createdAt, kT1);
    EXPECT_TRUE(changes.hasPendingNotice());
    EXPECT_EQ(first.otherEnd(kA), kB);
    EXPECT_EQ(first.otherEnd(kB), kA);
    EXPECT_EQ(first.otherEnd(kC), kA); // neither end: the source

    const ItemLink second = awaitTask(store.link(kC, kA, kT1)); // same time, higher id
    const ItemLink self = awaitTask(store.link(kC, kC, kT1.addSecs(-60)));
    EXPECT_EQ(self.otherEnd(kC), kC);
    // Newest first, and at equal times the higher id first: second precedes first although both
    // carry kT1, and self, 60 seconds older, comes last.
    EXPECT_EQ(awaitTask(store.links(kA)), (QList<ItemLink> { second, first }));
    EXPECT_EQ(awaitTask(store.all()), (QList<ItemLink> { second, first, self }));

    awaitTask(store.unlink(kB, kA));
    EXPECT_EQ(awaitTask(store.linkBetween(kA, kB)), std::nullopt);
    // Takes both remaining rows, the link from kC to kA and the one from kC to itself.
    awaitTask(store.removeAll(kC));
    EXPECT_TRUE(awaitTask(store.all()).isEmpty());
}

TEST(LinkStore, ReminderListEndsAreRefusedWithoutANotice)
{
    auto database = AppDatabase::inMemory();
    LinkStore store(*database);
    auto changes = store.changes();
    EXPECT_THROW(awaitTask(store.link(kA, ItemRef { ItemKind::reminderList, QStringLiteral("L") }, kT1)), DatabaseError);
    EXPECT_FALSE(changes.hasPendingNotice());
    EXPECT_TRUE(awaitTask(store.all()).isEmpty());
}

TEST(LinkStore, EveryStoreOnADatabaseHearsEveryLinkWrite)
{
    auto database = AppDatabase::inMemory();
    LinkStore executorLinks(*database);
    LinkStore viewLinks(*database);
    auto viewChanges = viewLinks.changes();
    awaitTask(executorLinks.link(kA, kB, kT1));
    EXPECT_TRUE(viewChanges.hasPendingNotice());

    auto otherDatabase = AppDatabase::inMemory();
    LinkStore elsewhere(*otherDatabase);
    auto elsewhereChanges = elsewhere.changes();
    awaitTask(executorLinks.removeAll(kA));
    EXPECT_FALSE(elsewhereChanges.hasPendingNotice());
}

TEST(LinkStore, ConcurrentIdenticalLinksLeaveOneRow)
{
    QTemporaryDir dir;
    auto database = AppDatabase::open(dir.filePath(QStringLiteral("Vantle/vantle.sqlite")));
    LinkStore first(*database);
    LinkStore second(*database);
    std::vector<QCoro::Task<ItemLink>> calls;
    // Odd and even calls differ in store, direction and timestamp. All are started before the
    // first is awaited, so equal results mean that a single row answered all 20.
    for (int i = 0; i < 20; ++i)
        calls.push_back(i % 2 ? first.link(kA, kB, kT1.addSecs(i)) : second.link(kB, kA, kT1.addSecs(i)));
    QList<ItemLink> results;
    for (auto& call : calls)
        results.append(awaitTask(std::move(call)));
    for (const ItemLink& link : results)
        EXPECT_EQ(link, results.first());
    EXPECT_EQ(awaitTask(first.all()).size(), 1);
}

/*
 * Checks how clipboard history is recorded, trimmed, pinned, edited and deleted, on an in-memory
 * database built anew for each test. Clips go in through the store with a made-up hash, and the
 * hash decides whether a clip is new or refreshes an existing row. Results are mostly read back by
 * id through the fixture's item lookup, where an id of 0 stands for a row that is gone. Times are
 * offsets from one fixed base, so the order of clips does not depend on the real clock.
 */
#include "Persistence/ClipboardStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabasePool.h"
#include "Persistence/PersistenceTestSupport.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::awaitTask;

namespace {

const QDateTime kBase(QDate(2025, 3, 1), QTime(9, 0), QTimeZone::utc());

// The hash is just the text with a prefix, so equal texts count as equal content whatever their
// kind, and a test can write a hash by hand, such as "hash:second".
ClipboardCapture capture(const QString& text, ClipboardKind kind = ClipboardKind::text)
{
    return ClipboardCapture { kind, QStringLiteral("hash:") + text, text, text.toUtf8(), QStringLiteral("text/plain"), std::nullopt,
        QStringLiteral("Editor"), QStringLiteral("org.example.editor") };
}

class ClipboardStoreTest : public ::testing::Test
{
protected:
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    ClipboardStore store { *database };

    // The minutes may be negative, which gives a clip older than the base time.
    qint64 record(const QString& text, int minutes) { return awaitTask(store.record(capture(text), kBase.addSecs(60 * minutes))); }
    // Searches the full list and returns a default item when the id is missing. Its id is 0, which
    // the tests read as "not there", as stored ids start above that.
    ClipboardItem item(qint64 id)
    {
        for (const ClipboardItem& item : awaitTask(store.items())) {
            if (item.id == id)
                return item;
        }
        return {};
    }
};

} // namespace

TEST_F(ClipboardStoreTest, RepeatedContentRefreshesItsRowAndKeepsPinAndPreview)
{
    auto link = capture(QStringLiteral("https://example.org"), ClipboardKind::link);
    const qint64 id = awaitTask(store.record(link, kBase));
    awaitTask(store.setLinkPreview(QByteArray("png"), id, kBase));
    awaitTask(store.setPinned(true, id));
    // The same hash refreshes the row: the id stays and copiedAt moves on five seconds, while pin
    // and preview survive a capture that brings none.
    EXPECT_EQ(awaitTask(store.record(link, kBase.addSecs(5))), id); // no thumbnail this time
    const ClipboardItem stored = item(id);
    EXPECT_EQ(stored.copiedAt, kBase.addSecs(5));
    EXPECT_EQ(stored.thumbnail, QByteArray("png"));
    EXPECT_TRUE(stored.isPinned);
    EXPECT_EQ(stored.pinOrder, 0);
    EXPECT_TRUE(awaitTask(store.linksAwaitingPreview()).isEmpty());
    EXPECT_EQ(awaitTask(store.items()).size(), 1);
    EXPECT_EQ(awaitTask(store.payload(id)), (ClipboardPayload { QByteArray("https://example.org"), QStringLiteral("text/plain") }));
    EXPECT_EQ(awaitTask(store.payload(12345)), std::nullopt);

    const qint64 text = record(QStringLiteral("plain"), 1);
    awaitTask(store.setLinkPreview(QByteArray("png"), text, kBase)); // not a link: no change
    EXPECT_EQ(item(text).thumbnail, std::nullopt);
}

TEST_F(ClipboardStoreTest, TrimKeepsTheNewestUnpinnedAndEveryPinned)
{
    database->writer()->write([](DatabaseConnection& db) {
        // Written by SQL, past the store, so no trimming happens before the record call below.
        // Rows 0 and 1 both get minute 1.
        for (int i = 0; i < ClipboardStore::kHistoryLimit; ++i) {
            // Two rows share the oldest time: the lower id goes first.
            const int minute = i == 0 ? 1 : i;
            db.execute(
                QStringLiteral("INSERT INTO clipboard_items (kind, content_hash, text, is_pinned, copied_at) VALUES ('text', ?, ?, 0, ?)"),
                { QStringLiteral("h%1").arg(i), QStringLiteral("t%1").arg(i), kBase.addSecs(60 * minute) });
        }
        // A day older than the base time, so these would be the first to go if trimming did not
        // spare pinned rows.
        for (int i = 0; i < 3; ++i)
            db.execute(
                QStringLiteral("INSERT INTO clipboard_items (kind, content_hash, text, is_pinned, copied_at) VALUES ('text', ?, ?, 1, ?)"),
                { QStringLiteral("p%1").arg(i), QStringLiteral("pinned %1").arg(i), kBase.addSecs(-86400) });
    });
    record(QStringLiteral("new"), 10000);
    // The new clip puts the unpinned rows one over the limit, so t0 goes, and 500 unpinned plus 3
    // pinned remain.
    EXPECT_EQ(vantle::test::countRows(*database->writer(), QStringLiteral("clipboard_items")), 503);
    EXPECT_EQ(vantle::test::countRows(*database->writer(), QStringLiteral("clipboard_items WHERE text = 't0'")), 0);
    EXPECT_EQ(vantle::test::countRows(*database->writer(), QStringLiteral("clipboard_items WHERE text = 't1'")), 1);

    // Recorded with a date older than every kept row: trimmed at once, id still returned.
    const qint64 stale = record(QStringLiteral("ancient"), -100000);
    EXPECT_GT(stale, 0);
    EXPECT_EQ(item(stale).id, 0);
}

TEST_F(ClipboardStoreTest, PinsGoFirstAndReorderRenumbers)
{
    const qint64 a = record(QStringLiteral("a"), 1);
    const qint64 b = record(QStringLiteral("b"), 2);
    const qint64 c = record(QStringLiteral("c"), 3);
    const qint64 x = record(QStringLiteral("x"), 4);
    awaitTask(store.setPinned(true, c));
    EXPECT_EQ(item(c).pinOrder, 0);
    awaitTask(store.setPinned(true, b));
    awaitTask(store.setPinned(true, a));
    // A new pin goes one below the lowest order in use, so no other row has to change: c has 0, b
    // gets -1 and a gets -2.
    EXPECT_EQ(item(b).pinOrder, -1);
    EXPECT_EQ(item(a).pinOrder, -2);
    awaitTask(store.setPinned(true, a)); // already pinned: unchanged
    EXPECT_EQ(item(a).pinOrder, -2);

    // Named pins are numbered from 0 in the order given, x is passed over without using a number,
    // and b, which is not named, follows at the end: c 0, a 1, b 2.
    awaitTask(store.reorderPinned({ c, x, a })); // present order a, b, c; x is not pinned
    EXPECT_EQ(item(c).pinOrder, 0);
    EXPECT_EQ(item(a).pinOrder, 1);
    EXPECT_EQ(item(b).pinOrder, 2);
    EXPECT_EQ(item(x).pinOrder, std::nullopt);

    for (qint64 id : { a, b, c })
        awaitTask(store.setPinned(false, id));
    EXPECT_EQ(item(a).pinOrder, std::nullopt);
    // With no pin left there is no lowest order to go below, so numbering starts at 0 again.
    awaitTask(store.setPinned(true, b));
    EXPECT_EQ(item(b).pinOrder, 0);
}

TEST_F(ClipboardStoreTest, EditingToAnotherClipsTextReplacesThatClip)
{
    const qint64 first = record(QStringLiteral("first"), 1);
    const qint64 second = record(QStringLiteral("second"), 2);
    // Content hashes are unique, so the second clip has to go before the first can take over its
    // hash.
    awaitTask(store.updateText(QStringLiteral("second"), QStringLiteral("hash:second"), first, kBase.addSecs(600)));
    const auto items = awaitTask(store.items());
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].id, first);
    EXPECT_EQ(items[0].text, QStringLiteral("second"));
    // An edit leaves copiedAt at minute 1 and sets only editedAt, so editing does not move a clip
    // up the history.
    EXPECT_EQ(items[0].copiedAt, kBase.addSecs(60));
    EXPECT_EQ(items[0].editedAt, kBase.addSecs(600));
    // The captured bytes held the old text, so they are dropped with the edit.
    EXPECT_EQ(awaitTask(store.payload(first)), std::nullopt);
    EXPECT_EQ(item(second).id, 0);

    // An edit of a clip that is not text changes nothing, and deletes nothing.
    const qint64 link = awaitTask(store.record(capture(QStringLiteral("https://a.example"), ClipboardKind::link), kBase));
    // The first clip now holds this hash. It must survive, so the kind has to be checked before
    // any clip with the same hash is deleted.
    awaitTask(store.updateText(QStringLiteral("second"), QStringLiteral("hash:second"), link, kBase));
    EXPECT_EQ(awaitTask(store.items()).size(), 2);
}

TEST_F(ClipboardStoreTest, DeletesAndCopiesBack)
{
    const qint64 a = record(QStringLiteral("a"), 1);
    const qint64 b = record(QStringLiteral("b"), 2);
    const qint64 c = record(QStringLiteral("c"), 3);
    // Moves a from minute 1 to minute 60, past c at minute 3, which brings it to the front of the
    // list.
    awaitTask(store.markCopied(a, kBase.addSecs(3600)));
    EXPECT_EQ(awaitTask(store.items()).first().id, a);
    {
        vantle::test::StatementLog log(*database->writer());
        // An empty list must not reach the database at all. The type is spelled out because remove
        // also accepts a single id.
        awaitTask(store.remove(QList<qint64> {}));
        EXPECT_TRUE(log.statements().isEmpty());
    }
    awaitTask(store.remove(QList<qint64> { a, b }));
    awaitTask(store.remove(c));
    EXPECT_TRUE(awaitTask(store.items()).isEmpty());
}

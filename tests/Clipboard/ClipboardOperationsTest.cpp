/*
 * Runs copying, editing, creating, pinning, joining and removing on a history over an in-memory
 * store and a fake clipboard. The fixture records captures straight into the store, reloads the
 * history and returns the clip as the history then lists it. A test runs an operation, waits for
 * its task and checks the fake's last write, the history's list or the store. The clips a test
 * holds are copies from the time of recording, so current pin state has to be fetched again by id.
 */
#include "ClipboardTestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

class ClipboardOperationsTest : public ::testing::Test
{
protected:
    ClipboardRig rig;

    ClipboardItem record(ClipboardCapture capture)
    {
        // One second on each time, so that no two clips share a copy time and the last one
        // recorded is the newest.
        rig.clock->advance(1000);
        const qint64 id = awaitTask(rig.store->record(capture, rig.clock->now()));
        // The row went straight into the store, so the reload must finish before the lookup below,
        // which dereferences its result.
        awaitTask(rig.history->reload());
        return *rig.history->item(id);
    }
    // Goes through the same static capture step as a real copy, so kind and hash are made there.
    // The RTF type is named only when there are RTF bytes. The value must be text that capture
    // accepts, as its result is dereferenced.
    ClipboardItem text(const QString& value, std::optional<QByteArray> rtf = std::nullopt)
    {
        auto made = ClipboardHistory::capture(
            ClipboardHistory::PendingText { value, rtf, rtf ? ClipboardFormats::rtf() : QString() }, QStringLiteral("Editor"), {});
        return record(*made);
    }
    // A clip that is gone comes back as a default item, so an expectation on it fails instead of
    // the test crashing.
    ClipboardItem refreshed(const ClipboardItem& item) { return rig.history->item(item.id).value_or(ClipboardItem {}); }
    // Searches the last write only. A type that was not offered gives an empty array, the same as
    // one offered with no bytes.
    QByteArray written(const QString& type) const
    {
        for (const auto& [name, bytes] : rig.source.lastWrite().formats) {
            if (name == type)
                return bytes;
        }
        return {};
    }
    QList<qint64> pinnedIDs() const
    {
        QList<qint64> ids;
        for (const ClipboardItem& item : rig.history->pinnedItems())
            ids << item.id;
        return ids;
    }
};

} // namespace

TEST_F(ClipboardOperationsTest, CopyWritesEachKindAndIsNotCapturedAgain)
{
    const ClipboardItem rich = text(QStringLiteral("bold"), QByteArray("{\\rtf1 bold}"));
    const ClipboardItem link
        = record(*ClipboardHistory::capture(ClipboardHistory::PendingText { QStringLiteral("https://example.org/a?q=1"), {}, {} }, {}, {}));
    const QByteArray png = encodedImage(8, 8, "png");
    const ClipboardItem image = record(*ClipboardHistory::capture(ClipboardHistory::PendingImage { png }, {}, {}));
    ClipboardCapture files;
    files.kind = ClipboardKind::file;
    // The blank line and the trailing newline must give no entry: three paths come out of this
    // text below.
    files.text = QStringLiteral("/tmp/a\n\n/tmp/b c\n/tmp/d\n");
    files.contentHash = QStringLiteral("files");
    const ClipboardItem file = record(files);
    rig.history->start();
    spinUntil([&] { return rig.history->hasLoaded(); });
    // The baseline is taken once the history has loaded; four copies and the polls after them must
    // add no snapshot to it.
    const qint64 reads = rig.source.snapshots();

    // A minute past the last record, so the oldest clip can come first only if copying gives it a
    // new time.
    rig.clock->advance(60'000);
    awaitTask(rig.history->copy(rich));
    EXPECT_EQ(written(ClipboardFormats::plainText()), QByteArray("bold"));
    EXPECT_EQ(written(ClipboardFormats::rtf()), QByteArray("{\\rtf1 bold}"));
    EXPECT_EQ(rig.history->items().first().id, rich.id) << "moved to the top";
    // The history has to take over the change count its own write made, or the next poll would see
    // that write as somebody's new copy.
    EXPECT_EQ(rig.history->lastChangeCount(), rig.source.changeCount());

    awaitTask(rig.history->copy(link));
    EXPECT_EQ(rig.source.lastWrite().formats.size(), 2);
    EXPECT_EQ(written(ClipboardFormats::uriList()), QByteArray("https://example.org/a?q=1\r\n"));

    awaitTask(rig.history->copy(image));
    EXPECT_EQ(written(ClipboardFormats::png()), png);
    EXPECT_EQ(rig.source.lastWrite().imageBytes, png) << "offered as an image too, which gives the TIFF form";

    awaitTask(rig.history->copy(file));
    // A URI list ends every line with CRLF, the last one too, and the space in "b c" becomes %20.
    // The GNOME form below starts with the word copy, joins with bare newlines and has none at the
    // end.
    EXPECT_EQ(written(ClipboardFormats::uriList()), QByteArray("file:///tmp/a\r\nfile:///tmp/b%20c\r\nfile:///tmp/d\r\n"));
    EXPECT_EQ(written(ClipboardFormats::gnomeCopiedFiles()), QByteArray("copy\nfile:///tmp/a\nfile:///tmp/b%20c\nfile:///tmp/d"));

    spinFor(700); // the armed poll sees only our own writes
    EXPECT_EQ(rig.source.snapshots(), reads);
    EXPECT_EQ(rig.stored().size(), 4);
}

TEST_F(ClipboardOperationsTest, ImageWithoutPayloadLeavesTheClipboardAlone)
{
    ClipboardCapture capture;
    // Only kind and hash are set, so there are no image bytes to write back.
    capture.kind = ClipboardKind::image;
    capture.contentHash = QStringLiteral("no-payload");
    const ClipboardItem image = record(capture);
    // Recorded after the image, so that the image is not already first when it is copied.
    const ClipboardItem other = text(QStringLiteral("newer"));
    rig.clock->advance(60'000);
    awaitTask(rig.history->copy(image));
    EXPECT_EQ(rig.source.writes(), 0);
    EXPECT_EQ(rig.history->items().first().id, image.id) << "still moves to the top";
    Q_UNUSED(other);
}

TEST_F(ClipboardOperationsTest, EditAndCreateMergeByTrimmedText)
{
    const ClipboardItem target = text(QStringLiteral("target"), QByteArray("{\\rtf1}"));
    const ClipboardItem twin = text(QStringLiteral("same"));
    // Clips are compared by trimmed text but kept as typed: "  same\n" trims to "same", the twin's
    // text, so the twin goes while the edited clip keeps its id and its white space.
    awaitTask(rig.history->edit(target, QStringLiteral("  same\n")));
    ASSERT_EQ(rig.history->items().size(), 1) << "the other clip with that text goes";
    const ClipboardItem edited = rig.history->items().first();
    EXPECT_EQ(edited.id, target.id);
    EXPECT_EQ(edited.text, QStringLiteral("  same\n"));
    EXPECT_TRUE(edited.editedAt);
    EXPECT_FALSE(awaitTask(rig.store->payload(target.id))) << "an edit drops the rich form";
    Q_UNUSED(twin);

    rig.clock->advance(5000);
    // The remaining clip holds "  same\n", which matches once trimmed, so the list stays at one
    // clip, now with Vantle as its source.
    awaitTask(rig.history->create(QStringLiteral("same")));
    ASSERT_EQ(rig.history->items().size(), 1);
    EXPECT_EQ(rig.history->items().first().sourceAppName, QStringLiteral("Vantle"));
    EXPECT_EQ(rig.history->items().first().sourceBundleID, QStringLiteral("com.vantle.app"));

    awaitTask(rig.history->create(QStringLiteral("https://example.org")));
    EXPECT_EQ(rig.history->items().first().kind, ClipboardKind::text) << "made here is always text";
}

TEST_F(ClipboardOperationsTest, EditOfANonTextClipChangesNothing)
{
    const ClipboardItem twin = text(QStringLiteral("words"));
    const ClipboardItem link
        = record(*ClipboardHistory::capture(ClipboardHistory::PendingText { QStringLiteral("https://a.example"), {}, {} }, {}, {}));
    // The new text equals the twin's. An edit that removed duplicates before it looked at the kind
    // would delete the text clip and still leave the link as it was.
    awaitTask(rig.history->edit(link, QStringLiteral("words")));
    EXPECT_EQ(rig.stored().size(), 2) << "the text clip of that content survives";
    EXPECT_EQ(refreshed(link).text, QStringLiteral("https://a.example"));
    Q_UNUSED(twin);
}

TEST_F(ClipboardOperationsTest, PinningOrders)
{
    const ClipboardItem a = text(QStringLiteral("a"));
    const ClipboardItem b = text(QStringLiteral("b"));
    const ClipboardItem c = text(QStringLiteral("c"));
    const ClipboardItem d = text(QStringLiteral("d"));
    awaitTask(rig.history->setPinned(d, true));
    // Newly pinned clips go in front of the pinned ones as a group and in the order given: a, b, c
    // before d.
    awaitTask(rig.history->setPinned(QList<ClipboardItem> { a, b, c }, true));
    EXPECT_EQ(pinnedIDs(), (QList<qint64> { a.id, b.id, c.id, d.id }));

    // Already pinned B keeps its place.
    awaitTask(rig.history->setPinned(refreshed(d), false));
    // With d unpinned, a, b, c remain. Of d and b only d is new, so it alone goes in front. The
    // clips are fetched again because the copies from the top of the test still say unpinned.
    awaitTask(rig.history->setPinned(QList<ClipboardItem> { refreshed(d), refreshed(b) }, true));
    EXPECT_EQ(pinnedIDs(), (QList<qint64> { d.id, a.id, b.id, c.id }));

    awaitTask(rig.history->setPinned(refreshed(c), false));
    EXPECT_FALSE(refreshed(c).pinOrder);
    // Unpinning cleared the order, so c comes back as a new pin at the front and not at its old
    // place.
    awaitTask(rig.history->setPinned(refreshed(c), true));
    EXPECT_EQ(pinnedIDs().first(), c.id);

    // Two of the pinned get 0 and 1 at once; the others follow.
    auto moving = rig.history->movePinned({ b.id, a.id });
    // Checked before the task is awaited: the history shows the new order at once, without waiting
    // for the move to finish.
    EXPECT_EQ(refreshed(b).pinOrder, 0);
    EXPECT_EQ(refreshed(a).pinOrder, 1);
    awaitTask(std::move(moving));
    // The order before the move was c, d, a, b. The two named clips take the front and c and d
    // keep their order behind them.
    EXPECT_EQ(pinnedIDs(), (QList<qint64> { b.id, a.id, c.id, d.id }));
}

TEST(ClipboardPinnedOrderTest, PinOrderThenNoneByCopyTime)
{
    auto clip = [](qint64 id, bool pinned, std::optional<qint64> order, int minute) {
        ClipboardItem item;
        item.id = id;
        item.isPinned = pinned;
        item.pinOrder = order;
        item.copiedAt = utc(2026, 1, 1, 0, minute);
        return item;
    };
    const QList<ClipboardItem> items { clip(1, true, 2, 1), clip(2, false, std::nullopt, 2), clip(3, true, std::nullopt, 3),
        clip(4, true, 0, 4), clip(5, true, std::nullopt, 9) };
    QList<qint64> ids;
    for (const ClipboardItem& item : ClipboardHistory::pinnedInOrder(items))
        ids << item.id;
    // Clip 2 is not pinned and drops out. Orders 0 and 2 put 4 before 1, the gap between them not
    // mattering; 5 and 3 have no order and follow with the newest first, minute 9 before minute 3.
    EXPECT_EQ(ids, (QList<qint64> { 4, 1, 5, 3 }));
}

TEST_F(ClipboardOperationsTest, CopyTogetherJoinsTextAndLinks)
{
    const ClipboardItem a = text(QStringLiteral("a"));
    ClipboardCapture capture;
    capture.kind = ClipboardKind::image;
    capture.contentHash = QStringLiteral("img");
    const ClipboardItem image = record(capture);
    const ClipboardItem b
        = record(*ClipboardHistory::capture(ClipboardHistory::PendingText { QStringLiteral("https://b.example"), {}, {} }, {}, {}));
    // The image has no text to join and is passed over, so the result counts two clips out of
    // three.
    EXPECT_EQ(awaitTask(rig.history->copyTogether({ a, image, b })), 2);
    EXPECT_EQ(written(ClipboardFormats::plainText()), QByteArray("a\nhttps://b.example"));
    EXPECT_EQ(rig.history->items().first().text, QStringLiteral("a\nhttps://b.example"));
    EXPECT_EQ(rig.history->lastChangeCount(), rig.source.changeCount());

    const int writes = rig.source.writes();
    // With nothing to join the count is 0 and the clipboard keeps what it had.
    EXPECT_EQ(awaitTask(rig.history->copyTogether({ image })), 0);
    EXPECT_EQ(rig.source.writes(), writes);
}

TEST_F(ClipboardOperationsTest, ModelRowsFollowTheItems)
{
    const ClipboardItem a = text(QStringLiteral("a"));
    KeyedListModel* model = rig.history->itemModel();
    ASSERT_EQ(model->count(), 1);
    // A row's key is the clip's id in decimal.
    EXPECT_EQ(model->rows().first().key, QString::number(a.id));
    int changes = 0;
    QObject::connect(rig.history.get(), &ClipboardHistory::itemsChanged, [&] { ++changes; });
    awaitTask(rig.history->reload());
    EXPECT_EQ(changes, 0) << "an unchanged reload notifies nobody";
    awaitTask(rig.history->remove(a));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model->count(), 0);
}

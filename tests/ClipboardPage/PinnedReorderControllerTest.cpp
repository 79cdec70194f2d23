/*
 * Exercises dragging pinned clips into a new order, from the pointer to the stored result. While a
 * drag runs, the controller changes the order the page displays; finishing it hands a changed
 * order on to be stored. The page then holds the dropped order as settledOrder until the history
 * has caught up, so the list does not jump back meanwhile. Storing happens off the test's thread,
 * which is why tests spin until settledOrder is empty before they read the stored order.
 */
#include "Clipboard/ClipboardTestSupport.h"

#include "FeatureUI/ClipboardPage/ClipboardPageModel.h"
#include "FeatureUI/ClipboardPage/PinnedReorderController.h"
#include "Persistence/DatabasePool.h"

#include <QSemaphore>

#include <gtest/gtest.h>

#include <atomic>

using namespace vantle;
using namespace vantle::test;

namespace {

// Three pinned clips in a column of slots 100 apart, 90 tall: the gap
// between two slots is 10 points.
struct ReorderRig {
    // Members are destroyed in reverse order: the controller goes before the page it points to,
    // and the page before the history it was given.
    ClipboardRig clipboard;
    std::unique_ptr<ClipboardPageModel> page;
    PinnedReorderController controller;
    // Slot positions come from this list, not from the order shown. A test that drags again after
    // a drop must first set it to the new order.
    QList<qint64> start;
    // Clips the frame source answers with an empty rectangle, as if they had no layout yet.
    QSet<qint64> unmeasured;

    ReorderRig()
    {
        clipboard.history->start();
        spinUntil([&] { return clipboard.history->hasLoaded(); }, 3000);
        for (const char* text : { "one", "two", "three" }) {
            ClipboardCapture capture;
            capture.text = QString::fromLatin1(text);
            capture.contentHash = ClipboardHistory::hash(QStringLiteral("text"), capture.text.toUtf8());
            // Gives each clip a later time than the one before.
            clipboard.clock->advance(60000);
            const qint64 id = awaitTask(clipboard.store->record(capture, clipboard.clock->now()));
            awaitTask(clipboard.store->setPinned(true, id));
        }
        // The clips were written straight to the store, so the history is reloaded before the page
        // and the starting order are read from it.
        awaitTask(clipboard.history->reload());
        page = std::make_unique<ClipboardPageModel>(clipboard.history.get(), clipboard.defaults, nullptr);
        page->setFilter(QStringLiteral("pinned"));
        start = shown();
        controller.setPage(page.get());
        // Looks up both lists at call time, so a test can change them after construction. The
        // third clip has index 2 and so covers y 200 to 290.
        controller.setFrameSource([this](qint64 id) {
            const qsizetype index = start.indexOf(id);
            return index < 0 || unmeasured.contains(id) ? QRectF() : QRectF(0, index * 100.0, 200, 90);
        });
    }
    // What the page displays, including a drag in progress or a drop still waiting to be stored.
    QList<qint64> shown() const
    {
        QList<qint64> ids;
        for (const ClipboardItem& clip : page->displayedItems())
            ids << clip.id;
        return ids;
    }
    // The pinned order according to the history's loaded items, whatever the page shows at that
    // moment.
    QList<qint64> stored() const
    {
        QList<qint64> ids;
        for (const ClipboardItem& clip : ClipboardHistory::pinnedInOrder(clipboard.history->items()))
            ids << clip.id;
        return ids;
    }
    // Presses 20 points inside the clip's slot, nudges the pointer 5 points to begin the drag,
    // then jumps to the target. The drag is left open, so the caller decides how it ends.
    void dragTo(qsizetype from, QPointF to)
    {
        const QPointF press(20, from * 100.0 + 20);
        controller.drag(double(start[from]), press, press + QPointF(5, 0));
        controller.drag(double(start[from]), press, to);
    }
};

} // namespace

TEST(PinnedReorderControllerTest, MovesIntoTheFirstSlotHoldingThePointer)
{
    struct Case {
        const char* name;
        qsizetype from;
        QPointF to;
        QList<int> expected; // positions of the starting order
    };
    // With slots at 0–90, 100–190 and 200–290, y 195 falls in the gap after the second, and x 500
    // lies beyond the 200-point width.
    const Case cases[] = {
        { "first over the third slot", 0, { 50, 250 }, { 1, 2, 0 } },
        { "last over the first slot", 2, { 50, 10 }, { 2, 0, 1 } },
        { "a gap changes nothing", 0, { 50, 195 }, { 0, 1, 2 } },
        { "outside every slot", 0, { 500, 150 }, { 0, 1, 2 } },
    };
    for (const Case& c : cases) {
        // A fresh rig for each case, since the drag is never finished.
        ReorderRig rig;
        rig.dragTo(c.from, c.to);
        ASSERT_TRUE(rig.controller.active()) << c.name;
        QList<qint64> expected;
        for (int position : c.expected)
            expected << rig.start[position];
        EXPECT_EQ(rig.shown(), expected) << c.name;
        // The grab is the offset within the clip at the press, (20, 220) minus (0, 200) for the
        // last clip, and does not change as the pointer moves.
        EXPECT_EQ(rig.controller.grab(), QPointF(20, 20)) << c.name;
    }
}

TEST(PinnedReorderControllerTest, UnmeasuredSlots)
{
    ReorderRig rig;
    // The lifted clip itself unmeasured: nothing begins.
    rig.unmeasured = { rig.start[0] };
    rig.dragTo(0, { 50, 250 });
    EXPECT_FALSE(rig.controller.active());
    // Another clip unmeasured: its slot is never a target.
    rig.unmeasured = { rig.start[2] };
    rig.dragTo(0, { 50, 250 });
    EXPECT_TRUE(rig.controller.active());
    EXPECT_EQ(rig.shown(), rig.start);
    // The same drag goes on: y 150 lies in the second slot, which is measured, so the clip moves
    // there.
    rig.controller.drag(double(rig.start[0]), { 20, 20 }, { 50, 150 });
    EXPECT_EQ(rig.shown(), (QList<qint64> { rig.start[1], rig.start[0], rig.start[2] }));
}

TEST(PinnedReorderControllerTest, DropStoresOnceAndHoldsTheOrder)
{
    ReorderRig rig;
    int moves = 0;
    // Connected after the rig has loaded, so only changes caused by the drop are counted.
    QObject::connect(rig.clipboard.history.get(), &ClipboardHistory::itemsChanged, [&] { ++moves; });
    rig.dragTo(0, { 50, 250 });
    const QList<qint64> dropped = rig.shown();
    rig.controller.finish(false);
    EXPECT_FALSE(rig.controller.active());
    EXPECT_EQ(rig.page->settledOrder(), dropped);
    EXPECT_EQ(rig.shown(), dropped);
    ASSERT_TRUE(spinUntil([&] { return !rig.page->settledOrder(); }, 3000));
    EXPECT_EQ(rig.stored(), dropped);
    EXPECT_EQ(rig.shown(), dropped);
    EXPECT_EQ(moves, 1); // one move: its reload brings the same clips
}

TEST(PinnedReorderControllerTest, ReleaseInPlaceStoresNothing)
{
    ReorderRig rig;
    rig.dragTo(1, { 50, 150 });
    rig.controller.finish(true);
    EXPECT_FALSE(rig.page->settledOrder());
    // Animated: the copy glides to its slot, then settles.
    EXPECT_TRUE(rig.controller.dropping());
    // The target is the slot's origin plus the grab: (0, 100) + (20, 20) = (20, 120).
    EXPECT_EQ(rig.controller.location(), QPointF(0, 100) + rig.controller.grab());
    // A drag during the glide is ignored, though y 10 lies in the first slot.
    rig.controller.drag(double(rig.start[1]), { 20, 120 }, { 50, 10 });
    EXPECT_EQ(rig.shown(), rig.start);
    rig.controller.settle();
    EXPECT_FALSE(rig.controller.active());
    // No waiting needed here: an unchanged order starts no store.
    EXPECT_EQ(rig.stored(), rig.start);
}

TEST(PinnedReorderControllerTest, CancelledGrabEndsAsADrop)
{
    ReorderRig rig;
    rig.dragTo(2, { 50, 10 });
    // The grab is cancelled: the order reached so far is stored.
    rig.controller.finish(false);
    ASSERT_TRUE(spinUntil([&] { return !rig.page->settledOrder(); }, 3000));
    EXPECT_EQ(rig.stored(), (QList<qint64> { rig.start[2], rig.start[0], rig.start[1] }));
}

TEST(PinnedReorderControllerTest, AnOlderDropsStoreKeepsTheNewerOrderHeld)
{
    ReorderRig rig;
    // The first drop's reload is held on the store's thread as it starts
    // reading, so the second drop lands in between: that reload then brings
    // back the first drop's order while the second's write still waits.
    std::atomic<bool> reading = false;
    // exchange lets only the first matching read block. Later reloads pass, which matters because
    // the semaphore is released once.
    std::atomic<bool> armed = true;
    QSemaphore release;
    rig.clipboard.database->writer()->setTrace([&](const QString& sql) {
        if (sql.startsWith(QLatin1String("SELECT id, kind")) && armed.exchange(false)) {
            reading = true;
            release.acquire();
        }
    });
    rig.dragTo(0, { 50, 250 });
    rig.controller.finish(false);
    const QList<qint64> first = rig.shown();
    ASSERT_TRUE(spinUntil([&] { return reading.load(); }, 3000));
    // Slots now follow the dropped order, so index 0 means the clip on top after the first drop.
    rig.start = first;
    // The first drop gave positions 1, 2, 0 of the original order; moving the top clip to the
    // second slot makes it 2, 1, 0.
    rig.dragTo(0, { 50, 150 });
    const QList<qint64> second = rig.shown();
    ASSERT_NE(second, first);
    rig.controller.finish(false);
    EXPECT_EQ(rig.page->settledOrder(), second);
    QList<QList<qint64>> seen;
    // Records the order shown at each change from here on, to catch even a brief return to the
    // older one.
    QObject::connect(rig.page.get(), &ClipboardPageModel::derivedChanged, [&] { seen << rig.shown(); });
    release.release();
    ASSERT_TRUE(spinUntil([&] { return !rig.page->settledOrder(); }, 3000));
    // The trace refers to locals of this test, which are destroyed before the rig, so it is
    // removed first.
    rig.clipboard.database->writer()->setTrace({});
    // The first store ended with the older order in the history: the newer
    // one stayed shown throughout.
    for (const QList<qint64>& shown : seen)
        EXPECT_EQ(shown, second);
    EXPECT_EQ(rig.stored(), second);
}

/*
 * Checks that a broadcaster buffers one signal per emission in each subscribed stream, and that a
 * stream ends once it is replaced, destroyed or left without its broadcaster. The tests either
 * count what is waiting in a stream or start a consumer coroutine that notes its progress in a
 * shared record. That consumer resumes on the test's own thread, so a test spins the event loop
 * until the record shows the expected value. The record is borrowed by reference and has to
 * outlive the coroutine.
 */
#include "Providers/ChangeBroadcaster.h"

#include "support/TestSupport.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

using namespace vantle;

namespace {

// What a consumer loop saw: the changes it took, whether its stream ended,
// and the thread it was last resumed on. A test that leaves a consumer waiting
// ends its stream before returning, so no resumption outlives the test.
struct Consumption {
    std::atomic<int> changes = 0;
    std::atomic<bool> ended = false;
    std::atomic<QThread*> resumedOn = nullptr;
};

// The loop holds references, so the caller keeps the record alive. The stream itself may be
// replaced or destroyed while the loop waits in next(): the wait then yields false and the loop
// leaves without using the stream again.
QCoro::Task<void> consume(ChangeStream& stream, Consumption& seen)
{
    for (;;) {
        const bool changed = co_await stream.next();
        // Noted before the end check, so the wake-up that ends the loop records its thread as
        // well.
        seen.resumedOn = QThread::currentThread();
        if (!changed)
            break;
        ++seen.changes;
    }
    seen.ended = true;
}

// Turns one next() into a Task that test::await can run: true for a buffered signal, false for an
// ended stream.
QCoro::Task<bool> nextOf(ChangeStream& stream)
{
    co_return co_await stream.next();
}

} // namespace

TEST(ChangeBroadcaster, EmitWithoutSubscribersDoesNothing)
{
    ChangeBroadcaster broadcaster;
    broadcaster.emitChange();
    EXPECT_EQ(broadcaster.subscriberCount(), 0);
    ChangeStream later = broadcaster.subscribe();
    EXPECT_EQ(later.pendingCount(), 0); // no replay of the earlier emission
}

TEST(ChangeBroadcaster, EveryStreamGetsOneSignalPerEmitAndBuffersThemUnmerged)
{
    ChangeBroadcaster broadcaster;
    ChangeStream first = broadcaster.subscribe();
    ChangeStream second = broadcaster.subscribe();
    broadcaster.emitChange();
    broadcaster.emitChange();
    broadcaster.emitChange();
    EXPECT_EQ(first.pendingCount(), 3);
    EXPECT_EQ(second.pendingCount(), 3);

    ChangeStream late = broadcaster.subscribe();
    EXPECT_EQ(late.pendingCount(), 0);

    // Three buffered signals are taken at once, then the stream waits.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(test::await(nextOf(first)));
    EXPECT_EQ(first.pendingCount(), 0);
    EXPECT_EQ(second.pendingCount(), 3);

    Consumption seen;
    auto task = consume(first, seen);
    // Gives a consumer that was wrongly resumed the chance to run, so a count of 0 means it is
    // really waiting.
    test::spinFor(20);
    EXPECT_EQ(seen.changes, 0);
    broadcaster.emitChange();
    ASSERT_TRUE(test::spinUntil([&] { return seen.changes == 1; }));
    // The late stream missed the first three emissions and holds only the fourth; the second was
    // never read, so it holds 3 + 1 = 4.
    EXPECT_EQ(late.pendingCount(), 1);
    EXPECT_EQ(second.pendingCount(), 4);

    // Overwriting the stream drops its subscription and ends the consumer waiting on it, before
    // the record goes out of scope.
    first = ChangeStream();
    ASSERT_TRUE(test::spinUntil([&] { return seen.ended.load(); }));
}

TEST(ChangeBroadcaster, DestroyingAStreamUnsubscribesAndEndsAWaitingConsumer)
{
    ChangeBroadcaster broadcaster;
    ChangeStream kept = broadcaster.subscribe();
    Consumption seen;
    // The optional lets the test destroy the stream at a chosen moment, while the consumer is
    // suspended on it.
    std::optional<ChangeStream> dropped = broadcaster.subscribe();
    auto task = consume(*dropped, seen);
    EXPECT_EQ(broadcaster.subscriberCount(), 2);

    dropped.reset();
    EXPECT_EQ(broadcaster.subscriberCount(), 1);
    ASSERT_TRUE(test::spinUntil([&] { return seen.ended.load(); }));
    EXPECT_EQ(seen.changes, 0);

    broadcaster.emitChange();
    EXPECT_EQ(kept.pendingCount(), 1);
}

TEST(ChangeBroadcaster, MovedStreamStaysSubscribedOnce)
{
    ChangeBroadcaster broadcaster;
    ChangeStream original = broadcaster.subscribe();
    ChangeStream moved = std::move(original);
    EXPECT_EQ(broadcaster.subscriberCount(), 1);
    broadcaster.emitChange();
    EXPECT_EQ(moved.pendingCount(), 1);
    moved = ChangeStream();
    EXPECT_EQ(broadcaster.subscriberCount(), 0);
    EXPECT_FALSE(test::await(nextOf(moved))); // an empty stream has ended
}

TEST(ChangeBroadcaster, EmitFromAnotherThreadResumesOnTheAwaitingThread)
{
    ChangeBroadcaster broadcaster;
    ChangeStream stream = broadcaster.subscribe();
    Consumption seen;
    auto task = consume(stream, seen);

    std::thread emitter([&] {
        for (int i = 0; i < 100; ++i)
            broadcaster.emitChange();
    });
    // The join blocks this thread's event loop, so all 100 emissions are made before the consumer
    // can count them here.
    emitter.join();
    ASSERT_TRUE(test::spinUntil([&] { return seen.changes == 100; }));
    EXPECT_EQ(seen.resumedOn.load(), QThread::currentThread());
    EXPECT_EQ(stream.pendingCount(), 0);

    stream = ChangeStream();
    ASSERT_TRUE(test::spinUntil([&] { return seen.ended.load(); }));
}

TEST(ChangeBroadcaster, ConcurrentSubscribersAndEmittersLoseNothing)
{
    ChangeBroadcaster broadcaster;
    ChangeStream stream = broadcaster.subscribe();
    std::atomic<bool> stop = false;
    // Keeps adding and removing subscribers while the two emitters run; it is stopped only after
    // both have finished.
    std::thread churn([&] {
        while (!stop) {
            ChangeStream transient = broadcaster.subscribe();
            (void)transient;
        }
    });
    std::thread a([&] {
        for (int i = 0; i < 500; ++i)
            broadcaster.emitChange();
    });
    std::thread b([&] {
        for (int i = 0; i < 500; ++i)
            broadcaster.emitChange();
    });
    a.join();
    b.join();
    stop = true;
    churn.join();
    // Two emitters with 500 emissions each make 1000, and the transient streams are all gone once
    // the churn thread is joined.
    EXPECT_EQ(stream.pendingCount(), 1000);
    EXPECT_EQ(broadcaster.subscriberCount(), 1);
}

TEST(ChangeBroadcaster, BroadcastersAreIndependent)
{
    ChangeBroadcaster one;
    ChangeBroadcaster other;
    ChangeStream fromOne = one.subscribe();
    ChangeStream fromOther = other.subscribe();
    one.emitChange();
    EXPECT_EQ(fromOne.pendingCount(), 1);
    EXPECT_EQ(fromOther.pendingCount(), 0);
}

TEST(ChangeBroadcaster, StreamsEndAfterTheirPendingSignalsWhenTheBroadcasterGoes)
{
    auto broadcaster = std::make_unique<ChangeBroadcaster>();
    ChangeStream buffered = broadcaster->subscribe();
    ChangeStream waiting = broadcaster->subscribe();
    Consumption seen;
    broadcaster->emitChange();
    auto task = consume(waiting, seen);
    ASSERT_TRUE(test::spinUntil([&] { return seen.changes == 1; }));

    broadcaster.reset();
    ASSERT_TRUE(test::spinUntil([&] { return seen.ended.load(); }));
    EXPECT_EQ(seen.changes, 1);
    // A signal buffered before the broadcaster went is still delivered; only the next read reports
    // the end.
    EXPECT_TRUE(test::await(nextOf(buffered)));
    EXPECT_FALSE(test::await(nextOf(buffered)));
    // Letting go of a stream whose broadcaster is gone is harmless.
}

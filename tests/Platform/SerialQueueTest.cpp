#include "Platform/SerialQueue.h"

#include "support/TestSupport.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

using namespace vantle;

namespace {

QCoro::Task<int> addOnQueue(SerialQueue& queue, int a, int b, QThread** resumedOn)
{
    const int sum = co_await queue.run([a, b] { return a + b; });
    *resumedOn = QThread::currentThread();
    co_return sum;
}

QCoro::Task<QString> failOnQueue(SerialQueue& queue)
{
    try {
        co_await queue.run([]() -> int { throw std::runtime_error("store is gone"); });
    } catch (const std::runtime_error& error) {
        co_return QString::fromUtf8(error.what());
    }
    co_return QString();
}

} // namespace

TEST(SerialQueue, RunsOnItsThreadAndResumesOnTheCaller)
{
    SerialQueue queue(QStringLiteral("com.vantle.app.test"));
    QThread* resumedOn = nullptr;
    EXPECT_EQ(test::await(addOnQueue(queue, 2, 3, &resumedOn)), 5);
    EXPECT_EQ(resumedOn, QThread::currentThread());

    const bool onQueue = queue.runBlocking([&] { return queue.isCurrent(); });
    EXPECT_TRUE(onQueue);
    EXPECT_FALSE(queue.isCurrent());
    // A job that calls back into its own queue runs inline instead of deadlocking.
    EXPECT_EQ(queue.runBlocking([&] { return queue.runBlocking([] { return 7; }); }), 7);
}

TEST(SerialQueue, ExceptionsCrossTheQueue)
{
    SerialQueue queue(QStringLiteral("com.vantle.app.test"));
    EXPECT_EQ(test::await(failOnQueue(queue)), QStringLiteral("store is gone"));
    EXPECT_THROW(queue.runBlocking([]() -> int { throw std::logic_error("x"); }), std::logic_error);
    EXPECT_EQ(queue.runBlocking([] { return 1; }), 1); // still usable
}

TEST(SerialQueue, JobsRunOneAtATimeInOrder)
{
    SerialQueue queue(QStringLiteral("com.vantle.app.test"));
    std::atomic<int> running = 0;
    std::atomic<int> maxRunning = 0;
    std::vector<int> order;
    for (int i = 0; i < 50; ++i) {
        queue.dispatch([&, i] {
            const int now = ++running;
            maxRunning = std::max(maxRunning.load(), now);
            order.push_back(i);
            QThread::usleep(100);
            --running;
        });
    }
    queue.runBlocking([] {});
    EXPECT_EQ(maxRunning.load(), 1);
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[static_cast<size_t>(i)], i);
}

namespace {

QCoro::Task<QStringList> listOnQueue(SerialQueue& queue)
{
    // Awaited directly, as a temporary: the result is non-trivial on purpose.
    co_return co_await queue.run([] { return QStringList { QStringLiteral("a"), QStringLiteral("b") }; });
}

QCoro::Task<void> throwAfterQueue(SerialQueue& queue)
{
    co_await queue.run([] {});
    throw std::runtime_error("after");
}

} // namespace

TEST(SerialQueue, TemporaryAwaitablesAndThrowingTasksAreSafe)
{
    SerialQueue queue(QStringLiteral("com.vantle.app.test"));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(test::await(listOnQueue(queue)), (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
    EXPECT_THROW(test::await(throwAfterQueue(queue)), std::runtime_error);
}

// After the event loop has ended: settle() gives the waiting coroutines
// their turns, a read they start on resuming too, and says when the limit
// passed first.
TEST(SerialQueue, SettleResumesWhatWaitsWithoutAnEventLoop)
{
    SerialQueue queue(QStringLiteral("com.vantle.app.test"));
    std::atomic<bool> release = false;
    int reads = 0;
    auto reading = [](SerialQueue& queue, std::atomic<bool>& release, int& reads) -> QCoro::Task<void> {
        co_await queue.run([&release] {
            while (!release)
                QThread::msleep(1);
        });
        ++reads;
        co_await queue.run([] { QThread::msleep(5); });
        ++reads;
    }(queue, release, reads);
    EXPECT_FALSE(SerialQueue::settle(std::chrono::milliseconds(20)));
    EXPECT_EQ(reads, 0);
    release = true;
    EXPECT_TRUE(SerialQueue::settle(std::chrono::milliseconds(5000)));
    EXPECT_EQ(reads, 2);
    EXPECT_TRUE(SerialQueue::settle(std::chrono::milliseconds(0)));
}

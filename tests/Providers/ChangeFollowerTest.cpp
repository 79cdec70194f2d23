#include "Providers/ChangeFollower.h"
#include "Providers/ChangeBroadcaster.h"

#include "support/TestSupport.h"

#include <QTimer>

#include <QCoroTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace vantle;

namespace {

// Counts the live copies of the test follower's reaction: the reaction lives
// in the loop's frame, so the count tells whether that frame is still there.
struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    Counted(const Counted&) { ++alive; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --alive; }
};

// A model as the view models are: it owns its follower and reloads on each
// change; a reload may take a while (`reloadMs`).
class FollowingModel
{
public:
    FollowingModel(ChangeBroadcaster& broadcaster, int reloadMs = 0)
        : m_reloadMs(reloadMs)
    {
        follower.start([&broadcaster] { return broadcaster.subscribe(); }, [this, counted = Counted()] { return reload(); });
    }

    QCoro::Task<void> reload()
    {
        ++started;
        if (m_reloadMs > 0) {
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(m_reloadMs);
            co_await timer;
        }
        ++finished;
    }

    ChangeFollower follower;
    int started = 0;
    int finished = 0;

private:
    int m_reloadMs;
};

} // namespace

TEST(ChangeFollower, ADestroyedOwnerFreesTheWaitingFrameAndItsSubscriptionAtOnce)
{
    ChangeBroadcaster broadcaster;
    auto model = std::make_unique<FollowingModel>(broadcaster);
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(broadcaster.subscriberCount(), 1);
    broadcaster.emitChange();
    ASSERT_TRUE(test::spinUntil([&] { return model->finished == 1; }));

    // Gone without another turn of the event loop: nothing waits for one.
    model.reset();
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(broadcaster.subscriberCount(), 0);

    // A wake-up already posted for the frame finds it gone.
    model = std::make_unique<FollowingModel>(broadcaster);
    broadcaster.emitChange();
    model.reset();
    EXPECT_EQ(Counted::alive, 0);
    test::spinFor(20);
    EXPECT_EQ(Counted::alive, 0);
}

TEST(ChangeFollower, OneReactionPerSignalAndNoneAfterStop)
{
    ChangeBroadcaster broadcaster;
    FollowingModel model(broadcaster, 30);
    broadcaster.emitChange();
    ASSERT_TRUE(test::spinUntil([&] { return model.started == 1; }));
    // Two signals during the reload wait in the stream: two more reloads, one after the other.
    broadcaster.emitChange();
    broadcaster.emitChange();
    ASSERT_TRUE(test::spinUntil([&] { return model.finished == 3; }));
    EXPECT_EQ(model.started, 3);

    // Stopped during a reload: that reload ends, the loop takes no further signal.
    broadcaster.emitChange();
    ASSERT_TRUE(test::spinUntil([&] { return model.started == 4; }));
    model.follower.stop();
    EXPECT_FALSE(model.follower.isStarted());
    EXPECT_EQ(broadcaster.subscriberCount(), 0);
    broadcaster.emitChange();
    ASSERT_TRUE(test::spinUntil([&] { return Counted::alive == 0; }));
    EXPECT_EQ(model.finished, 4);
    EXPECT_EQ(model.started, 4);
}

TEST(ChangeFollower, TheFirstReactionRunsBeforeTheSubscriptionAndTheLoopEndsWithItsStream)
{
    auto broadcaster = std::make_unique<ChangeBroadcaster>();
    ChangeFollower follower;
    int firsts = 0;
    int changes = 0;
    std::optional<int> subscribersAtFirst;
    const auto first = [&]() -> QCoro::Task<void> {
        ++firsts;
        subscribersAtFirst = broadcaster->subscriberCount();
        co_return;
    };
    follower.start([&] { return broadcaster->subscribe(); },
        [&]() -> QCoro::Task<void> {
            ++changes;
            co_return;
        },
        first);
    EXPECT_EQ(firsts, 1);
    EXPECT_EQ(subscribersAtFirst, 0);
    EXPECT_EQ(broadcaster->subscriberCount(), 1);

    broadcaster->emitChange();
    ASSERT_TRUE(test::spinUntil([&] { return changes == 1; }));
    broadcaster.reset();
    ASSERT_TRUE(test::spinUntil([&] { return !follower.isRunning(); }));
    // Ended with its stream, yet started: an owner does not start it again by itself.
    EXPECT_TRUE(follower.isStarted());
}

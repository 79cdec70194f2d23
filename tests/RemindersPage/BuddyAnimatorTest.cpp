#include "FeatureUI/RemindersPage/BuddyAnimator.h"
#include "support/FakeFocusTimeline.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace vantle {
namespace {

// A buddy on a fake timeline whose random draws are the low end, the high
// end or the middle of each range, in the order a test gives.
struct BuddyRig {
    enum class Draw { low, middle, high };
    std::shared_ptr<test::FakeFocusTimeline> timeline = std::make_shared<test::FakeFocusTimeline>();
    std::vector<Draw> draws { Draw::middle };
    std::size_t next = 0;
    BuddyAnimator buddy { timeline, [this](double low, double high) {
                             const Draw draw = draws.at(next++ % draws.size());
                             return draw == Draw::low ? low : draw == Draw::high ? high : (low + high) / 2;
                         } };
};

// When the eyes close and open, in ms from the start, over `span` ms.
std::vector<std::pair<qint64, bool>> blinks(BuddyRig& rig, qint64 span)
{
    std::vector<std::pair<qint64, bool>> seen;
    const qint64 start = rig.timeline->now();
    QObject::connect(&rig.buddy, &BuddyAnimator::blinkingChanged, &rig.buddy,
        [&] { seen.emplace_back(rig.timeline->now() - start, rig.buddy.isBlinking()); });
    rig.buddy.setRunning(true);
    rig.timeline->advance(span);
    return seen;
}

} // namespace

TEST(BuddyAnimator, BlinksOnlyAfterTheFirstWaitAndReopensWhenStopped)
{
    // Shortest and longest waits in turn: the first blink at 2.5 s, the next
    // 4.64 s after it (0.14 s closed, then 4.5 s), the one after 2.64 s later.
    BuddyRig rig;
    rig.draws = { BuddyRig::Draw::low, BuddyRig::Draw::high };
    const auto seen = blinks(rig, 10'000);
    const std::vector<std::pair<qint64, bool>> expected { { 2500, true }, { 2640, false }, { 7140, true }, { 7280, false }, { 9780, true },
        { 9920, false } };
    EXPECT_EQ(seen, expected);

    // Gone from the screen with the eyes shut: they open, and nothing follows.
    BuddyRig shut;
    shut.buddy.setRunning(true);
    shut.timeline->advance(3500 + 50);
    ASSERT_TRUE(shut.buddy.isBlinking());
    shut.buddy.setRunning(false);
    EXPECT_FALSE(shut.buddy.isBlinking());
    EXPECT_EQ(shut.timeline->pending(), 0);

    // Blinking does not depend on micro-animations.
    BuddyRig still;
    still.buddy.setMicroAnimations(false);
    still.draws = { BuddyRig::Draw::low };
    EXPECT_EQ(blinks(still, 2600).size(), 1U);
}

TEST(BuddyAnimator, ClicksCycleTheCheerBounceAndThrowBurstsRemovedInClickOrder)
{
    BuddyRig rig;
    EXPECT_EQ(rig.buddy.cheer(), "Hi there!");
    rig.buddy.celebrate();
    EXPECT_EQ(rig.buddy.cheer(), "Wheee!");
    EXPECT_TRUE(rig.buddy.bounce());
    rig.timeline->advance(100);
    // A click during the bounce starts the next: its return waits 0.22 s from this click.
    rig.buddy.celebrate();
    rig.timeline->advance(200);
    EXPECT_TRUE(rig.buddy.bounce());
    rig.timeline->advance(20);
    EXPECT_FALSE(rig.buddy.bounce());
    rig.buddy.celebrate();
    EXPECT_EQ(rig.buddy.cheerIndex(), 3);

    // Three bursts of 14 on screen at once, each gone 0.9 s after its own click.
    ASSERT_EQ(rig.buddy.bursts().size(), 3);
    QStringList ids;
    int pieces = 0;
    for (const BuddyAnimator::Burst& burst : rig.buddy.bursts()) {
        ids << burst.id;
        pieces += int(burst.pieces.size());
    }
    EXPECT_EQ(pieces, 42);
    EXPECT_EQ(rig.buddy.burstRows()->count(), 3);
    const auto shown = [&] {
        QStringList left;
        for (const BuddyAnimator::Burst& burst : rig.buddy.bursts())
            left << burst.id;
        return left;
    };
    rig.timeline->advance(900 - 320 - 1); // 1 ms before the first click's 0.9 s
    EXPECT_EQ(shown(), ids);
    rig.timeline->advance(1);
    EXPECT_EQ(shown(), ids.mid(1));
    rig.timeline->advance(100);
    EXPECT_EQ(shown(), ids.mid(2));
    rig.timeline->advance(220);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(rig.buddy.burstRows()->count(), 0);

    for (int i = 0; i < 3; ++i)
        rig.buddy.celebrate();
    EXPECT_EQ(rig.buddy.cheer(), "Hi there!");
}

TEST(BuddyAnimator, PiecesFanOutEvenlyInTheBuddysColoursFirst)
{
    struct Case {
        BuddyRig::Draw draw;
        double jitter, distance, spin;
    };
    for (const Case& c : { Case { BuddyRig::Draw::low, -0.2, 70, -240 }, Case { BuddyRig::Draw::middle, 0, 92.5, 0 },
             Case { BuddyRig::Draw::high, 0.2, 115, 240 } }) {
        BuddyRig rig;
        rig.draws = { c.draw };
        rig.buddy.setHue("teal");
        rig.buddy.celebrate();
        const QList<BuddyAnimator::Piece> pieces = rig.buddy.bursts().front().pieces;
        ASSERT_EQ(pieces.size(), 14);
        const QStringList hues { "teal", "yellow", "pink", "blue", "green", "orange" };
        for (int i = 0; i < 14; ++i) {
            EXPECT_NEAR(pieces[i].angle, i * 2 * std::numbers::pi / 14 + c.jitter, 1e-9) << i;
            EXPECT_EQ(pieces[i].distance, c.distance);
            EXPECT_EQ(pieces[i].spin, c.spin);
            EXPECT_EQ(pieces[i].isCircle, i % 3 == 0) << i;
            EXPECT_EQ(pieces[i].hue, hues[i % 6]) << i;
        }
    }
}

TEST(BuddyAnimator, WithoutMicroAnimationsAClickOnlyChangesTheCheer)
{
    BuddyRig rig;
    rig.buddy.setMicroAnimations(false);
    int bounces = 0;
    QObject::connect(&rig.buddy, &BuddyAnimator::bounceChanged, &rig.buddy, [&] { ++bounces; });
    rig.buddy.celebrate();
    EXPECT_EQ(rig.buddy.cheer(), "Wheee!");
    EXPECT_EQ(bounces, 0);
    EXPECT_TRUE(rig.buddy.bursts().isEmpty());
    EXPECT_EQ(rig.timeline->pending(), 0);
}

} // namespace vantle

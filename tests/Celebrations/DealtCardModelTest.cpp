/*
 * Plays a dealt card through its whole life on a fake clock: the deal, rest, drags, buttons and
 * the exit. The stage owns the timeline, the pointer and the click regions, while the model
 * attached to it supplies the phase and the pose that the tests read. Time moves only when a test
 * advances the clock, so phase changes can be checked to the hundredth of a second. A stage must
 * be attached before the model is driven, and finishing is seen through the stage's onFinish
 * callback.
 */
#include "FeatureUI/Celebrations/DealtCardModel.h"
#include "FeatureUI/Celebrations/CelebrationVoices.h"
#include "FeatureUI/Celebrations/DealtCardCelebrationSound.h"
#include "FeatureUI/Celebrations/FocusCelebrationStage.h"
#include "support/FakeFocusTimeline.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The model is declared after the stage and so is destroyed before it, which matters because it is
// handed a plain pointer to that stage.
struct CardFixture : ::testing::Test {
    std::shared_ptr<test::FakeFocusTimeline> clock = std::make_shared<test::FakeFocusTimeline>();
    int finishes = 0;
    QList<FocusCelebrationAction> actions;
    std::unique_ptr<FocusCelebrationStage> stage;
    DealtCardModel model;

    void make(bool reduceMotion = false, QSizeF canvas = { 1440, 900 })
    {
        FocusCelebrationStage::Setup setup;
        setup.request = { QUuid::createUuid(), FocusCelebrationStyle::dealtCard, FocusCelebrationKind::focusRun(25), false };
        // The notch is centred on the top edge: on the 1440 wide canvas it starts at 620 and is
        // 200 wide, so its middle is x = 720, where the card also comes to rest.
        setup.notch = { canvas.width() / 2 - 100, 0, 200, 32 };
        setup.canvasSize = canvas;
        setup.reduceMotion = reduceMotion;
        setup.playsSound = false;
        setup.onFinish = [this] { ++finishes; };
        setup.onAction = [this](FocusCelebrationAction a) { actions.append(a); };
        setup.timeline = clock;
        stage = std::make_unique<FocusCelebrationStage>(std::move(setup));
        model.setStage(stage.get());
    }
    // The clock counts whole milliseconds, so seconds are rounded rather than cut off: 1/60 s
    // becomes 17 ms, not 16.
    void advance(double seconds) { clock->advance(qint64(std::llround(seconds * 1000))); }
    // A drag of events 1/60 s apart, each moving by `step`.
    void drag(QPointF grab, QPointF step, int events)
    {
        for (int i = 1; i <= events; ++i) {
            advance(1.0 / 60);
            model.dragChanged(grab, step * i);
        }
        model.dragEnded();
    }
};

} // namespace

TEST_F(CardFixture, DealsToRestAndPublishesTheCard)
{
    make();
    EXPECT_EQ(model.phase(), DealtCardModel::Phase::dealing);
    // The card starts out exactly as large as the notch and grows from there.
    EXPECT_EQ(model.size(), QSizeF(200, 32));
    advance(0.2);
    EXPECT_NEAR(model.size().width(), 236, 1e-9) << "the bulge";
    advance(0.25);
    EXPECT_GT(model.center().y(), 100) << "flying down to rest at 0.45 s";
    EXPECT_GT(model.size().width(), 236);
    advance(0.17);
    EXPECT_GE(model.confettiTime(), 0) << "confetti at the flip, 0.62 s";
    EXPECT_TRUE(stage->interactiveRegions().isEmpty()) << "clicks pass during the deal";
    advance(0.64);
    EXPECT_EQ(model.phase(), DealtCardModel::Phase::dealing) << "at 1.26 s";
    advance(0.01);
    EXPECT_EQ(model.phase(), DealtCardModel::Phase::resting) << "at 1.27 s";
    ASSERT_EQ(stage->interactiveRegions().size(), 1);
    // The region is the resting card itself: 340 by 200 around (720, 396), so left is 720 − 170 =
    // 550 and top is 396 − 100 = 296.
    EXPECT_EQ(stage->interactiveRegions().front(), QRectF(550, 296, 340, 200));
    EXPECT_DOUBLE_EQ(model.rotationZ(), 0);
    // The phase changes at a fixed moment, but the pose is checked after two more seconds and
    // within a tolerance.
    advance(2);
    EXPECT_NEAR(model.center().x(), 720, 0.01);
    EXPECT_NEAR(model.center().y(), 396, 0.01);
    EXPECT_NEAR(model.flip(), 180, 0.01);
    EXPECT_NEAR(model.contentReveal(), 1, 0.001);
    EXPECT_LT(model.confettiTime(), 0) << "cleared";
}

TEST_F(CardFixture, EscapeDuringTheDealEndsItOnceResting)
{
    make();
    advance(0.5);
    // The request is remembered, not dropped: 0.5 s plus the 0.77 s below reaches 1.27 s, the
    // moment of rest, and the card leaves at once instead of waiting for the idle timeout.
    stage->requestDismiss();
    EXPECT_EQ(model.phase(), DealtCardModel::Phase::dealing) << "no exit mid-deal";
    advance(0.77);
    EXPECT_EQ(model.phase(), DealtCardModel::Phase::exiting) << "leaves on reaching rest";
    EXPECT_TRUE(stage->interactiveRegions().isEmpty());
    advance(0.62);
    EXPECT_EQ(finishes, 1);
    // A long wait after the end shows that neither the idle timeout nor the earlier request
    // finishes the celebration a second time.
    advance(20);
    EXPECT_EQ(finishes, 1);
}

TEST_F(CardFixture, IdleTimeoutWaitsWhileThePointerRestsOnTheCard)
{
    make();
    advance(1.27);
    // The pointer is at the card's centre, so the 9 s that would otherwise end the rest pass
    // without effect. Once it moves away, another 9 s is enough for the card to leave.
    stage->updatePointer(QPointF(720, 396), false);
    advance(9);
    EXPECT_EQ(model.phase(), DealtCardModel::Phase::resting);
    stage->updatePointer(QPointF(10, 10), false);
    advance(9);
    EXPECT_EQ(model.phase(), DealtCardModel::Phase::exiting);
    advance(0.62);
    EXPECT_EQ(finishes, 1);
}

TEST_F(CardFixture, ReleasesByVelocity)
{
    struct Case {
        const char* name;
        QPointF velocity; // points per second
        DealtCardModel::Phase phase;
        double finishAfter; // seconds, 0: stays
    };
    // Direction matters as well as speed: the same upward speed of 1800 goes into the notch when
    // the sideways part is 600, but becomes a toss when it is 2400. The finish times are checked
    // to within 0.02 s on both sides.
    const std::vector<Case> cases {
        { "flick up into the notch", { 600, -1800 }, DealtCardModel::Phase::exiting, 0.6 },
        { "tossed up and right", { 2400, -1800 }, DealtCardModel::Phase::exiting, 0.624 },
        { "slow: back to rest", { 500, 0 }, DealtCardModel::Phase::resting, 0 },
        { "800 per second: tossed for 0.9 s", { 800, 0 }, DealtCardModel::Phase::exiting, 0.9 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finishes = 0;
        DealtCardModel fresh;
        // The clock is shared and keeps running from case to case, so times count from the
        // creation of each new stage. The previous case's model is already gone when its stage is
        // destroyed here.
        stage.reset();
        FocusCelebrationStage::Setup setup;
        setup.request = { QUuid::createUuid(), FocusCelebrationStyle::dealtCard, FocusCelebrationKind::focusRun(25), false };
        setup.notch = { 620, 0, 200, 32 };
        setup.canvasSize = { 1440, 900 };
        setup.playsSound = false;
        setup.onFinish = [this] { ++finishes; };
        setup.timeline = clock;
        stage = std::make_unique<FocusCelebrationStage>(std::move(setup));
        fresh.setStage(stage.get());
        advance(3); // settled
        ASSERT_EQ(fresh.phase(), DealtCardModel::Phase::resting);
        const QPointF step = c.velocity / 60;
        for (int i = 1; i <= 3; ++i) {
            advance(1.0 / 60);
            // The second argument is the whole distance since the grab, not the move since the
            // last event. At 2400 per second the step is 40 points, so the three calls pass 40, 80
            // and 120.
            fresh.dragChanged(QPointF(170, 100), step * i);
            EXPECT_LE(std::abs(fresh.rotationZ()), DealtCardModel::kLeanLimit);
        }
        ASSERT_EQ(fresh.phase(), DealtCardModel::Phase::dragging);
        EXPECT_NEAR(stage->interactiveRegions().front().width(), 420, 1e-3) << "the card grown by 40 a side";
        // The lean is read before release because the spin continues from it, so the turn has to
        // be measured against this value.
        const double before = fresh.rotationZ();
        fresh.dragEnded();
        EXPECT_EQ(fresh.phase(), c.phase);
        if (c.finishAfter > 0) {
            EXPECT_TRUE(stage->interactiveRegions().isEmpty());
            advance(c.finishAfter - 0.02);
            EXPECT_EQ(finishes, 0);
            advance(0.04);
            EXPECT_EQ(finishes, 1);
            if (c.velocity.y() == 0) {
                EXPECT_GT(fresh.rotationZ(), before + 360) << "spins clockwise with the throw";
            }
        } else {
            const QRectF region = stage->interactiveRegions().front();
            EXPECT_NEAR(region.left(), 550, 1e-3);
            EXPECT_NEAR(region.width(), 340, 1e-3);
            // Rest began at 1.27 s, so the first timeout was due at 10.27 s. The release comes
            // after three 17 ms events, at 3.051 s, and moves it to 12.051 s: this wait ends at
            // 11.951 s, still at rest, and the next 0.2 s passes the limit.
            advance(8.9);
            EXPECT_EQ(fresh.phase(), DealtCardModel::Phase::resting) << "the idle timeout re-armed (first due at 10.27 s)";
            advance(0.2);
            EXPECT_EQ(fresh.phase(), DealtCardModel::Phase::exiting);
        }
    }
}

TEST_F(CardFixture, DragEventsCloseTogetherUseTheMinimumInterval)
{
    make();
    advance(1.27);
    model.dragChanged(QPointF(0, 0), QPointF(0, 0));
    // Taken literally, 10 points in this one millisecond would be 10,000 per second. The minimum
    // interval stops such a short gap from inflating the speed.
    clock->advance(1);
    model.dragChanged(QPointF(0, 0), QPointF(10, 0));
    model.dragEnded(); // 10 points over 1/120 s = 1,200 per second: a toss
    EXPECT_EQ(model.phase(), DealtCardModel::Phase::exiting);
}

TEST_F(CardFixture, ReducedMotionFadesAndIgnoresDrags)
{
    // With reduced motion the card starts already turned to 180 and fully transparent, then
    // reaches rest after 0.35 s instead of 1.27 s, with no confetti.
    make(true);
    EXPECT_DOUBLE_EQ(model.flip(), 180);
    EXPECT_DOUBLE_EQ(model.appear(), 0);
    advance(0.35);
    EXPECT_EQ(model.phase(), DealtCardModel::Phase::resting);
    EXPECT_LT(model.confettiTime(), 0);
    // The 300 points would be a long drag for a normal card, yet the phase stays at rest.
    model.dragChanged(QPointF(10, 10), QPointF(300, 0));
    EXPECT_EQ(model.phase(), DealtCardModel::Phase::resting);
    stage->requestDismiss();
    // The two advances bracket the fade out: nothing has finished at 0.24 s, and it has by 0.26 s.
    advance(0.24);
    EXPECT_EQ(finishes, 0);
    advance(0.02);
    EXPECT_EQ(finishes, 1);
}

TEST_F(CardFixture, ButtonForwardsOnceAndRetreats)
{
    make();
    advance(1.27);
    model.perform(int(FocusCelebrationAction::takeBreak));
    // Both clicks reach onAction, so the receiver has to cope with repeats. The retreat itself
    // starts once, and neither the second click nor the dismissal below adds another finish.
    model.perform(int(FocusCelebrationAction::done)); // a second click reaches the stage only
    EXPECT_EQ(actions.size(), 2);
    EXPECT_TRUE(stage->interactiveRegions().isEmpty());
    stage->requestDismiss();
    advance(10);
    EXPECT_EQ(finishes, 1);
}

TEST(DealtCardTilt, TowardThePointerWithinLimits)
{
    struct Case {
        QPointF pointer;
        QSizeF size;
        QSizeF angle;
    };
    // The angle grows with the distance from the centre measured in half card sizes, times 8, and
    // is held within ±8. For (805, 446) that is 85/170 = 0.5 and 50/100 = 0.5, giving 4 and 4. For
    // the 1 by 1 card, one point is already two half sizes, so 16 is cut to 8.
    const std::vector<Case> cases {
        { { 720, 396 }, { 340, 200 }, { 0, 0 } }, { { 805, 446 }, { 340, 200 }, { 4, 4 } }, { { 5000, -5000 }, { 340, 200 }, { 8, -8 } },
        { { 721, 395 }, { 1, 1 }, { 8, -8 } }, // a tiny card saturates at once
    };
    for (const Case& c : cases) {
        const QSizeF angle = DealtCardModel::tiltToward(c.pointer, { 720, 396 }, c.size);
        EXPECT_NEAR(angle.width(), c.angle.width(), 1e-9);
        EXPECT_NEAR(angle.height(), c.angle.height(), 1e-9);
    }
}

TEST_F(CardFixture, TiltFollowsThePointerOnlyAtRest)
{
    make();
    // The pointer is placed before the deal ends and never moves again, so the later tilt and its
    // return to flat come from the phase alone.
    stage->updatePointer(QPointF(805, 446), false);
    advance(1.27);
    EXPECT_TRUE(model.tiltEnabled());
    advance(1);
    EXPECT_NEAR(model.tilt().width(), 4, 0.05) << "tilts at once when rest begins under the pointer";
    model.dragChanged(QPointF(10, 10), QPointF(5, 0));
    advance(1);
    EXPECT_NEAR(model.tilt().width(), 0, 0.05) << "flat while dragged";
}

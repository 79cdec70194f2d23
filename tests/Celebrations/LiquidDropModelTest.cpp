/*
 * Runs the liquid drop celebration on a fake clock and checks its phase, shapes, clickable regions
 * and cues at exact milliseconds. A test builds a stage and a model with make() or rest(), moves
 * time with advance() or advanceTo(), and sends input through the stage or the model's drag calls.
 * The stage answers through callbacks that the fixture counts. The sound class is static, so the
 * fixture gives it an engine before a test and takes it away afterwards.
 */
#include "FeatureUI/Celebrations/LiquidDropModel.h"
#include "FeatureUI/Celebrations/CelebrationVoices.h"
#include "FeatureUI/Celebrations/FocusCelebrationStage.h"
#include "FeatureUI/Celebrations/LiquidDropCelebrationSound.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/SoundEngine.h"
#include "support/FakeFocusTimeline.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

struct LiquidFixture : ::testing::Test {
    std::shared_ptr<test::FakeFocusTimeline> clock = std::make_shared<test::FakeFocusTimeline>();
    std::unique_ptr<SoundEngine> engine;
    QRandomGenerator random { 11u };
    int finishes = 0;
    QList<FocusCelebrationAction> actions;
    std::unique_ptr<FocusCelebrationStage> stage;
    std::unique_ptr<LiquidDropModel> model;

    // Notch 200 × 32 at the top centre of 1440 × 900: N = (720, 32), R = (720, 396).
    static constexpr QPointF kN { 720, 32 };
    static constexpr QPointF kR { 720, 396 };

    void SetUp() override
    {
        engine = std::make_unique<SoundEngine>(std::make_unique<FakeAudioOutput>());
        CelebrationVoices::setEngine(engine.get());
        LiquidDropCelebrationSound::resetForTesting();
    }
    // The model goes first so that it can start no more cues. Running renders are waited for next,
    // so none is left when the sound state is reset and the engine is destroyed.
    void TearDown() override
    {
        model.reset();
        QTRY_COMPARE_WITH_TIMEOUT(LiquidDropCelebrationSound::rendersRunning(), 0, 10000);
        LiquidDropCelebrationSound::resetForTesting();
        CelebrationVoices::setEngine(nullptr);
    }
    // Replaces the stage and model but leaves the clock, finishes and actions as they were, so a
    // test that calls it repeatedly counts time from the new call and clears the counters itself.
    void make(bool reduceMotion = false, bool playsSound = false)
    {
        FocusCelebrationStage::Setup setup;
        setup.request = { QUuid::createUuid(), FocusCelebrationStyle::liquidDrop, FocusCelebrationKind::focusRun(25), false };
        setup.notch = { 620, 0, 200, 32 };
        setup.canvasSize = { 1440, 900 };
        setup.reduceMotion = reduceMotion;
        setup.playsSound = playsSound;
        setup.onFinish = [this] { ++finishes; };
        setup.onAction = [this](FocusCelebrationAction a) { actions.append(a); };
        setup.timeline = clock;
        stage = std::make_unique<FocusCelebrationStage>(std::move(setup));
        model = std::make_unique<LiquidDropModel>();
        model->setRandomSource(&random);
        model->setStage(stage.get());
    }
    void advance(double seconds) { clock->advance(qint64(std::llround(seconds * 1000))); }
    // Moves to a time measured from start, which the test must set before make(). With start at
    // 1000 and the clock at 1620, advanceTo(1.243) steps 1243 − 1620 + 1000 = 623 ms.
    void advanceTo(double seconds) { clock->advance(qint64(std::llround(seconds * 1000)) - clock->now() + start); }
    void rest()
    {
        make();
        advance(2.463);
        ASSERT_EQ(model->phase(), LiquidDropModel::Phase::resting);
    }
    [[nodiscard]] std::size_t cues() const { return LiquidDropCelebrationSound::voices().voices().size(); }
    qint64 start = 0;
};

// The card is 340 × 200 and centred on kR: 720 − 170 = 550 and 396 − 100 = 296.
const QRectF kRestingRect(550, 296, 340, 200);

} // namespace

TEST_F(LiquidFixture, EntranceFromNeckToRest)
{
    start = clock->now();
    make();
    EXPECT_EQ(model->phase(), LiquidDropModel::Phase::entering);
    ASSERT_TRUE(model->hasCanvas());
    // Centred on the notch in x (630 + 90 = 720) and starting 30 above kN. It reaches down to y =
    // 122, so it still holds the drop when that separates at y = 92.
    EXPECT_EQ(model->canvasRegion(), QRectF(630, 2, 180, 120));
    EXPECT_EQ(model->dropCenter(), kN);
    EXPECT_EQ(model->dropOpacity(), 1);

    advanceTo(0.62);
    EXPECT_FALSE(model->hasCanvas()) << "the neck is gone once the drop separates";
    EXPECT_EQ(model->dropCenter(), QPointF(720, 92));
    advanceTo(1.243);
    EXPECT_EQ(model->dropOpacity(), 0);
    EXPECT_EQ(model->canvasRegion(), QRectF(630, 346, 180, 100)) << "the puddle";
    EXPECT_TRUE(model->showRipple());
    EXPECT_GE(model->dropletStates().size(), 6u);
    EXPECT_LE(model->dropletStates().size(), 10u);
    EXPECT_FALSE(model->showCard());
    advanceTo(1.363);
    EXPECT_TRUE(model->showCard());
    EXPECT_FALSE(model->hasCanvas());
    // The card starts wide and flat, 340 × 1.9 = 646 by 200 × 0.35 = 70 points.
    EXPECT_EQ(model->cardScale(), QSizeF(1.9, 0.35));
    EXPECT_TRUE(stage->interactiveRegions().isEmpty()) << "clicks pass during the entrance";

    advanceTo(2.462);
    EXPECT_EQ(model->phase(), LiquidDropModel::Phase::entering);
    EXPECT_TRUE(model->dropletStates().empty()) << "the spray cleared itself";
    advanceTo(2.463);
    EXPECT_EQ(model->phase(), LiquidDropModel::Phase::resting);
    EXPECT_FALSE(model->showRipple());
    EXPECT_EQ(stage->interactiveRegions(), QList<QRectF> { kRestingRect });
    EXPECT_NEAR(model->ringProgress(), 1, 1e-9);
    EXPECT_NEAR(model->cardScale().width(), 1, 0.01);

    // Nine idle seconds later it leaves by itself.
    advance(8.99);
    EXPECT_EQ(model->phase(), LiquidDropModel::Phase::resting);
    advance(0.01);
    EXPECT_EQ(model->phase(), LiquidDropModel::Phase::exiting);
    EXPECT_TRUE(stage->interactiveRegions().isEmpty());
    // Leaving with the card up takes 0.16 s to squash it into a drop and 0.52 s for the drop to
    // leave, 0.68 s together.
    advance(0.68);
    EXPECT_EQ(finishes, 1);
}

TEST_F(LiquidFixture, ReducedMotionSlidesTheCardDown)
{
    make(true);
    EXPECT_TRUE(model->showCard());
    EXPECT_EQ(model->cardCenter(), QPointF(720, 72));
    EXPECT_EQ(model->cardScale(), QSizeF(0.96, 0.96));
    EXPECT_FALSE(model->hasCanvas());
    EXPECT_EQ(model->dropOpacity(), 0);
    advance(0.35);
    EXPECT_EQ(model->cardCenter(), kR);
    // 0.35 + 0.24 = 0.59 s: the card has arrived, yet the entrance counts as running until 0.6 s.
    advance(0.24);
    EXPECT_EQ(model->phase(), LiquidDropModel::Phase::entering);
    advance(0.01);
    EXPECT_EQ(model->phase(), LiquidDropModel::Phase::resting) << "at 0.6 s";
    EXPECT_TRUE(model->dropletStates().empty());

    stage->requestDismiss();
    advance(0.24);
    EXPECT_EQ(finishes, 0);
    advance(0.01);
    EXPECT_EQ(finishes, 1) << "0.25 s after the exit began";
    EXPECT_NEAR(model->cardOpacity(), 0, 1e-9);
}

TEST_F(LiquidFixture, DismissalsAtEachStageOfTheEntrance)
{
    struct Case {
        const char* name;
        double at;
        double finishAfter;
        bool dropReappearsAtNotch;
    };
    // At 1.3 s the drop is invisible, since the splash runs from 1.243 to 1.363 s, so the exit has
    // to bring it back, and does so at the notch. At 3.0 s the entrance is over and the card
    // squashes first.
    for (const Case c : { Case { "during the neck", 0.3, 0.52, false }, Case { "during the fall", 0.9, 0.52, false },
             Case { "during the splash", 1.3, 0.52, true }, Case { "with the card up", 3.0, 0.68, false } }) {
        SCOPED_TRACE(c.name);
        finishes = 0;
        make();
        advance(c.at);
        const bool cardUp = model->showCard();
        stage->requestDismiss();
        EXPECT_EQ(model->phase(), LiquidDropModel::Phase::exiting);
        if (!cardUp) {
            EXPECT_FALSE(model->hasCanvas()) << "the canvas goes at once";
            EXPECT_EQ(model->dropOpacity(), 1);
            if (c.dropReappearsAtNotch) {
                EXPECT_EQ(model->dropCenter(), kN);
            }
        } else {
            advance(0.16);
            EXPECT_FALSE(model->showCard()) << "the squashed card became a drop";
            EXPECT_EQ(model->dropScale(), QSizeF(1.4, 0.6));
        }
        // A second request during the exit must neither restart it nor report the end twice; the
        // checks on finishes below would show both.
        stage->requestDismiss();
        model->perform(0);
        EXPECT_EQ(actions.size(), 1) << "a button still reaches the stage";
        actions.clear();
        // Stops 1 ms short of the end, less the time already spent: with the card up, 0.68 − 0.16
        // − 0.001 = 0.519 s.
        advance(c.finishAfter - (cardUp ? 0.16 : 0) - 0.001);
        EXPECT_EQ(finishes, 0);
        advance(0.001);
        EXPECT_EQ(finishes, 1);
        EXPECT_FALSE(model->showCard());
        EXPECT_FALSE(model->hasCanvas());
        // Longer than what was left of the entrance in the earliest case, 2.463 − 0.3 = 2.163 s,
        // so a step still scheduled would show up here.
        advance(5);
        EXPECT_EQ(finishes, 1) << "no step of the entrance ran on";
        EXPECT_FALSE(model->showCard());
    }
}

TEST_F(LiquidFixture, ReleasesSpringBackOrThrowTheCardAway)
{
    // first and second are drag offsets from the resting place, wait the time between them. Only
    // upward speed above 900 counts: 113 points in 1/8 s is 904, while the sideways flick reaches
    // 2392 and stays. At −184 the card's centre is at 396 − 184 = 212, exactly 180 below the
    // notch's 32, which is not near enough; −184.5 makes it 179.5. Those two cases wait 1 s so
    // that speed plays no part.
    struct Case {
        const char* name;
        QPointF first;
        double wait;
        QPointF second;
        bool leaves;
    };
    // Velocity is the change over the clock's step: 112.5 points in 1/8 s is 900 per second.
    const Case cases[] = {
        { "upward at exactly 900", { 0, -1 }, 0.125, { 0, -113.5 }, false },
        { "upward faster than 900", { 0, -1 }, 0.125, { 0, -114 }, true },
        { "let go exactly 180 from the notch", { 0, -1 }, 1, { 0, -184 }, false },
        { "let go nearer the notch", { 0, -1 }, 1, { 0, -184.5 }, true },
        { "a sideways flick", { 1, 0 }, 0.125, { 300, 0 }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finishes = 0;
        rest();
        advance(0.537); // a whole second on the clock, so the steps are exact
        model->dragChanged(c.first);
        EXPECT_EQ(model->phase(), LiquidDropModel::Phase::dragging);
        // During a drag the clickable region follows the card with 40 points added on each side:
        // (510, 255, 420, 280) for the offset (0, −1).
        EXPECT_EQ(stage->interactiveRegions(), QList<QRectF> { kRestingRect.translated(c.first).adjusted(-40, -40, 40, 40) });
        advance(c.wait);
        model->dragChanged(c.second);
        EXPECT_LE(std::abs(model->cardTilt()), 8);
        model->dragEnded();
        if (c.leaves) {
            EXPECT_EQ(model->phase(), LiquidDropModel::Phase::exiting);
            EXPECT_TRUE(stage->interactiveRegions().isEmpty());
            advance(0.68);
            EXPECT_EQ(finishes, 1);
        } else {
            EXPECT_EQ(model->phase(), LiquidDropModel::Phase::resting);
            EXPECT_EQ(stage->interactiveRegions(), QList<QRectF> { kRestingRect });
            advance(2);
            EXPECT_NEAR(model->cardCenter().x(), kR.x(), 0.01);
            EXPECT_NEAR(model->cardCenter().y(), kR.y(), 0.01);
            EXPECT_NEAR(model->cardTilt(), 0, 0.01);
            advance(7);
            EXPECT_EQ(model->phase(), LiquidDropModel::Phase::exiting) << "the idle time restarted at the release";
        }
    }
}

TEST_F(LiquidFixture, ThePointerOnTheCardHoldsTheIdleTimeout)
{
    rest();
    advance(5);
    stage->updatePointer(QPointF(700, 400), false);
    EXPECT_TRUE(model->hasSheen());
    // Measured from the card's top left corner: 700 − 550 = 150 and 400 − 296 = 104.
    EXPECT_EQ(model->sheenCenter(), QPointF(150, 104));
    // Far beyond nine seconds, so the pointer must suspend the timeout and not merely restart it
    // once.
    advance(20);
    EXPECT_EQ(model->phase(), LiquidDropModel::Phase::resting);
    stage->updatePointer(QPointF(100, 100), false);
    EXPECT_FALSE(model->hasSheen());
    advance(8.99);
    EXPECT_EQ(model->phase(), LiquidDropModel::Phase::resting);
    // The pointer was already off the card, with 0.01 s left; losing it altogether starts nine new
    // seconds.
    stage->updatePointer(std::nullopt, false);
    advance(8.99);
    EXPECT_EQ(model->phase(), LiquidDropModel::Phase::resting) << "leaving the overlay restarts the time too";
    advance(0.01);
    EXPECT_EQ(model->phase(), LiquidDropModel::Phase::exiting);
}

TEST_F(LiquidFixture, AReplacedViewFiresNoCue)
{
    make(false, true);
    // Still before the first cue at 0.446 s. The stage and clock live on, so a cue left scheduled
    // by the model would sound during the 3 s that follow.
    advance(0.3);
    model.reset(); // a newer request tore this view down
    advance(3);
    EXPECT_EQ(cues(), 0u);

    // The same entrance left alive plays its cues at their moments.
    make(false, true);
    advance(0.445);
    EXPECT_EQ(cues(), 0u);
    advance(0.001);
    EXPECT_EQ(cues(), 1u) << "the bloop";
}

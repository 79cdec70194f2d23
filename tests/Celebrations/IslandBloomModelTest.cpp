/*
 * Runs the island bloom model against a fake clock and a fake audio output, from the notch to the
 * resting card and back. make() wires a stage and a model together, advance() moves the clock they
 * share, and the checks read the geometry, the click regions and the pooled sound voices. The
 * entrance lands 1.24 s after make(), the idle timeout is 9 s and the exit takes 1.36 s; many
 * steps stop a millisecond short of such a limit and then cross it. Sound state is static, so
 * SetUp and TearDown reset it.
 */
#include "FeatureUI/Celebrations/IslandBloomModel.h"
#include "FeatureUI/Celebrations/CelebrationVoices.h"
#include "FeatureUI/Celebrations/FocusCelebrationStage.h"
#include "FeatureUI/Celebrations/IslandBloomCelebrationSound.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/SoundEngine.h"
#include "support/FakeFocusTimeline.h"

#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

struct IslandFixture : ::testing::Test {
    std::shared_ptr<test::FakeFocusTimeline> clock = std::make_shared<test::FakeFocusTimeline>();
    std::unique_ptr<SoundEngine> engine;
    QRandomGenerator random { 5u };
    int finishes = 0;
    QList<FocusCelebrationAction> actions;
    std::unique_ptr<FocusCelebrationStage> stage;
    std::unique_ptr<IslandBloomModel> model;

    // Notch 200 × 32 at the top centre of 1440 × 900: the card rests at (720, 396).
    static constexpr QPointF kR { 720, 396 };

    void SetUp() override
    {
        engine = std::make_unique<SoundEngine>(std::make_unique<FakeAudioOutput>());
        CelebrationVoices::setEngine(engine.get());
        IslandBloomCelebrationSound::resetForTesting();
    }
    void TearDown() override
    {
        // The model goes first, so it can't ask for more sound while the wait below processes
        // events. The engine pointer is cleared last, while the fixture still owns the engine.
        model.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!IslandBloomCelebrationSound::isPreparing(), 10000);
        IslandBloomCelebrationSound::resetForTesting();
        CelebrationVoices::setEngine(nullptr);
    }
    // setStage comes last, once the random source is in place, and the entrance is timed from
    // there. Reset the model before calling this again: assigning stage destroys the old one, to
    // which the model was given a raw pointer.
    void make(bool reduceMotion = false, QSizeF canvas = { 1440, 900 })
    {
        FocusCelebrationStage::Setup setup;
        setup.request = { QUuid::createUuid(), FocusCelebrationStyle::islandBloom, FocusCelebrationKind::focusRun(25), false };
        setup.notch = { 620, 0, 200, 32 };
        setup.canvasSize = canvas;
        setup.reduceMotion = reduceMotion;
        setup.onFinish = [this] { ++finishes; };
        setup.onAction = [this](FocusCelebrationAction a) { actions.append(a); };
        setup.timeline = clock;
        stage = std::make_unique<FocusCelebrationStage>(std::move(setup));
        model = std::make_unique<IslandBloomModel>();
        model->setRandomSource(&random);
        model->setStage(stage.get());
    }
    // Rounds to the nearest millisecond, so a product such as 8.999 × 1000 can't lose one to
    // truncation.
    void advance(double seconds) { clock->advance(qint64(std::llround(seconds * 1000))); }
    void land()
    {
        make();
        advance(1.24);
        ASSERT_TRUE(model->isLanded());
    }
    // Counts pooled voices. The pool keeps at most four, so this equals the number of cues only up
    // to there.
    [[nodiscard]] std::size_t cues() const { return IslandBloomCelebrationSound::voices().voices().size(); }
    // The card is the first region once landed; with no regions set, value(0) gives an empty
    // rectangle.
    [[nodiscard]] QRectF cardRegion() const { return stage->interactiveRegions().value(0); }
};

const QRectF kIslandRestingRect(550, 296, 340, 200);

} // namespace

TEST_F(IslandFixture, EntranceStretchesPinchesAndLands)
{
    make();
    EXPECT_EQ(model->geometry().attachWidth, 200) << "starts as the notch";
    EXPECT_DOUBLE_EQ(model->geometry().bodyCornerRadius, 32 * 0.45);
    advance(0.279);
    EXPECT_NEAR(model->geometry().bodyHeight, 96, 8) << "stretched to notch height + 64";
    EXPECT_EQ(cues(), 0u);
    advance(0.341);
    EXPECT_EQ(cues(), 1u) << "the detach bell at 0.62 s";
    EXPECT_NEAR(model->geometry().attachWidth, 190, 6) << "the pill hangs from the edge";
    // 0.279 + 0.341 + 0.619 = 1.239 s, one millisecond before the landing.
    advance(0.619);
    EXPECT_FALSE(model->isLanded());
    EXPECT_TRUE(stage->interactiveRegions().isEmpty());
    advance(0.001);
    EXPECT_TRUE(model->isLanded());
    EXPECT_EQ(cues(), 2u) << "the arrival chord at the landing";
    EXPECT_EQ(cardRegion(), kIslandRestingRect);
    ASSERT_TRUE(model->bubbleField());
    const auto bubbles = model->bubbleField()->bubbles().size();
    EXPECT_TRUE(bubbles >= 6 && bubbles <= 9);
    EXPECT_EQ(stage->interactiveRegions().size(), qsizetype(1 + bubbles)) << "the card, then every bubble";

    advance(0.1);
    EXPECT_GT(model->squash().width(), 1.0) << "squashed wider";
    EXPECT_LT(model->squash().height(), 1.0) << "and flatter";
    advance(0.12);
    EXPECT_NEAR(model->glowPulse(), 1, 1e-9);
    advance(2);
    EXPECT_NEAR(model->ringProgress(), 1, 1e-9);
    EXPECT_NEAR(model->contentReveal(), 1, 1e-9);
    EXPECT_NEAR(model->glowPulse(), 0, 1e-9);
    EXPECT_NEAR(model->bodyCenter().x(), kR.x(), 0.5);
    EXPECT_NEAR(model->bodyCenter().y(), kR.y(), 0.5);
    EXPECT_EQ(model->geometry().attachWidth < 0.5, true);
}

TEST_F(IslandFixture, IdleExitRunsBackwardsAndFinishesOnce)
{
    land();
    advance(8.999);
    EXPECT_FALSE(model->isExiting());
    advance(0.001);
    ASSERT_TRUE(model->isExiting());
    EXPECT_TRUE(stage->interactiveRegions().isEmpty());
    EXPECT_TRUE(model->bubbleField()->bubbles().empty());
    // A second cause at once: still one exit.
    stage->requestDismiss();
    model->perform(int(FocusCelebrationAction::done));
    advance(1.359);
    EXPECT_EQ(finishes, 0);
    EXPECT_NEAR(model->geometry().bodyWidth, 200, 20) << "back at the notch";
    advance(0.001);
    EXPECT_EQ(finishes, 1);
    advance(5);
    EXPECT_EQ(finishes, 1);
}

TEST_F(IslandFixture, DismissalBeforeLandingNeverLands)
{
    make();
    advance(0.7);
    const std::size_t before = cues();
    stage->requestDismiss();
    advance(0.12);
    EXPECT_EQ(cues(), before + 1) << "the exit's quieter detach";
    // Now 0.7 + 0.12 + 0.5 = 1.32 s after make(), past the 1.24 s at which an undisturbed entrance
    // lands.
    advance(0.5);
    EXPECT_FALSE(model->isLanded());
    EXPECT_EQ(cues(), before + 1) << "no arrival chord";
    advance(0.739);
    EXPECT_EQ(finishes, 0);
    advance(0.001);
    EXPECT_EQ(finishes, 1) << "1.36 s after the dismissal";
    EXPECT_FALSE(model->isLanded());
}

TEST_F(IslandFixture, HoverHoldsTheIdleTimeout)
{
    land();
    stage->updatePointer(kR, false);
    EXPECT_TRUE(model->isHovering());
    EXPECT_EQ(model->cardScale(), 1.01);
    EXPECT_EQ(model->shadowOpacity(), 0.36);
    advance(20);
    EXPECT_FALSE(model->isExiting());
    // The card spans x 550 to 890. Hovering leaves out 890 itself, unlike the stage's
    // isInteractive, which counts the right edge as inside.
    stage->updatePointer(QPointF(890, 396), false); // the right edge is outside
    EXPECT_FALSE(model->isHovering());
    advance(8.99);
    EXPECT_FALSE(model->isExiting());
    advance(0.01);
    EXPECT_TRUE(model->isExiting());
}

TEST_F(IslandFixture, ReleasesAtTheLimitsSpringBackBeyondThemLeave)
{
    // Translations are measured from the start of the drag, not from the change before. A release
    // leaves only beyond a limit: faster than 900 pt/s upward, or with the centre less than 200
    // below the notch. Moving -113 in 0.125 s is -904 pt/s and leaves, though the centre, at 396 -
    // 113 = 283, is still 251 below. Going from -200 to -214 is only -112 pt/s, but puts the
    // centre at 182, which is 150 below.
    struct Case {
        const char* name;
        std::vector<QPointF> translations; // one drag change each, 0.125 s apart
        bool leaves;
    };
    // The notch's bottom is at 32: a centre at 232 is exactly 200 below it.
    const std::vector<Case> cases {
        { "exactly -900 pt/s", { { 0, 0 }, { 0, -112.5 } }, false },
        { "faster upward", { { 0, 0 }, { 0, -113 } }, true },
        { "exactly 200 below the notch", { { 0, -164 } }, false },
        { "slowly up to 150 below", { { 0, -200 }, { 0, -214 } }, true },
        { "one change: no velocity", { { 0, -100 } }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finishes = 0;
        land();
        advance(3.01); // to 5.25 s: times and steps exact in binary
        for (const QPointF t : c.translations) {
            model->dragChanged(t);
            EXPECT_EQ(cardRegion().width(), 420) << "grown by 40 on every side while dragging";
            clock->advance(125);
        }
        if (c.translations.size() == 1) {
            EXPECT_EQ(model->dragVelocity(), QPointF());
        }
        model->dragEnded();
        EXPECT_EQ(model->isExiting(), c.leaves);
        if (!c.leaves) {
            EXPECT_EQ(cardRegion(), kIslandRestingRect);
            advance(1);
            EXPECT_NEAR(model->bodyCenter().y(), kR.y(), 1);
        }
        // Covers the 9 s timeout and the 1.36 s exit for a card that sprang back. A card that left
        // finishes early in this span and must not finish again.
        advance(9 + 1.4);
        EXPECT_EQ(finishes, 1) << "springing back restarts the idle timeout";
        model.reset();
    }
}

TEST_F(IslandFixture, BubblesPopWithACue)
{
    land();
    const std::size_t before = cues();
    const quint64 id = model->bubbleField()->bubbles()[2].id;
    model->popBubble(id);
    model->popBubble(id);
    EXPECT_EQ(cues(), before + 1);
    // A popped bubble stays listed for 0.28 s, so this tick removes it and the click targets have
    // to shrink with the field.
    advance(0.3);
    model->tick();
    EXPECT_EQ(model->bubbleTargets().size(), qsizetype(model->bubbleField()->bubbles().size()));
}

TEST_F(IslandFixture, ReducedMotionFadesInAndOut)
{
    make(true);
    EXPECT_EQ(model->bodyCenter(), kR);
    advance(0.12);
    EXPECT_EQ(cues(), 1u) << "the arrival at 0.65";
    // 0.12 + 0.229 = 0.349 s: the reduced entrance takes 0.35 s, and the reduced exit below 0.25
    // s.
    advance(0.229);
    EXPECT_FALSE(model->isLanded());
    advance(0.001);
    EXPECT_TRUE(model->isLanded());
    EXPECT_NEAR(model->rmOpacity(), 1, 1e-9);
    EXPECT_EQ(cardRegion(), kIslandRestingRect);
    EXPECT_FALSE(model->bubbleField()) << "no bubbles";
    model->dragChanged({ 0, -300 });
    EXPECT_FALSE(model->isDragging());
    stage->requestDismiss();
    advance(0.249);
    EXPECT_EQ(finishes, 0);
    advance(0.001);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(cues(), 1u) << "the reduced exit is silent";
}

TEST_F(IslandFixture, AnEmptyCanvasStillDraws)
{
    make(false, QSizeF(0, 0));
    advance(0.3);
    EXPECT_FALSE(islandBloomPath(model->geometry()).isEmpty());
}

TEST_F(IslandFixture, AReplacedViewFiresNoCue)
{
    make();
    advance(0.3);
    // Destroyed before the first cue at 0.62 s. The model has to cancel its timers, or the next 3
    // s would run them against a destroyed object.
    model.reset();
    advance(3);
    EXPECT_EQ(cues(), 0u);
    EXPECT_EQ(clock->pending(), 0);
}

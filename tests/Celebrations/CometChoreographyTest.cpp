/*
 * Drives the comet celebration through its whole life on a fake clock: charge, flight, burst, rest
 * and exit, with and without reduced motion. The fixture wires a stage and a choreography to the
 * same clock, and its helpers step time in small frames, so phase changes can be checked against
 * exact offsets. Tests act on the card through drags, clicks, actions and dismissals, then read
 * the phase, the positions and the spark counts. The last test checks the static drawing formulas
 * without a fixture.
 */
#include "FeatureUI/Celebrations/CometChoreography.h"
#include "FeatureUI/Celebrations/FocusCelebrationStage.h"
#include "support/FakeFocusTimeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace vantle;
using Phase = CometChoreography::Phase;

namespace {

// A comet on a 1440 × 900 canvas under a 200 × 32 notch: N = (720, 32), R = (720, 396).
struct CometFixture : ::testing::Test {
    // The stage is declared before the comet, so the comet that points to it is destroyed first.
    std::shared_ptr<test::FakeFocusTimeline> clock = std::make_shared<test::FakeFocusTimeline>();
    int finishes = 0;
    QList<FocusCelebrationAction> actions;
    std::unique_ptr<FocusCelebrationStage> stage;
    std::unique_ptr<CometChoreography> comet;
    double started = 0;

    // A fresh celebration on a fresh clock.
    void make(bool reduceMotion = false)
    {
        clock = std::make_shared<test::FakeFocusTimeline>();
        // Replacing the comet before the stage means the old comet is gone while its stage still
        // exists.
        comet = std::make_unique<CometChoreography>();
        // The finish count starts again for each celebration, but the list of actions does not, so
        // a test with several rows can check it once at the end.
        finishes = 0;
        FocusCelebrationStage::Setup setup;
        setup.request = { QUuid::createUuid(), FocusCelebrationStyle::comet, FocusCelebrationKind::focusRun(25), false };
        setup.notch = { 620, 0, 200, 32 };
        setup.canvasSize = { 1440, 900 };
        setup.reduceMotion = reduceMotion;
        setup.playsSound = false;
        setup.onFinish = [this] { ++finishes; };
        setup.onAction = [this](FocusCelebrationAction a) { actions.append(a); };
        setup.timeline = clock;
        stage = std::make_unique<FocusCelebrationStage>(std::move(setup));
        comet->setHues({ Qt::red, Qt::green });
        comet->setStage(stage.get());
        // Read after the stage is attached, so since() measures from the start of the celebration.
        started = comet->now();
    }
    // Runs `seconds` of 60-frame clock, a frame whenever the view would ask for one.
    void run(double seconds)
    {
        const qint64 end = clock->now() + qint64(std::llround(seconds * 1000));
        while (clock->now() < end) {
            // The last step is cut short so that time lands exactly on the end: 0.15 s is nine
            // steps of 16 ms and one of 6 ms.
            clock->advance(std::min<qint64>(16, end - clock->now()));
            if (comet->isAnimating())
                comet->frame();
        }
    }
    double since() const { return comet->now() - started; }
    // Runs until the phase is `phase`, at most `limit` seconds; the time it took.
    double runUntil(Phase phase, double limit = 12)
    {
        const double from = comet->now();
        // Time moves in 16 ms steps, so the phase may be noticed up to one step late. Reaching the
        // limit is not reported as a failure, so callers check the phase themselves.
        while (comet->phase() != phase && comet->now() - from < limit)
            run(0.016);
        return comet->now() - from;
    }
    int sparksOf(CometParticle::Kind kind) const
    {
        return int(std::count_if(
            comet->engine().particles.begin(), comet->engine().particles.end(), [kind](const CometParticle& p) { return p.kind == kind; }));
    }
    // A drag of `events` moves 1/60 s apart, each by `step`.
    void drag(QPointF step, int events)
    {
        for (int i = 1; i <= events; ++i) {
            run(1.0 / 60);
            // Each event carries the whole offset since the drag began, not the distance since the
            // last event. Eight steps of (0, -30) therefore end at (0, -240).
            comet->dragChanged(step * i);
        }
        comet->dragEnded();
    }
};

} // namespace

TEST_F(CometFixture, ChargesLaunchesBurstsAndRestsOnceEverySparkIsGone)
{
    make();
    EXPECT_EQ(comet->phase(), Phase::charging);
    EXPECT_FALSE(comet->isTicking()) << "no particle frames before the launch";
    EXPECT_EQ(comet->launchPoint(0), QPointF(720, 32));
    EXPECT_EQ(comet->launchPoint(1), QPointF(720, 396));
    EXPECT_GT(comet->launchPoint(0.5).x(), 720) << "swings out to the right";
    run(0.15);
    EXPECT_GT(comet->chargeGlow(), 0.2);
    EXPECT_TRUE(comet->engine().particles.isEmpty());
    // This brings the total to 0.31 s, just past the launch at 0.3 s.
    run(0.16);
    EXPECT_EQ(comet->phase(), Phase::launching) << "at 0.3 s";
    EXPECT_TRUE(comet->showsComet());
    EXPECT_TRUE(comet->isTicking());
    run(0.5);
    EXPECT_GT(sparksOf(CometParticle::Kind::trail), 5) << "a trail behind the head";
    EXPECT_GT(comet->cometPosition().y(), 32);
    EXPECT_TRUE(stage->interactiveRegions().isEmpty()) << "clicks pass during the flight";

    runUntil(Phase::bursting);
    // The charge of 0.3 s plus the flight gives 1.35 s. The tolerance covers the one step by which
    // runUntil can be late.
    EXPECT_NEAR(since(), 1.35, 0.02) << "1.05 s of flight";
    EXPECT_FALSE(comet->showsComet());
    EXPECT_EQ(sparksOf(CometParticle::Kind::burst), 160) << "the first firework";
    EXPECT_EQ(comet->cardCenter(), QPointF(720, 396)) << "the card grows out of the arrival point";
    EXPECT_LT(comet->cardScale(), 0.01);
    run(0.52);
    EXPECT_EQ(sparksOf(CometParticle::Kind::burst), 160 + 55) << "the second firework at burst + 0.5 s, none dead yet";
    EXPECT_NEAR(comet->cardScale(), 1, 0.15);
    // Now 0.97 s past the burst, so the content has begun to fade in while the phase is still
    // bursting.
    run(0.45);
    EXPECT_GT(comet->contentReveal(), 0) << "content fades in from burst + 0.85 s";
    EXPECT_EQ(comet->phase(), Phase::bursting);

    runUntil(Phase::resting);
    // Only a lower bound, because the moment of rest also depends on how long the last sparks
    // live.
    EXPECT_GE(since(), 2.85);
    EXPECT_TRUE(comet->engine().particles.isEmpty()) << "the card rests only once every spark has died";
    EXPECT_TRUE(comet->cardRevealed());
    ASSERT_EQ(stage->interactiveRegions().size(), 1);
    // The region is 580 by 440 around the card's centre: 720 - 290 = 430 and 396 - 220 = 176.
    EXPECT_EQ(stage->interactiveRegions().front(), QRectF(430, 176, 580, 440));
    run(0.05);
    EXPECT_FALSE(comet->isTicking()) << "a resting card without sparks costs no frames";
    EXPECT_NEAR(comet->ringProgress(), 1, 1e-9);
    EXPECT_NEAR(comet->contentReveal(), 1, 1e-6);
}

TEST_F(CometFixture, EveryExitFliesHomeAndFinishesOnce)
{
    struct Row {
        const char* name;
        std::function<void(CometFixture&)> exit;
        QPointF start;
    };
    const QList<Row> rows {
        { "action", [](CometFixture& f) { f.comet->perform(int(FocusCelebrationAction::done)); }, { 720, 396 } },
        { "dismissed", [](CometFixture& f) { f.stage->requestDismiss(); }, { 720, 396 } },
        { "idle", [](CometFixture& f) { f.run(9.02); }, { 720, 396 } },
        // Eight fast moves up: released 240 points above rest, predicted far beyond −260.
        { "tossed",
            [](CometFixture& f) {
                f.drag({ 0, -30 }, 8);
            },
            { 720, 156 } },
    };
    // Each row takes a different way out of the resting card, and all of them must then pass
    // through the same exit with the same timing.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        make();
        runUntil(Phase::resting);
        row.exit(*this);
        ASSERT_EQ(comet->phase(), Phase::exiting);
        // The idle row can already be a little way into the exit here, so the start is compared
        // within 1 point.
        EXPECT_NEAR(comet->cometPosition().x(), row.start.x(), 1) << "the comet starts where the card was";
        EXPECT_NEAR(comet->cometPosition().y(), row.start.y(), 1);
        EXPECT_TRUE(comet->showsComet());
        EXPECT_TRUE(stage->interactiveRegions().isEmpty());
        // The exit is already under way, so this call must neither restart it nor lead to a second
        // finish.
        comet->beginExit(CometChoreography::ExitReason::action);
        comet->fireClickBurst({ 700, 400 });
        EXPECT_EQ(sparksOf(CometParticle::Kind::click) + sparksOf(CometParticle::Kind::burst), 0)
            << "a second exit and clicks while exiting do nothing";
        run(0.2);
        EXPECT_LT(comet->cardOpacity(), 0.01) << "collapsed into the comet";
        run(0.6);
        EXPECT_EQ(finishes, 0) << "at exit + 0.8 s: landed, not yet finished";
        EXPECT_EQ(comet->cometPosition(), QPointF(720, 32));
        // The total is now 0.95 s after the exit began, so the finish falls between 0.8 s and 0.95
        // s.
        run(0.15);
        EXPECT_EQ(finishes, 1) << "about 0.26 s after landing";
        run(1);
        EXPECT_EQ(finishes, 1) << "the later landing steps find it finished";
        EXPECT_FALSE(comet->isAnimating());
    }
    // The list holds the actions of all four rows, so a single entry shows that dismissing, idling
    // and tossing report no action.
    EXPECT_EQ(actions, QList<FocusCelebrationAction> { FocusCelebrationAction::done });
}

TEST_F(CometFixture, IdleWaitsNineSecondsFromTheLastTouch)
{
    make();
    runUntil(Phase::resting);
    run(5);
    // At 5 s into the wait the pointer arrives. The next 8.9 s end 13.9 s after rest, which would
    // be too late without a restart.
    stage->updatePointer(QPointF(720, 396), false);
    run(8.9);
    EXPECT_EQ(comet->phase(), Phase::resting) << "the pointer coming onto the card restarted the wait";
    comet->fireClickBurst({ 600, 300 });
    EXPECT_EQ(sparksOf(CometParticle::Kind::click), 55);
    EXPECT_TRUE(comet->isTicking());
    run(8.9);
    EXPECT_EQ(comet->phase(), Phase::resting) << "so did the click";
    EXPECT_FALSE(comet->isTicking()) << "paused again once the click's sparks died";
    // 8.9 s and 0.2 s make 9.1 s since the click, just over the nine second wait.
    run(0.2);
    EXPECT_EQ(comet->phase(), Phase::exiting);
}

TEST_F(CometFixture, ADismissIsKeptUntilRestAndEndsABurstAtOnce)
{
    make();
    run(0.5);
    stage->requestDismiss();
    EXPECT_EQ(comet->phase(), Phase::launching) << "no exit from the flight";
    // The exit follows rest within one step, so this loop never sees the resting phase and runs to
    // its 12 s limit. The phase still reads exiting after the comet has landed.
    runUntil(Phase::resting);
    EXPECT_EQ(comet->phase(), Phase::exiting) << "the kept Escape ends it on arriving at rest";

    make();
    runUntil(Phase::bursting);
    run(0.3);
    comet->fireClickBurst({ 720, 396 });
    EXPECT_EQ(sparksOf(CometParticle::Kind::click), 0) << "no clicks while bursting";
    stage->requestDismiss();
    EXPECT_EQ(comet->phase(), Phase::exiting);
    EXPECT_TRUE(comet->engine().particles.isEmpty());
    // 0.3 s and 0.7 s put this 1 s after the burst, past the 0.85 s at which the content would
    // have begun to appear.
    run(0.7);
    EXPECT_DOUBLE_EQ(comet->contentReveal(), 0) << "the pending reveal does nothing";
}

TEST_F(CometFixture, ReleasesGlideAndStayInsideTheCanvas)
{
    make();
    runUntil(Phase::resting);
    // Far to the top left, sideways enough not to toss: clamped 8 points inside.
    drag({ -20, -8 }, 60);
    // The drag adds up to (-1200, -480), which would take the centre from (720, 396) to (-480,
    // -84), well outside the canvas.
    EXPECT_EQ(comet->phase(), Phase::resting);
    run(3);
    EXPECT_NEAR(comet->cardCenter().x(), 178, 0.5);
    EXPECT_NEAR(comet->cardCenter().y(), 108, 0.5);
    // The region is larger than the area kept inside the canvas, so here it starts at (-112,
    // -112), beyond the top left corner.
    EXPECT_EQ(stage->interactiveRegions().front(), QRectF(178 - 290, 108 - 220, 580, 440)) << "the region follows the card";

    // A strong upward flick with a wide sideways part glides instead.
    drag({ 40, -30 }, 8);
    // The upward part is the same -240 that tosses the card in the exit test, but here it comes
    // with 320 sideways.
    EXPECT_EQ(comet->phase(), Phase::resting);
    EXPECT_TRUE(comet->dragOffset().isNull());
}

TEST_F(CometFixture, ReducedMotionFadesInAndOut)
{
    make(true);
    // With reduced motion there is no charge or flight. The card starts invisible, 40 points above
    // its resting place, with its ring already full.
    EXPECT_EQ(comet->phase(), Phase::bursting);
    EXPECT_EQ(comet->cardCenter(), QPointF(720, 356));
    EXPECT_DOUBLE_EQ(comet->ringProgress(), 1);
    EXPECT_DOUBLE_EQ(comet->cardOpacity(), 0);
    // The two reads at 0.34 s and 0.36 s bracket the end of the fade in.
    run(0.34);
    EXPECT_EQ(comet->phase(), Phase::bursting);
    run(0.02);
    EXPECT_EQ(comet->phase(), Phase::resting);
    EXPECT_EQ(comet->cardCenter(), QPointF(720, 396));
    EXPECT_FALSE(comet->showsComet());
    comet->perform(int(FocusCelebrationAction::done));
    EXPECT_FALSE(comet->showsComet()) << "no comet home";
    // The fade out is bracketed the same way, with no finish at 0.24 s and exactly one at 0.26 s.
    run(0.24);
    EXPECT_EQ(finishes, 0);
    run(0.02);
    EXPECT_EQ(finishes, 1);
    EXPECT_NEAR(comet->cardScale(), 0.96, 1e-6);
    EXPECT_TRUE(comet->engine().particles.isEmpty());
}

TEST(CometDrawing, ParticleAreaAndSparkLooks)
{
    struct Row {
        QSizeF canvas;
        QRectF area;
    };
    // The first row is 0.84 of the canvas wide, 1270.08 of 1512, and centred. Its height is 0.44
    // of 982 plus 460, or 892.08. The narrow canvas uses its full width, and the low one caps the
    // height at 300.
    for (const Row& row : {
             Row { { 1512, 982 }, { 756 - 635.04, 0, 2 * 635.04, 892.08 } },
             Row { { 700, 900 }, { 0, 0, 700, 856 } },
             Row { { 1440, 300 }, { 115.2, 0, 1209.6, 300 } },
         }) {
        const QRectF area = CometChoreography::particleArea(row.canvas);
        EXPECT_NEAR(area.x(), row.area.x(), 1e-9);
        EXPECT_NEAR(area.width(), row.area.width(), 1e-9);
        EXPECT_NEAR(area.height(), row.area.height(), 1e-9);
    }
    EXPECT_DOUBLE_EQ(CometChoreography::sparkAlpha(0.5, 0.5, 0), 0) << "life 0";
    // The third argument is a phase whose sine makes the spark twinkle: at full life, a sine of 1
    // gives full alpha and a sine of -1 gives 0.3.
    EXPECT_NEAR(CometChoreography::sparkAlpha(0, 1, std::numbers::pi / 2), 1, 1e-12);
    EXPECT_NEAR(CometChoreography::sparkAlpha(0, 1, -std::numbers::pi / 2), 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(CometChoreography::sparkRadius(0, 1, 5), 5);
    // An age of 2 is past the lifespan of 1, yet the radius stops at 3, which is 0.6 of the
    // starting 5, instead of shrinking further.
    EXPECT_DOUBLE_EQ(CometChoreography::sparkRadius(2, 1, 5), 3);
}

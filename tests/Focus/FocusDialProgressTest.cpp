/*
 * Checks when the dial's ring starts a run-down, what a changed style makes it redo, and when the
 * drawn arc moves. Each test hands FocusDialProgress a complete style, or sets single properties,
 * and reads back its counters for positioning, colouring and runs. Once started, a run goes down
 * from its first fraction by elapsed time, so the styles that follow every second act as refreshes
 * and do not restart it. The last tests set the elapsed time by hand and look at the fraction
 * actually drawn.
 */
#include "FeatureUI/Focus/FocusDialProgress.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The base style the tests vary one field at a time. Diameter 200 with an inset of 16 gives the
// ring radius of 84 that the pixel arithmetic below relies on.
FocusDialProgress::Style runningStyle(double start, double segment, int armID = 0)
{
    FocusDialProgress::Style style;
    style.diameter = 200;
    style.ringInset = 16;
    style.trackWidth = 7;
    style.knobDiameter = 26;
    style.knobBorderWidth = 1.5;
    style.accentColor = QColor(Qt::blue);
    style.knobFillColor = QColor(Qt::white);
    style.isRunning = true;
    style.startFraction = start;
    style.segmentDuration = segment;
    style.armID = armID;
    return style;
}

} // namespace

TEST(FocusDialProgressApply, StillWhilePausedAndArmedOnceRunning)
{
    FocusDialProgress progress;
    auto paused = runningStyle(0.25, 900);
    paused.isRunning = false;
    progress.apply(paused);
    EXPECT_EQ(progress.positionings(), 1);
    EXPECT_EQ(progress.colorings(), 1);
    EXPECT_FALSE(progress.animating());
    EXPECT_EQ(progress.stillFraction(), 0.25);

    progress.apply(runningStyle(0.5, 1800));
    EXPECT_TRUE(progress.animating());
    EXPECT_EQ(progress.runFrom(), 0.5);
    EXPECT_EQ(progress.runMilliseconds(), 1'800'000);
    // The still fraction belongs to an arc at rest, so it reads 0 while a run is under way.
    EXPECT_EQ(progress.stillFraction(), 0);
    const int generation = progress.runGeneration();

    // Later refreshes with a smaller start leave the run alone.
    progress.apply(runningStyle(0.49, 1764));
    EXPECT_EQ(progress.runGeneration(), generation);
    EXPECT_EQ(progress.positionings(), 1);

    // The next hour restarts from a full ring.
    progress.apply(runningStyle(1, 3600, 1));
    // The changed armID is what asks for a new run.
    EXPECT_EQ(progress.runGeneration(), generation + 1);
    EXPECT_EQ(progress.runFrom(), 1);
}

TEST(FocusDialProgressApply, WhatEachChangeRedoes)
{
    struct Case {
        const char* name;
        std::function<void(FocusDialProgress::Style&)> change;
        int positionings;
        int colorings;
        bool rearmed;
    };
    // The counts include the first apply(), so 1 means the change redid nothing. Geometry places
    // the ring again and restarts the run, and a colour only repaints. Start and segment shift on
    // every refresh, so alone they must not restart it; a new armID does so without moving
    // anything.
    const std::vector<Case> cases {
        { "border width", [](auto& s) { s.knobBorderWidth = 3; }, 2, 1, true },
        { "accent", [](auto& s) { s.accentColor = QColor(Qt::red); }, 1, 2, false },
        { "diameter", [](auto& s) { s.diameter = 300; }, 2, 1, true },
        { "start alone", [](auto& s) { s.startFraction = 0.1; }, 1, 1, false },
        { "segment alone", [](auto& s) { s.segmentDuration = 12; }, 1, 1, false },
        { "arm", [](auto& s) { s.armID = 7; }, 1, 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FocusDialProgress progress;
        auto style = runningStyle(0.5, 1800);
        progress.apply(style);
        const int generation = progress.runGeneration();
        c.change(style);
        progress.apply(style);
        EXPECT_EQ(progress.positionings(), c.positionings);
        EXPECT_EQ(progress.colorings(), c.colorings);
        EXPECT_EQ(progress.runGeneration() != generation, c.rearmed);
    }
}

TEST(FocusDialProgressApply, ReducedMotionAndEmptySegmentStayStill)
{
    FocusDialProgress progress;
    auto style = runningStyle(0.5, 1800);
    style.reduceMotion = true;
    progress.apply(style);
    EXPECT_FALSE(progress.animating());
    // With motion reduced there is no run to carry the arc, so it takes its fraction from each
    // style directly.
    style.startFraction = 0.4;
    progress.apply(style);
    EXPECT_EQ(progress.stillFraction(), 0.4);

    FocusDialProgress empty;
    // A segment of no length has nothing to run down, even though the style says running.
    empty.apply(runningStyle(0, 0));
    EXPECT_FALSE(empty.animating());
    EXPECT_EQ(empty.stillFraction(), 0);
}

TEST(FocusDialProgressApply, SettersOfOneTurnApplyOnce)
{
    FocusDialProgress progress;
    // The setters only gather values; one apply() follows when the event loop turns. Applying at
    // each setter would count several positionings.
    progress.setDiameter(200);
    progress.setSegmentDuration(1800);
    progress.setStartFraction(0.5);
    progress.setIsRunning(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(progress.positionings(), 1);
    EXPECT_TRUE(progress.animating());
    EXPECT_EQ(progress.runFrom(), 0.5);
}

// An hour's run-down moves the ring by a fraction of a pixel a second: what
// is drawn moves only when the run-down is a whole device pixel further, and
// then on the dial's once-a-second refresh, not on frames or timers of its own.
TEST(FocusDialProgressShown, StepsAPixelAtATimeOnTheRefreshes)
{
    FocusDialProgress progress;
    // Ring radius 84: one pixel is 1/(2π·84) of a turn, which this run-down takes about 6.8 s to cover.
    progress.setElapsedForTesting(0);
    progress.apply(runningStyle(0.5, 1800));
    EXPECT_EQ(progress.shownFraction(), 0.5);
    // Minus one means no step of its own is planned: a pixel here takes longer than a second, so
    // the regular refreshes are enough.
    EXPECT_EQ(progress.nextStepIn(), -1);
    QSignalSpy moved(&progress, &FocusDialProgress::shownFractionChanged);

    // Each second covers 1/3600 of a turn and a pixel is about 1/528. Six seconds make 0.00167,
    // still under the pixel's 0.00189; the seventh makes 0.00194 and moves the arc.
    for (int second = 1; second <= 6; ++second) {
        progress.setElapsedForTesting(second * 1000);
        progress.apply(runningStyle(0.5 - second / 3600.0, 1800 - second));
    }
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(progress.runGeneration(), 1);

    progress.setElapsedForTesting(7000);
    progress.apply(runningStyle(0.5 - 7 / 3600.0, 1793));
    ASSERT_EQ(moved.count(), 1);
    // The drawn value comes from the elapsed share of the run, 7 s of 1800 s, so it is about
    // 0.49806.
    EXPECT_NEAR(progress.shownFraction(), 0.5 * (1 - 7000.0 / 1800000.0), 1e-9);
    EXPECT_GE(0.5 - progress.shownFraction(), progress.pixelFraction());

    // Paused, the arc stands where the pause left it.
    auto paused = runningStyle(0.4, 1440);
    paused.isRunning = false;
    progress.apply(paused);
    EXPECT_EQ(progress.shownFraction(), 0.4);
    EXPECT_EQ(progress.nextStepIn(), -1);
}

TEST(FocusDialProgressShown, ARingThatMovesAPixelInUnderASecondStepsOnItsOwn)
{
    FocusDialProgress progress;
    auto large = runningStyle(1, 3600);
    large.diameter = 2400;
    large.ringInset = 192;
    progress.setElapsedForTesting(0);
    progress.apply(large);
    // Radius 1008: a pixel every 3600 s / (2π·1008) ≈ 0.57 s.
    EXPECT_GT(progress.nextStepIn(), 500);
    EXPECT_LE(progress.nextStepIn(), 600);
    // Two device pixels to a point halve the distance of a step, and with it the wait, to about
    // 0.28 s.
    progress.setPixelRatio(2);
    EXPECT_GT(progress.nextStepIn(), 250);
    EXPECT_LE(progress.nextStepIn(), 300);
}

#include "FeatureUI/Focus/FocusDialProgress.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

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
    EXPECT_EQ(progress.stillFraction(), 0);
    const int generation = progress.runGeneration();

    // Later refreshes with a smaller start leave the run alone.
    progress.apply(runningStyle(0.49, 1764));
    EXPECT_EQ(progress.runGeneration(), generation);
    EXPECT_EQ(progress.positionings(), 1);

    // The next hour restarts from a full ring.
    progress.apply(runningStyle(1, 3600, 1));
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
    style.startFraction = 0.4;
    progress.apply(style);
    EXPECT_EQ(progress.stillFraction(), 0.4);

    FocusDialProgress empty;
    empty.apply(runningStyle(0, 0));
    EXPECT_FALSE(empty.animating());
    EXPECT_EQ(empty.stillFraction(), 0);
}

TEST(FocusDialProgressApply, SettersOfOneTurnApplyOnce)
{
    FocusDialProgress progress;
    progress.setDiameter(200);
    progress.setSegmentDuration(1800);
    progress.setStartFraction(0.5);
    progress.setIsRunning(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(progress.positionings(), 1);
    EXPECT_TRUE(progress.animating());
    EXPECT_EQ(progress.runFrom(), 0.5);
}

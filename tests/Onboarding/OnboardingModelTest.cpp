/*
 * Drives the tour model through step changes, sounds, the sound preference and the notch checks,
 * all over a rig of fakes. Deferred work such as a delayed step change or the pause after a fade
 * runs on the rig's wakes, which move only when a test calls advance(). Rendered sounds arrive in
 * real time instead, so tests spin the event loop before they look at them.
 */
#include "OnboardingFakes.h"

#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;
using S = OnboardingStep;

TEST(OnboardingModel, DirectionFlipShowsBeforeTheStep)
{
    OnboardingRig rig;
    auto model = rig.model();
    model->go(S::notch);
    EXPECT_EQ(model->step(), S::notch); // same direction: at once
    model->go(S::welcome);
    // The direction has already changed inside go() while step() still reads notch; the step
    // itself waits for the wake 20 ms on.
    EXPECT_FALSE(model->isMovingForward());
    EXPECT_EQ(model->step(), S::notch);
    rig.wakes->advance(20);
    EXPECT_EQ(model->step(), S::welcome);
}

TEST(OnboardingModel, NewestGoWinsOverAPendingCommit)
{
    OnboardingRig rig;
    auto model = rig.model(S::privacy);
    model->go(S::tour); // flips backward: waits 0.02 s
    model->go(S::notch); // same direction, commits now
    rig.wakes->advance(50);
    EXPECT_EQ(model->step(), S::notch);

    model->go(S::tour); // flips forward: pending
    model->go(S::notch); // back to where it is: the pending move is dropped
    // 50 ms outlasts the 20 ms wait, so a commit still pending would have put the step on tour by
    // now.
    rig.wakes->advance(50);
    EXPECT_EQ(model->step(), S::notch);
}

TEST(OnboardingModel, FurthestStepAndReplay)
{
    OnboardingRig rig;
    auto model = rig.model();
    model->go(S::appearance);
    model->go(S::notch);
    rig.wakes->advance(20);
    EXPECT_EQ(model->step(), S::notch);
    // Going back lowers step() but leaves furthest() at the highest step reached; a replay begins
    // at welcome with furthest() already at finish.
    EXPECT_EQ(model->furthest(), S::appearance);
    EXPECT_EQ(rig.model(S::welcome, true)->furthest(), S::finish);
}

TEST(OnboardingModel, StepSoundsAndPermissionRefreshes)
{
    OnboardingRig rig;
    auto model = rig.model();
    // Counted after the model is built, so refreshes made while building it stay out of the sum.
    const int refreshes = rig.probe->refreshes;
    model->go(S::notch);
    model->go(S::welcome);
    // This move and the two after it each flip the direction, so each needs its own advance;
    // without it the next go() would replace it and its sound would be missing.
    rig.wakes->advance(20);
    model->go(S::finish);
    rig.wakes->advance(20);
    model->go(S::calendars);
    rig.wakes->advance(20);
    EXPECT_TRUE(spinUntil([&] { return rig.effects().size() == 4; }));
    // Each effect renders on a worker of its own, so they may finish in any order.
    auto effects = rig.effects();
    std::sort(effects.begin(), effects.end());
    // The number is the step entered: notch 1, welcome 0, finish 9, calendars 4. The word gives
    // the direction of the move.
    EXPECT_EQ(effects, (QList<QByteArray> { "back 0", "back 4", "step 1", "step 9" }));
    EXPECT_EQ(rig.probe->refreshes, refreshes + 1); // entering calendars only
}

TEST(OnboardingModel, SoundGate)
{
    OnboardingRig rig;
    auto model = rig.model();
    model->setPlaysSound(false);
    EXPECT_EQ(rig.defaults->boolValue(QStringLiteral("onboarding.playsSound")).value, false);
    model->go(S::notch);
    model->playPick(3);
    model->celebrate();
    EXPECT_FALSE(model->celebrationID().isEmpty()); // the burst is not a sound
    model->setPlaysSound(true);
    model->setSoundVolume(0);
    model->playPick(4);
    model->setSoundVolume(0.6);
    model->playPick(5);
    model->didDisappear();
    model->playSuccess();
    model->celebrate();
    EXPECT_TRUE(spinUntil([&] { return rig.effects().size() >= 1; }));
    // The wait above ends with the first effect, so this one leaves time for a blocked sound to
    // turn up. Only pick 5 falls where sound is on, the volume is above 0 and the tour is still
    // showing.
    spinFor(50);
    EXPECT_EQ(rig.effects(), (QList<QByteArray> { "pick 5" }));
}

TEST(OnboardingModel, SoundPreference)
{
    OnboardingRig rig;
    rig.defaults->setString(QStringLiteral("onboarding.playsSound"), QStringLiteral("no"));
    auto model = rig.model();
    EXPECT_TRUE(model->playsSound()); // not a Boolean: absent
    QSignalSpy changed(model.get(), &OnboardingModel::playsSoundChanged);
    // True is already the value in effect, so the setter neither signals nor writes, and the
    // unusable stored text stays as it was.
    model->setPlaysSound(true);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(rig.defaults->stringValue(QStringLiteral("onboarding.playsSound")).value, QStringLiteral("no"));

    model->didAppear();
    EXPECT_TRUE(spinUntil([&] { return !rig.audio->players.empty(); }));
    const auto music = rig.audio->players.front();
    EXPECT_TRUE(music->playing);
    EXPECT_FLOAT_EQ(music->rampTarget, float(0.6 * 0.42));
    model->setPlaysSound(false);
    EXPECT_FLOAT_EQ(music->rampTarget, 0);
    EXPECT_DOUBLE_EQ(music->rampSeconds, 0.8);
    // The player keeps running through its 800 ms fade and is halted by a wake after it, which 900
    // ms covers.
    rig.wakes->advance(900);
    EXPECT_FALSE(music->playing);
}

TEST(OnboardingModel, NotchChecks)
{
    OnboardingRig rig;
    auto model = rig.model();
    model->notchDidOpen(); // on welcome: no celebration
    EXPECT_TRUE(model->hasOpenedNotch());
    EXPECT_TRUE(model->celebrationID().isEmpty());
    model->go(S::notch);
    // The open on welcome has already ticked this check, so opening again on the right step is no
    // news and brings no burst.
    model->notchDidOpen();
    EXPECT_TRUE(model->celebrationID().isEmpty());

    auto swiped = rig.model(S::notch);
    QSignalSpy bursts(swiped.get(), &OnboardingModel::celebrationIDChanged);
    swiped->notchDidSwipeTabs();
    swiped->notchDidOpen();
    EXPECT_TRUE(swiped->hasOpenedNotch());
    EXPECT_TRUE(swiped->hasSwipedNotchTabs());
    // Two checks were ticked, yet they share one burst. Setting the same ID again below emits
    // nothing either.
    EXPECT_EQ(bursts.count(), 1);
    swiped->setCelebrationID(swiped->celebrationID());
    EXPECT_EQ(bursts.count(), 1);
}

#include "moc_OnboardingFakes.cpp"

#include "FeatureUI/Onboarding/OnboardingChapters.h"
#include "FeatureUI/Onboarding/OnboardingFooterModel.h"
#include "FeatureUI/Onboarding/OnboardingLevelMeter.h"
#include "OnboardingFakes.h"

#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;
using S = OnboardingStep;
using P = PermissionState;

TEST(OnboardingFooter, RowsByStepStateRequestAndPoll)
{
    struct Case {
        S step;
        P state;
        std::optional<Permission> requesting;
        bool polling;
        const char* leading;
        const char* hint;
        bool hintVisible;
        bool skip;
        bool waiting;
        const char* primary; // "" with the waiting row
        const char* action;
    };
    const auto cal = Permission::calendars;
    const Case cases[] = {
        { S::welcome, P::unknown, {}, false, "skipIntro", "to begin", true, false, false, "Get Started", "next" },
        { S::tour, P::unknown, {}, false, "back", "to continue", true, false, false, "Continue", "next" },
        { S::calendars, P::notDetermined, {}, false, "back", "to allow access", true, true, false, "Allow Access", "grant" },
        { S::calendars, P::unknown, {}, false, "back", "to allow access", true, true, false, "Allow Access", "grant" },
        { S::calendars, P::notDetermined, cal, false, "back", "to allow access", false, true, true, "", "" },
        // Denied consent is asked again in place: the request records it at once.
        { S::reminders, P::denied, {}, false, "back", "to allow access", true, true, false, "Allow Access", "grant" },
        // Another step's request still running: this one's button shows, the hint hides.
        { S::reminders, P::notDetermined, cal, false, "back", "to allow access", false, true, false, "Allow Access", "grant" },
        { S::reminders, P::granted, {}, false, "back", "to continue", true, false, false, "Continue", "next" },
        { S::fullDiskAccess, P::denied, {}, false, "back", "to open the notes folder", true, true, false, "Open Notes Folder", "grant" },
        { S::fullDiskAccess, P::unknown, {}, true, "back", "to open the notes folder", true, true, false, "Open Again", "grant" },
        { S::fullDiskAccess, P::granted, {}, true, "back", "to continue", true, false, false, "Continue", "next" },
        { S::finish, P::unknown, {}, false, "back", "to open Vantle", true, false, false, "Open Vantle", "finish" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(onboarding::id(c.step).toStdString() + " " + std::to_string(int(c.state)));
        const auto row = OnboardingFooterModel::row(c.step, c.state, c.requesting, c.polling);
        EXPECT_EQ(row.leading, QString::fromLatin1(c.leading));
        EXPECT_EQ(row.keyHint, QString::fromLatin1(c.hint));
        EXPECT_EQ(row.keyHintVisible, c.hintVisible);
        EXPECT_EQ(row.showsSkip, c.skip);
        EXPECT_EQ(row.isWaiting, c.waiting);
        EXPECT_EQ(row.primaryTitle, QString::fromLatin1(c.primary));
        EXPECT_EQ(row.primaryAction, QString::fromLatin1(c.action));
    }
}

TEST(OnboardingFooter, FollowsTheModelAndActs)
{
    OnboardingRig rig;
    auto model = rig.model();
    OnboardingFooterModel footer;
    footer.setModel(model.get());
    QSignalSpy eased(&footer, &OnboardingFooterModel::stepEased);
    footer.pressLeading(); // "Skip intro"
    EXPECT_EQ(model->step(), S::calendars);
    EXPECT_EQ(footer.primaryTitle(), QStringLiteral("Allow Access"));
    // A new step eases in what it changed: here all three parts.
    ASSERT_EQ(eased.size(), 1);
    EXPECT_EQ(eased.first(), (QList<QVariant> { true, true, true }));
    rig.probe->hold = true;
    EXPECT_EQ(footer.pressPrimary(), QStringLiteral("grant"));
    EXPECT_TRUE(footer.isWaiting());
    EXPECT_EQ(footer.pressPrimary(), QString()); // nothing to press while waiting
    rig.probe->release();
    EXPECT_TRUE(spinUntil([&] { return footer.primaryTitle() == QStringLiteral("Continue"); }));
    EXPECT_EQ(eased.size(), 1) << "a request and a grant within the step change the footer at once";
    footer.pressLeading(); // Back
    rig.wakes->advance(20);
    EXPECT_EQ(model->step(), S::privacy);
}

TEST(OnboardingFooter, AStepEasesOnlyThePartsItChanges)
{
    const auto row = [](S step, P state) { return OnboardingFooterModel::row(step, state, std::nullopt, false); };
    using Parts = OnboardingFooterModel::Parts;
    EXPECT_EQ(OnboardingFooterModel::changedParts(row(S::notch, P::unknown), row(S::tour, P::unknown)), (Parts { false, false, false }));
    EXPECT_EQ(OnboardingFooterModel::changedParts(row(S::welcome, P::unknown), row(S::notch, P::unknown)), (Parts { true, true, true }));
    EXPECT_EQ(
        OnboardingFooterModel::changedParts(row(S::appearance, P::unknown), row(S::finish, P::unknown)), (Parts { false, true, true }));
    EXPECT_EQ(
        OnboardingFooterModel::changedParts(row(S::privacy, P::unknown), row(S::calendars, P::granted)), (Parts { false, false, false }));
}

TEST(OnboardingLevelMeter, BarsBounceOutOfPhaseAndRestUnderReducedMotion)
{
    const double expectedRise[] = { 0.7480, 0.5236, 0.4028 };
    const double expectedOffset[] = { 0, 0.3333, 0.5128 };
    const double expectedCentre[] = { 2, 7, 12 };
    for (int bar = 0; bar < OnboardingLevelMeter::kBars; ++bar) {
        EXPECT_NEAR(OnboardingLevelMeter::riseSeconds(bar), expectedRise[bar], 1e-4) << bar;
        EXPECT_NEAR(OnboardingLevelMeter::startOffset(bar), expectedOffset[bar], 1e-4) << bar;
        EXPECT_DOUBLE_EQ(OnboardingLevelMeter::centreX(bar, 14), expectedCentre[bar]) << bar;
        // Still at 60 % of the 12 points, whatever the time.
        EXPECT_DOUBLE_EQ(OnboardingLevelMeter::barHeight(bar, 0.37, 12, true), 7.2) << bar;
        // From 30 % up to the whole height and back, one rise each way.
        const double rise = OnboardingLevelMeter::riseSeconds(bar);
        const double start = -OnboardingLevelMeter::startOffset(bar);
        EXPECT_NEAR(OnboardingLevelMeter::barHeight(bar, start, 12, false), 3.6, 1e-9) << bar;
        EXPECT_NEAR(OnboardingLevelMeter::barHeight(bar, start + rise, 12, false), 12, 1e-9) << bar;
        EXPECT_NEAR(OnboardingLevelMeter::barHeight(bar, start + 2 * rise, 12, false), 3.6, 1e-9) << bar;
        // An ease-out: well past the middle of its range half the way up.
        EXPECT_GT(OnboardingLevelMeter::barHeight(bar, start + rise / 2, 12, false), 9) << bar;
    }
    // Out of phase from the first frame.
    EXPECT_NEAR(OnboardingLevelMeter::barHeight(0, 0, 12, false), 3.6, 1e-9);
    EXPECT_GT(OnboardingLevelMeter::barHeight(1, 0, 12, false), 3.6);
    EXPECT_GT(OnboardingLevelMeter::barHeight(2, 0, 12, false), 3.6);
}

TEST(OnboardingChapters, SegmentsFillAndReach)
{
    using C = OnboardingChapter;
    const auto at = [](C chapter, S step, S furthest) { return OnboardingChapters::segment(chapter, step, furthest); };
    // First launch: only Welcome, current and full.
    EXPECT_TRUE(at(C::welcome, S::welcome, S::welcome).isCurrent);
    EXPECT_DOUBLE_EQ(at(C::welcome, S::welcome, S::welcome).fill, 1);
    EXPECT_FALSE(at(C::tour, S::welcome, S::welcome).isReachable);
    EXPECT_EQ(at(C::tour, S::welcome, S::welcome).value, QStringLiteral("Not started"));
    // Thirds and halves, done and current.
    EXPECT_NEAR(at(C::tour, S::tour, S::tour).fill, 2.0 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(at(C::personalize, S::hotkeys, S::hotkeys).fill, 0.5);
    EXPECT_EQ(at(C::tour, S::calendars, S::calendars).value, QStringLiteral("Done"));
    EXPECT_EQ(at(C::access, S::fullDiskAccess, S::fullDiskAccess).value, QStringLiteral("Current"));
    // Back from calendars to privacy: Access stays reachable, empty.
    EXPECT_TRUE(at(C::access, S::privacy, S::calendars).isReachable);
    EXPECT_DOUBLE_EQ(at(C::access, S::privacy, S::calendars).fill, 0);
    // Resumed at disk access: Personalize and Ready not yet.
    EXPECT_FALSE(at(C::personalize, S::fullDiskAccess, S::fullDiskAccess).isReachable);

    OnboardingRig rig;
    auto model = rig.model(S::appearance, true);
    OnboardingChapters::open(model.get(), int(C::personalize)); // the current chapter: nothing
    EXPECT_EQ(model->step(), S::appearance);
    OnboardingChapters::open(model.get(), int(C::tour));
    rig.wakes->advance(20);
    EXPECT_EQ(model->step(), S::notch);
    OnboardingChapters::open(model.get(), 7);
    EXPECT_EQ(model->step(), S::notch);
}

// The step the tour moved on to by itself takes no press for a moment: not
// one begun on the step before, not one made at once; a key or the pointer
// moving away ends the wait for what comes after.
TEST(OnboardingFooter, TheStepReachedByTheAdvanceWaitsBeforeItTakesAPress)
{
    OnboardingRig rig;
    auto model = rig.model(S::calendars);
    OnboardingFooterModel footer;
    footer.setModel(model.get());
    model->pointerMoved(900, 650);
    EXPECT_EQ(footer.pressPrimary(true), QStringLiteral("grant"));
    ASSERT_TRUE(spinUntil([&] { return footer.primaryTitle() == QStringLiteral("Continue"); }));
    footer.pressBegan(); // pressed on Continue; the tour moves on before the release
    rig.wakes->advance(OnboardingModel::kAdvanceDelay.count());
    ASSERT_EQ(model->step(), S::reminders);
    EXPECT_TRUE(model->isInputGuarded());
    EXPECT_EQ(footer.pressPrimary(), QString()) << "the press began under the step before";
    footer.pressBegan();
    EXPECT_EQ(footer.pressPrimary(), QString()) << "a press right at the advance";
    footer.pressSkip(true);
    EXPECT_EQ(model->step(), S::reminders) << "nor a key";
    model->pointerMoved(903, 652); // a tremble is no move
    EXPECT_TRUE(model->isInputGuarded());
    rig.wakes->advance(OnboardingModel::kAdvanceGuard.count());
    EXPECT_FALSE(model->isInputGuarded());
    EXPECT_EQ(rig.probe->requests, 1);
    footer.pressBegan();
    EXPECT_EQ(footer.pressPrimary(), QStringLiteral("grant"));
    EXPECT_TRUE(spinUntil([&] { return rig.probe->requests == 2; }));

    // Moving away ends the guard before its time.
    auto again = rig.model(S::calendars);
    footer.setModel(again.get());
    again->grant(Permission::calendars);
    ASSERT_TRUE(spinUntil([&] { return !again->requesting(); }));
    rig.wakes->advance(OnboardingModel::kAdvanceDelay.count());
    ASSERT_TRUE(again->isInputGuarded());
    again->pointerMoved(100, 100);
    again->pointerMoved(140, 100);
    EXPECT_FALSE(again->isInputGuarded());
    footer.pressBegan();
    EXPECT_EQ(footer.pressPrimary(), QStringLiteral("next"));
}

/*
 * Follows a permission from grant() to the celebration and the delayed move to the next step, and
 * disk access through its poll. The probe stands in for the system: it answers a request by itself
 * or, with hold set, when released. Answers come through the event loop, so tests spin until one
 * has landed and only then advance the wakes, because the delay before the next step counts from
 * the answer.
 */
#include "OnboardingFakes.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;
using S = OnboardingStep;
using P = PermissionState;

TEST(OnboardingPermissions, OneRequestAtATimeThenCelebrateAndAdvance)
{
    OnboardingRig rig;
    rig.probe->hold = true;
    auto model = rig.model(S::calendars);
    model->grant(Permission::calendars);
    // The held probe keeps the first request open, so this second grant() finds one running and
    // sends nothing.
    model->grant(Permission::calendars);
    EXPECT_EQ(rig.probe->requests, 1);
    EXPECT_EQ(model->requesting(), Permission::calendars);
    rig.probe->release();
    EXPECT_TRUE(spinUntil([&] { return !model->requesting(); }));
    EXPECT_FALSE(model->celebrationID().isEmpty());
    EXPECT_TRUE(spinUntil([&] { return rig.effects().contains("success"); }));
    // The move is due 1700 ms after the answer on the wakes' time, which spinning does not touch:
    // 1699 ms is one short and the next millisecond commits it.
    rig.wakes->advance(1699);
    EXPECT_EQ(model->step(), S::calendars);
    rig.wakes->advance(1);
    EXPECT_EQ(model->step(), S::reminders);
}

TEST(OnboardingPermissions, BackWithinTheDelayDropsTheAdvance)
{
    OnboardingRig rig;
    auto model = rig.model(S::calendars);
    model->grant(Permission::calendars);
    EXPECT_TRUE(spinUntil([&] { return !model->celebrationID().isEmpty(); }));
    rig.wakes->advance(1000);
    model->goBack();
    // Going back flips the direction and needs 20 ms. The rest carries the time past the 1700 ms
    // mark, where an advance that was not dropped would have moved the step forward again.
    rig.wakes->advance(2000);
    EXPECT_EQ(model->step(), S::privacy);
}

TEST(OnboardingPermissions, DeniedOrElsewhereOrDismissed)
{
    OnboardingRig rig;
    rig.probe->answer = P::denied;
    auto denied = rig.model(S::reminders);
    denied->grant(Permission::reminders);
    EXPECT_TRUE(spinUntil([&] { return !denied->requesting(); }));
    EXPECT_TRUE(denied->celebrationID().isEmpty());

    // A grant that lands after the user moved on celebrates and moves nothing.
    rig.probe->answer = P::granted;
    // Holding the answer leaves room to change the step while the request is still running.
    rig.probe->hold = true;
    auto moved = rig.model(S::calendars);
    moved->grant(Permission::calendars);
    moved->go(S::tour);
    rig.wakes->advance(20);
    rig.probe->release();
    EXPECT_TRUE(spinUntil([&] { return !moved->celebrationID().isEmpty(); }));
    rig.wakes->advance(2000);
    EXPECT_EQ(moved->step(), S::tour);
    EXPECT_TRUE(spinUntil([&] { return rig.effects().contains("success"); }));

    // After "Skip tour" the late answer neither bursts nor chimes.
    rig.audio->made.clear();
    // The chime of the tour before is on the same record, so without the clearing above the check
    // for no success sound would find that one.
    auto skipped = rig.model(S::calendars);
    // With sound switched on, silence below can only come from the dismissal and not from the
    // preference.
    skipped->setPlaysSound(true);
    skipped->grant(Permission::calendars);
    skipped->didDisappear();
    rig.probe->release();
    EXPECT_TRUE(spinUntil([&] { return !skipped->requesting(); }));
    // The request is over before a chime could have been rendered, so wait a little for one that
    // should not come.
    spinFor(50);
    EXPECT_TRUE(skipped->celebrationID().isEmpty());
    EXPECT_FALSE(rig.effects().contains("success"));
    rig.wakes->advance(2000);
    EXPECT_EQ(skipped->step(), S::calendars);
}

TEST(OnboardingPermissions, DiskAccessOpensTheNotesFolderAndPolls)
{
    OnboardingRig rig;
    auto model = rig.model(S::fullDiskAccess);
    model->grant(Permission::fullDiskAccess);
    EXPECT_EQ(rig.opened.size(), 1);
    // Opening the folder brings no answer to wait for, so nothing counts as requesting; access is
    // noticed only by the poll's checks.
    EXPECT_EQ(model->requesting(), std::nullopt);
    const QDateTime started = rig.clock->now();
    EXPECT_EQ(model->diskAccessPollStartedAt(), started);

    rig.wakes->advance(10'000);
    // state() returns a reference, so this assignment changes what the next check reads.
    rig.probe->state(Permission::fullDiskAccess) = P::granted; // switched on at 10 s
    rig.wakes->advance(1'999);
    EXPECT_TRUE(model->isPollingDiskAccess());
    rig.wakes->advance(1);
    EXPECT_FALSE(model->isPollingDiskAccess()); // seen at 12 s
    EXPECT_FALSE(model->celebrationID().isEmpty());
    // Access found by the poll celebrates and then waits the same 1700 ms as a requested grant.
    rig.wakes->advance(1'700);
    EXPECT_EQ(model->step(), S::hotkeys);
}

TEST(OnboardingPermissions, DiskAccessWindowEnds)
{
    OnboardingRig rig;
    auto model = rig.model(S::fullDiskAccess);
    model->grant(Permission::fullDiskAccess);
    rig.wakes->advance(299'000);
    EXPECT_TRUE(model->isPollingDiskAccess());
    EXPECT_FALSE(model->diskAccessTimedOut());
    rig.wakes->advance(1'000); // the check at 300 s is the last
    EXPECT_FALSE(model->isPollingDiskAccess());
    EXPECT_TRUE(model->diskAccessTimedOut());
    // A wake is spent once it is cancelled or has no callback left. A live one here would mean
    // that checks go on after the window has closed.
    EXPECT_TRUE(rig.wakes->wakes.empty()
        || std::all_of(rig.wakes->wakes.begin(), rig.wakes->wakes.end(), [](const auto& w) { return w->cancelled || !w->callback; }));

    model->grant(Permission::fullDiskAccess); // opens the folder again, resets the flags
    EXPECT_EQ(rig.opened.size(), 2);
    EXPECT_FALSE(model->diskAccessTimedOut());
    EXPECT_TRUE(model->isPollingDiskAccess());
}

TEST(OnboardingPermissions, ComingBackWithoutAccess)
{
    OnboardingRig rig;
    auto model = rig.model(S::fullDiskAccess);
    model->applicationStateChanged(Qt::ApplicationActive); // no poll: nothing
    rig.wakes->advance(5'000);
    EXPECT_FALSE(model->returnedWithoutDiskAccess());

    model->startDiskAccessPolling();
    model->applicationStateChanged(Qt::ApplicationActive);
    rig.wakes->advance(3'000);
    model->applicationStateChanged(Qt::ApplicationInactive);
    model->applicationStateChanged(Qt::ApplicationActive); // restarts the wait
    // The wait is 4 s from the latest activation. Had the first one at 0 s still counted, it would
    // have ended 1 s into this advance, as 3 s had already passed.
    rig.wakes->advance(3'999);
    EXPECT_FALSE(model->returnedWithoutDiskAccess());
    rig.wakes->advance(1);
    EXPECT_TRUE(model->returnedWithoutDiskAccess());

    // Dismissal ends the poll at once and leaves its start set.
    model->didDisappear();
    rig.probe->state(Permission::fullDiskAccess) = P::granted;
    rig.wakes->advance(10'000);
    // True only because the start is still set. Access was granted for 10 s and the step has not
    // moved, which shows that no check ran.
    EXPECT_TRUE(model->isPollingDiskAccess());
    EXPECT_EQ(model->step(), S::fullDiskAccess);
}

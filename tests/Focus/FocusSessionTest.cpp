/*
 * Checks that a focus session announces a new task list only when its identifiers or their order
 * change, and that a later session on the same rig takes over the timer's running state but not
 * the tasks.
 */
#include "FeatureUI/Focus/FocusSession.h"
#include "Focus/FocusFakes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

TEST(FocusSessionTasks, EqualListsDoNotNotify)
{
    TimerRig rig;
    FocusSession session(rig.make());
    QSignalSpy changes(&session, &FocusSession::focusedTaskIDsChanged);
    session.setFocusedTaskIDs(
        { ReminderID { QStringLiteral("a"), QStringLiteral("x") }, ReminderID { QStringLiteral("b"), std::nullopt } });
    EXPECT_EQ(changes.count(), 1);
    // The same identifiers in the same order, other fields differing.
    session.setFocusedTaskIDs(
        { ReminderID { QStringLiteral("a"), std::nullopt }, ReminderID { QStringLiteral("b"), QStringLiteral("y") } });
    EXPECT_EQ(changes.count(), 1);
    // Same two identifiers in reverse: order is part of the comparison, so the count goes from 1
    // to 2.
    session.setFocusedTaskIDs({ ReminderID { QStringLiteral("b"), std::nullopt }, ReminderID { QStringLiteral("a"), std::nullopt } });
    EXPECT_EQ(changes.count(), 2);
}

TEST(FocusSessionTasks, RelaunchKeepsTheRunButNoTasks)
{
    TimerRig rig;
    {
        // The inner block ends this session before the second is built from the same rig.
        FocusSession first(rig.make());
        first.timer()->start();
        first.setFocusedTaskIDs({ ReminderID { QStringLiteral("a"), std::nullopt } });
    }
    FocusSession second(rig.make());
    EXPECT_EQ(second.timer()->phase(), FocusTimer::Phase::Running);
    EXPECT_TRUE(second.focusedTaskIDs().isEmpty());
}

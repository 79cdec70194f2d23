/*
 * Tests the notch's decision logic without timers or windows. send() takes an event, moves the
 * state and returns the effects the caller must carry out, so the tests compare both. The machine
 * does not measure time itself: a delay ends when the test sends DwellElapsed or ExitGraceElapsed.
 * One table covers each pair of state and event; the other tests cover sequences, changed metrics
 * and the equality the comparisons rest on.
 */
#include "NotchKit/NotchStateMachine.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace vantle;

namespace {

NotchMetrics machineMetrics(NotchDuration hover = 150ms, NotchDuration exit = 400ms)
{
    NotchMetrics m;
    m.hoverDelay = hover;
    m.exitDelay = exit;
    return m;
}

// One step: the starting state and event, then the expected state and the exact list of effects,
// where an empty list means nothing to do.
struct TransitionRow {
    NotchState before;
    NotchEvent event;
    NotchState after;
    QList<NotchEffect> effects;
};

} // namespace

// Eight events times two states. Even rows start collapsed and odd rows expanded, so a failure at
// row 13 is Escape while expanded. A new event needs two more rows.
TEST(NotchStateMachine, TransitionTableHasAllSixteenRows)
{
    const auto C = NotchState::Collapsed;
    const auto E = NotchState::Expanded;
    const auto dwell = NotchEffect::scheduleDwell(150ms);
    const auto grace = NotchEffect::scheduleExitGrace(400ms);
    const auto cancel = NotchEffect::cancelTimers();
    const QList<TransitionRow> rows {
        { C, NotchEvent::MouseEntered, C, { dwell } },
        { E, NotchEvent::MouseEntered, E, { cancel } },
        { C, NotchEvent::MouseExited, C, { cancel } },
        { E, NotchEvent::MouseExited, E, { grace } },
        { C, NotchEvent::DwellElapsed, E, {} },
        { E, NotchEvent::DwellElapsed, E, {} },
        { C, NotchEvent::ExitGraceElapsed, C, {} },
        { E, NotchEvent::ExitGraceElapsed, C, {} },
        { C, NotchEvent::Clicked, E, { cancel } },
        { E, NotchEvent::Clicked, E, {} },
        { C, NotchEvent::SwipedDown, E, { cancel } },
        { E, NotchEvent::SwipedDown, E, {} },
        { C, NotchEvent::Escape, C, {} },
        { E, NotchEvent::Escape, C, { cancel } },
        { C, NotchEvent::Toggle, E, { cancel } },
        { E, NotchEvent::Toggle, C, { cancel } },
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TransitionRow& row = rows[i];
        // A fresh machine per row keeps one transition from affecting the next.
        NotchStateMachine machine(machineMetrics(), row.before);
        // Must come before the state check, as send() is what performs the transition.
        EXPECT_EQ(machine.send(row.event), row.effects) << "row " << i;
        EXPECT_EQ(machine.state(), row.after) << "row " << i;
    }
}

TEST(NotchStateMachine, SequencesOfHoverClickAndToggle)
{
    // In and out within the dwell: a schedule, then a cancel, still collapsed.
    NotchStateMachine hover(machineMetrics());
    EXPECT_EQ(hover.send(NotchEvent::MouseEntered), QList { NotchEffect::scheduleDwell(150ms) });
    EXPECT_EQ(hover.send(NotchEvent::MouseExited), QList { NotchEffect::cancelTimers() });
    EXPECT_EQ(hover.state(), NotchState::Collapsed);

    // A click while a dwell is pending expands; the late dwell changes nothing.
    NotchStateMachine click(machineMetrics());
    click.send(NotchEvent::MouseEntered);
    EXPECT_EQ(click.send(NotchEvent::Clicked), QList { NotchEffect::cancelTimers() });
    // A timer that fires although its cancel was already issued does no harm: DwellElapsed in the
    // expanded state has no effect.
    EXPECT_TRUE(click.send(NotchEvent::DwellElapsed).isEmpty());
    EXPECT_EQ(click.state(), NotchState::Expanded);

    // Leave and come back within the exit delay: stays expanded.
    EXPECT_EQ(click.send(NotchEvent::MouseExited), QList { NotchEffect::scheduleExitGrace(400ms) });
    // Coming back issues a cancel, not a new dwell, because the machine is still expanded during
    // the grace.
    EXPECT_EQ(click.send(NotchEvent::MouseEntered), QList { NotchEffect::cancelTimers() });
    EXPECT_EQ(click.state(), NotchState::Expanded);

    // Escape on a collapsed machine leaves a pending dwell alone: it still expands.
    NotchStateMachine escape(machineMetrics());
    escape.send(NotchEvent::MouseEntered);
    // The empty list matters: a cancel here would stop the caller's dwell timer, and the hover
    // would no longer open the panel.
    EXPECT_TRUE(escape.send(NotchEvent::Escape).isEmpty());
    escape.send(NotchEvent::DwellElapsed);
    EXPECT_EQ(escape.state(), NotchState::Expanded);
}

TEST(NotchStateMachine, ScheduleReadsMetricsAtSendTime)
{
    NotchStateMachine machine(machineMetrics(150ms));
    EXPECT_EQ(machine.send(NotchEvent::MouseEntered), QList { NotchEffect::scheduleDwell(150ms) });
    machine.setMetrics(machineMetrics(300ms));
    // The machine is still collapsed, so a second enter schedules again, now with the new delay.
    // An effect returned earlier keeps its 150 ms.
    EXPECT_EQ(machine.send(NotchEvent::MouseEntered), QList { NotchEffect::scheduleDwell(300ms) });
}

TEST(NotchStateMachine, EffectEquality)
{
    // Kind and delay both count: the same 200 ms differs between the two kinds, and 1 ms separates
    // two dwells.
    EXPECT_NE(NotchEffect::scheduleDwell(200ms), NotchEffect::scheduleExitGrace(200ms));
    EXPECT_NE(NotchEffect::scheduleDwell(200ms), NotchEffect::scheduleDwell(201ms));
    EXPECT_EQ(NotchEffect::cancelTimers(), NotchEffect::cancelTimers());
}

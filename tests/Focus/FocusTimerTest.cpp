/*
 * Drives FocusTimer through a TimerRig with a fake clock, fake wakes and a fake notifier, so no
 * test waits for real time. Time moves when a test advances or sets the clock, and a run under way
 * ends when a test fires the wakes, whether or not the clock was moved first. After each step the
 * tests compare the timer's state with what it wrote to the defaults and what it asked of the
 * notifier. The restore tests go the other way round: they fill the defaults first and call make()
 * afterwards, because that is when the stored values are taken up.
 */
#include "FeatureUI/Focus/FocusTimer.h"
#include "Focus/FocusFakes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;
using Phase = FocusTimer::Phase;

namespace {

// The rig's clock has to begin at this moment: the tests expect a run started on a fresh rig to
// end at kStart plus 1500 s without setting the clock first.
const QDateTime kStart = utc(2026, 12, 16, 9, 0);

// A missing key and a stored empty text both come back as an empty string here.
QString storedState(const UserDefaults& defaults)
{
    return defaults.stringValue(QStringLiteral("focus.timer.state")).valueOr(QString());
}
// Stays empty when there is no number under the key, so a comparison with an expected number fails
// instead of matching a made-up zero.
std::optional<double> storedDouble(const UserDefaults& defaults, const char* key)
{
    return defaults.doubleValue(QString::fromLatin1(key)).value;
}

// Brings a fresh timer into `phase`: running since kStart for 1500 s, paused
// 100 s in, or finished by its wake.
void bringTo(TimerRig& rig, FocusTimer& timer, Phase phase)
{
    if (phase == Phase::Idle)
        return;
    timer.start();
    if (phase == Phase::Paused) {
        // The clock must move before the pause: 1500 s less the 100 s gone by leaves the 1400 s
        // that the paused rows of the table expect.
        rig.clock->advance(100'000);
        timer.pause();
    } else if (phase == Phase::Finished) {
        rig.wakes->fireAll();
    }
    // Drops the schedule and remove calls made on the way here, so that a test counts just the
    // calls of the operation it is about. The defaults keep what was written.
    rig.notifier->calls.clear();
}

} // namespace

// Crosses the four phases with the five operations, twenty rows in all, each on a rig of its own
// so that no row sees the writes of another.
TEST(FocusTimerTransitions, EveryStateAndOperation)
{
    enum class Op { SetMinutes45, Start, Pause, Resume, Reset };
    struct Case {
        Phase from;
        Op op;
        FocusTimerState expected; // with the clock 100 s after kStart for paused, else at kStart
        double duration;
        QString stored; // empty: nothing written
        QString notifierCall; // "schedule" / "remove" / empty
    };
    const QDateTime now = kStart;
    // A paused run resumed 100 s after kStart with 1400 s left ends at kStart + 1500 s. Setting 45
    // minutes while paused replaces the time left with the full 45 * 60 = 2700 s, while a running
    // timer ignores the new length. Pausing a run at kStart itself leaves all 1500 s, since no
    // time has passed.
    const std::vector<Case> cases {
        { Phase::Idle, Op::SetMinutes45, focusstate::Idle {}, 2700, "idle", "remove" },
        { Phase::Idle, Op::Start, focusstate::Running { now.addSecs(1500) }, 1500, "running", "schedule" },
        { Phase::Idle, Op::Pause, focusstate::Idle {}, 1500, {}, {} },
        { Phase::Idle, Op::Resume, focusstate::Idle {}, 1500, {}, {} },
        { Phase::Idle, Op::Reset, focusstate::Idle {}, 1500, "idle", "remove" },
        { Phase::Running, Op::SetMinutes45, focusstate::Running { now.addSecs(1500) }, 1500, {}, {} },
        { Phase::Running, Op::Start, focusstate::Running { now.addSecs(1500) }, 1500, {}, {} },
        { Phase::Running, Op::Pause, focusstate::Paused { 1500 }, 1500, "paused", "remove" },
        { Phase::Running, Op::Resume, focusstate::Running { now.addSecs(1500) }, 1500, {}, {} },
        { Phase::Running, Op::Reset, focusstate::Idle {}, 1500, "idle", "remove" },
        { Phase::Paused, Op::SetMinutes45, focusstate::Paused { 2700 }, 2700, "paused", "remove" },
        { Phase::Paused, Op::Start, focusstate::Paused { 1400 }, 1500, {}, {} },
        { Phase::Paused, Op::Pause, focusstate::Paused { 1400 }, 1500, {}, {} },
        { Phase::Paused, Op::Resume, focusstate::Running { now.addSecs(100 + 1400) }, 1500, "running", "schedule" },
        { Phase::Paused, Op::Reset, focusstate::Idle {}, 1500, "idle", "remove" },
        { Phase::Finished, Op::SetMinutes45, focusstate::Idle {}, 2700, "idle", "remove" },
        { Phase::Finished, Op::Start, focusstate::Running { now.addSecs(1500) }, 1500, "running", "schedule" },
        { Phase::Finished, Op::Pause, focusstate::Finished {}, 1500, {}, {} },
        { Phase::Finished, Op::Resume, focusstate::Finished {}, 1500, {}, {} },
        { Phase::Finished, Op::Reset, focusstate::Idle {}, 1500, "idle", "remove" },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Rows have no names, so the trace gives the index: rows go by phase in fives, and case
        // 13, for example, is Resume from Paused.
        SCOPED_TRACE(testing::Message() << "case " << i);
        TimerRig rig;
        auto timer = rig.make();
        bringTo(rig, *timer, c.from);
        // Finished runs restart from the moment of their start, to keep the table's times simple.
        if (c.from == Phase::Finished)
            rig.clock->set(kStart);
        // The spy and the copy of the stored state come after bringTo(), or the writes that set up
        // the phase would count against the operation.
        QSignalSpy writes(rig.defaults.get(), &UserDefaults::changed);
        const QString before = storedState(*rig.defaults);
        switch (c.op) {
        case Op::SetMinutes45:
            timer->setMinutes(45);
            break;
        case Op::Start:
            timer->start();
            break;
        case Op::Pause:
            timer->pause();
            break;
        case Op::Resume:
            timer->resume();
            break;
        case Op::Reset:
            timer->reset();
            break;
        }
        EXPECT_TRUE(timer->state() == c.expected);
        EXPECT_EQ(timer->duration(), c.duration);
        // An operation that does not apply in its phase must leave no trace: no change signal, the
        // same stored state and no call to the notifier.
        if (c.stored.isEmpty()) {
            EXPECT_EQ(writes.count(), 0);
            EXPECT_EQ(storedState(*rig.defaults), before);
            EXPECT_TRUE(rig.notifier->calls.empty());
        } else {
            EXPECT_EQ(storedState(*rig.defaults), c.stored);
            EXPECT_EQ(storedDouble(*rig.defaults, "focus.timer.duration"), c.duration);
            // Has to stop the test when it fails, because front() on an empty list is undefined.
            // Exactly one call is allowed, so a remove followed by a schedule would fail too.
            ASSERT_EQ(rig.notifier->calls.size(), 1u);
            // Compares the beginning only, since a schedule call carries the end time after the
            // word.
            EXPECT_TRUE(rig.notifier->calls.front().startsWith(c.notifierCall)) << rig.notifier->calls.front().toStdString();
        }
        // Looks at the end time just for runs that the operation itself began. The key holds
        // seconds since the epoch as a double, hence the milliseconds divided by 1000.
        if (const auto* running = std::get_if<focusstate::Running>(&c.expected); running && !c.stored.isEmpty()) {
            EXPECT_EQ(storedDouble(*rig.defaults, "focus.timer.endsAt"), double(running->endsAt.toMSecsSinceEpoch()) / 1000.0);
        }
    }
}

// Values outside the range are moved to the nearest limit, not refused: 3, 0 and -20 become 5
// minutes (300 s), and 500 becomes 180 minutes (10800 s).
TEST(FocusTimerTransitions, MinutesAreClampedToFiveThroughOneEighty)
{
    const std::vector<std::pair<int, double>> cases { { 3, 300 }, { 0, 300 }, { -20, 300 }, { 500, 10800 }, { 25, 1500 }, { 180, 10800 } };
    for (const auto& [minutes, seconds] : cases) {
        TimerRig rig;
        auto timer = rig.make();
        timer->setMinutes(minutes);
        EXPECT_EQ(timer->duration(), seconds) << minutes;
    }
}

TEST(FocusTimerFinish, WakeFinishesPersistsRemovesThenCallsHandler)
{
    TimerRig rig;
    auto timer = rig.make();
    std::vector<QString> order;
    // The handler notes what is already stored and what the notifier has already been told at the
    // moment it runs. Were it called before the state was written, the first entry would read
    // "finish running"; were the removal to come later, the "remove" entry would be missing.
    timer->onFinish = [&] {
        order.push_back(QStringLiteral("finish ") + storedState(*rig.defaults));
        order.insert(order.end(), rig.notifier->calls.begin(), rig.notifier->calls.end());
    };
    timer->start();
    ASSERT_EQ(rig.wakes->wakes.size(), 1u);
    EXPECT_EQ(rig.wakes->wakes.front()->delay, std::chrono::milliseconds(1'500'000));
    // Without this the schedule call made by start() would show up in the recorded order.
    rig.notifier->calls.clear();
    rig.clock->advance(1'500'000);
    rig.wakes->fireAll();
    EXPECT_EQ(timer->phase(), Phase::Finished);
    EXPECT_EQ(order, (std::vector<QString> { "finish finished", "remove" }));
}

TEST(FocusTimerFinish, StaleWakesOfEarlierRunsEndNothing)
{
    TimerRig rig;
    auto timer = rig.make();
    int finishes = 0;
    timer->onFinish = [&] { ++finishes; };
    timer->start();
    timer->reset();
    // The extra second gives the two runs different ends, kStart + 1500 s and kStart + 1501 s.
    rig.clock->advance(1000);
    timer->start();
    // Two wakes were requested by now, but reset() has put the first one out of use.
    EXPECT_EQ(rig.wakes->live(), 1);
    // The first run's wake fires too, as a cancelled sleep does; only the last run may end.
    rig.wakes->fireAll();
    EXPECT_EQ(finishes, 1);

    // A paused run ignores the wake of the run before the pause.
    timer->start();
    timer->pause();
    rig.wakes->fireAll();
    EXPECT_EQ(timer->phase(), Phase::Paused);
    EXPECT_EQ(finishes, 1);
}

TEST(FocusTimerFinish, ZeroRemainingResumedFinishesAtOnce)
{
    TimerRig rig;
    // The paused run with nothing left is written straight into the defaults, and make() restores
    // it from there.
    rig.defaults->setString(QStringLiteral("focus.timer.state"), QStringLiteral("paused"));
    rig.defaults->setDouble(QStringLiteral("focus.timer.remaining"), 0);
    auto timer = rig.make();
    bool finished = false;
    timer->onFinish = [&] { finished = true; };
    timer->resume();
    // resume() asks for one wake with a delay of 0 ms, which the test then fires before it looks
    // at the flag.
    ASSERT_EQ(rig.wakes->wakes.size(), 1u);
    EXPECT_EQ(rig.wakes->wakes.back()->delay.count(), 0);
    rig.wakes->fireAll();
    EXPECT_TRUE(finished);
}

TEST(FocusTimerFinish, SuspendLongerThanTheRunEndsItOnWake)
{
    // The wake runs on a clock that counts suspend: when it fires after a
    // resume, the wall clock is past the end, and the run still finishes once.
    TimerRig rig;
    auto timer = rig.make();
    int finishes = 0;
    timer->onFinish = [&] { ++finishes; };
    timer->start();
    // Three hours are 10800 s, so the run is 9300 s past its end. The remaining time stops at 0
    // and does not go negative.
    rig.clock->advance(3 * 3600 * 1000);
    EXPECT_EQ(timer->remainingNow(), 0);
    rig.wakes->fireAll();
    // Firing again finds the run already finished and must not call the handler a second time.
    rig.wakes->fireAll();
    EXPECT_EQ(finishes, 1);
}

TEST(FocusTimerValues, RemainingAndTickAnchor)
{
    TimerRig rig;
    auto timer = rig.make();
    // With no run, the remaining time is the whole duration, and the anchor is a fixed date.
    EXPECT_EQ(timer->remaining(kStart), 1500);
    EXPECT_EQ(timer->tickAnchor(), utc(2001, 1, 1));
    timer->start();
    const QDateTime end = kStart.addSecs(1500);
    EXPECT_EQ(timer->remaining(end.addSecs(10)), 0);
    // With the clock an hour before the start the plain difference is 5100 s; the result is held
    // at the run's 1500 s. Fractions are kept, so 250 ms into the run gives 1499.75.
    EXPECT_EQ(timer->remaining(kStart.addSecs(-3600)), 1500);
    EXPECT_EQ(timer->remaining(kStart.addMSecs(250)), 1499.75);
    // The anchor lies one second more than the duration before the end, which for this run is
    // kStart less 1 s.
    EXPECT_EQ(timer->tickAnchor(), end.addSecs(-1501));

    // Pausing 20.4 s before the end keeps that fraction, and from then on the remaining time no
    // longer depends on the moment passed in.
    rig.clock->set(end.addMSecs(-20'400));
    timer->pause();
    EXPECT_TRUE(timer->state() == FocusTimerState { focusstate::Paused { 20.4 } });
    EXPECT_EQ(timer->remaining(kStart), 20.4);

    // A run of 1499.5 s rounds up to whole seconds for its anchor.
    TimerRig fractional;
    fractional.defaults->setDouble(QStringLiteral("focus.timer.duration"), 1499.5);
    auto shortRun = fractional.make();
    shortRun->start();
    // 1499.5 goes up to 1500, and the extra second makes 1501, the same distance as for a full
    // 1500 s run.
    EXPECT_EQ(shortRun->tickAnchor(), shortRun->endsAt().addSecs(-1501));
}

TEST(FocusTimerRestore, StoredStatesAndDamagedValues)
{
    struct Case {
        const char* name;
        nlohmann::json stored; // an object of keys
        FocusTimerState expected;
        double duration;
        // Compared for the rows that do not end up running.
        bool writes; // whether restoring writes the defaults
    };
    const QDateTime now = kStart;
    const double nowSeconds = double(now.toMSecsSinceEpoch()) / 1000.0;
    // A run whose end is past, absent or out of range becomes Finished, and that is written back.
    // Unusable paused times count as 0, and unusable durations fall back to 1500, all without a
    // write. A duration of 20000.5 is kept although setMinutes() stops at 10800, so that limit
    // does not apply to stored values.
    const std::vector<Case> cases {
        { "running ahead", { { "focus.timer.state", "running" }, { "focus.timer.endsAt", nowSeconds + 600 } },
            focusstate::Running { now.addSecs(600) }, 1500, false },
        { "running past", { { "focus.timer.state", "running" }, { "focus.timer.endsAt", nowSeconds - 1 } }, focusstate::Finished {}, 1500,
            true },
        { "running without end", { { "focus.timer.state", "running" } }, focusstate::Finished {}, 1500, true },
        { "running past 9999", { { "focus.timer.state", "running" }, { "focus.timer.endsAt", 1e300 } }, focusstate::Finished {}, 1500,
            true },
        { "paused", { { "focus.timer.state", "paused" }, { "focus.timer.remaining", 90 } }, focusstate::Paused { 90 }, 1500, false },
        { "paused negative", { { "focus.timer.state", "paused" }, { "focus.timer.remaining", -5 } }, focusstate::Paused { 0 }, 1500,
            false },
        { "paused without remaining", { { "focus.timer.state", "paused" } }, focusstate::Paused { 0 }, 1500, false },
        { "paused huge", { { "focus.timer.state", "paused" }, { "focus.timer.remaining", 1e300 } }, focusstate::Paused { 0 }, 1500, false },
        { "finished", { { "focus.timer.state", "finished" } }, focusstate::Finished {}, 1500, false },
        { "unknown text", { { "focus.timer.state", "sleeping" }, { "focus.timer.duration", 600 } }, focusstate::Idle {}, 600, false },
        { "no state", nlohmann::json::object(), focusstate::Idle {}, 1500, false },
        { "zero duration", { { "focus.timer.duration", 0 } }, focusstate::Idle {}, 1500, false },
        { "negative duration", { { "focus.timer.duration", -60 } }, focusstate::Idle {}, 1500, false },
        { "text duration", { { "focus.timer.duration", "600" } }, focusstate::Idle {}, 1500, false },
        { "huge duration", { { "focus.timer.duration", 1e300 } }, focusstate::Idle {}, 1500, false },
        { "odd duration kept", { { "focus.timer.duration", 20000.5 } }, focusstate::Idle {}, 20000.5, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimerRig rig;
        // The raw JSON values go in unchanged, which is how a text such as "600" gets under a key
        // that should hold a number.
        for (auto it = c.stored.begin(); it != c.stored.end(); ++it)
            rig.defaults->setValue(QString::fromStdString(it.key()), it.value());
        // Created after the defaults are filled and before make(), so it counts the writes of the
        // restore alone.
        QSignalSpy writes(rig.defaults.get(), &UserDefaults::changed);
        auto timer = rig.make();
        EXPECT_TRUE(timer->state() == c.expected);
        EXPECT_EQ(timer->duration(), c.duration);
        if (std::holds_alternative<focusstate::Running>(c.expected)) {
            // Re-entered: persisted as it was, a fresh request and a finish task.
            EXPECT_EQ(
                rig.notifier->calls, (std::vector<QString> { QStringLiteral("schedule ") + now.addSecs(600).toString(Qt::ISODateWithMs) }));
            EXPECT_EQ(rig.wakes->live(), 1);
        } else {
            EXPECT_EQ(writes.count() > 0, c.writes);
            // A run found to be over at restore is recorded as finished, but the notifier is not
            // called and no wake is requested.
            EXPECT_TRUE(rig.notifier->calls.empty());
            EXPECT_EQ(rig.wakes->live(), 0);
        }
        if (c.writes) {
            EXPECT_EQ(storedState(*rig.defaults), "finished");
        }
    }
}

// The check is static and reads the defaults, not a timer. It holds while the stored run is under
// way with exactly the given end: one second off fails, and so does the right end once the run is
// paused.
TEST(FocusTimerRestore, StoredRunCheckMatchesOnlyThatRun)
{
    TimerRig rig;
    auto timer = rig.make();
    timer->start();
    const QDateTime end = timer->endsAt();
    EXPECT_TRUE(FocusTimer::storedRunEndsAt(*rig.defaults, end));
    EXPECT_FALSE(FocusTimer::storedRunEndsAt(*rig.defaults, end.addSecs(1)));
    timer->pause();
    EXPECT_FALSE(FocusTimer::storedRunEndsAt(*rig.defaults, end));
}

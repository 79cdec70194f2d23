/*
 * Checks how the end of a focus run is announced once the program has quit, against fake systemd
 * and notification services on a private bus. The notice acts as the timer's notifier: changes to
 * the run send a stop for the unit, and handOver() turns a pending end into a transient systemd
 * timer. deliver() is the other half, which compares the end it is given with the stored run
 * before it notifies.
 */
#include "FeatureUI/Focus/FocusFinishNotice.h"
#include "Focus/FocusFakes.h"
#include "Focus/PrivateBus.h"
#include "Platform/Notifications/UserTimerUnit.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// The bus comes first because the fake services and the notice connect to it while they are being
// built.
struct NoticeRig {
    PrivateBus bus;
    // One reply serves both calls, since StopUnit and StartTransientUnit each return a job path.
    FakeBusService systemd { bus.address(), QStringLiteral("org.freedesktop.systemd1"), QStringLiteral("/org/freedesktop/systemd1"),
        [](const QString&) { return QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/1"))); } };
    // Notify answers with an unsigned id, so the reply has to be a uint and not an int.
    FakeBusService notifications { bus.address(), QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"), [](const QString&) { return QVariant::fromValue(uint(7)); } };
    TimerRig timerRig;
    std::shared_ptr<FocusFinishNotice> notice
        = std::make_shared<FocusFinishNotice>(bus.client(), QStringLiteral("/usr/bin/vantle"), timerRig.clock);

    // Uses the notice where TimerRig::make() would use the recorder, but keeps the rig's
    // preferences, which deliver() reads later.
    std::unique_ptr<FocusTimer> makeTimer() const
    {
        return std::make_unique<FocusTimer>(*timerRig.defaults, timerRig.clock, timerRig.wakes, notice);
    }

    // Waits until the manager has seen `count` calls (stops are sent without waiting).
    bool managerSaw(std::size_t count) const
    {
        return spinUntil([&] { return systemd.calls().size() >= count; }, 5000);
    }
};

QString unitName(const FakeBusService::Call& call)
{
    // Both unit calls carry the name as their first argument. A call without arguments gives an
    // empty string.
    return call.arguments.value(0).toString();
}

} // namespace

TEST(FocusFinishNoticeBus, RunAtQuitBecomesATimerAndEveryChangeStopsIt)
{
    NoticeRig rig;
    ASSERT_TRUE(rig.bus.ok());
    ASSERT_TRUE(rig.systemd.registered());
    auto timer = rig.makeTimer();

    timer->start();
    // Starting a run already sends one stop, before anything has been handed over.
    ASSERT_TRUE(rig.managerSaw(1));
    EXPECT_EQ(rig.systemd.members(), (std::vector<QString> { "StopUnit" }));
    EXPECT_EQ(unitName(rig.systemd.calls().front()), "vantle-focus-finished.timer");

    rig.notice->handOver();
    auto calls = rig.systemd.calls();
    // One call came from start() and two from handOver(). They are read without waiting, so
    // handOver() must have reached the manager by the time it returns.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].member, "StartTransientUnit");
    EXPECT_EQ(unitName(calls[2]), "vantle-focus-finished.timer");
    // The service runs our program with the run's end, so it can tell that run from any other.
    const QString signature = calls[2].arguments.value(3).value<QDBusArgument>().currentSignature();
    // Argument 3 lists the auxiliary units created together with the timer, and argument 2 holds
    // the timer's own properties.
    EXPECT_EQ(signature, "a(sa(sv))");
    EXPECT_EQ(calls[2].arguments.value(2).value<QDBusArgument>().currentSignature(), "a(sv)");

    // The order matters, as a step builds on the state the previous one left: the run is paused,
    // resumed, reset, started anew and then finished by its wakes.
    for (const auto& change : std::vector<std::function<void()>> { [&] { timer->pause(); }, [&] { timer->resume(); },
             [&] { timer->reset(); }, [&] { timer->start(); }, [&] { rig.timerRig.wakes->fireAll(); } }) {
        // Counted before the change, because the stop may arrive some time after the change
        // returns.
        const std::size_t before = rig.systemd.calls().size();
        change();
        ASSERT_TRUE(rig.managerSaw(before + 1));
        EXPECT_EQ(rig.systemd.calls().back().member, "StopUnit");
    }
    // Finished: nothing is left to announce at quit.
    EXPECT_FALSE(rig.notice->pending());
    const std::size_t before = rig.systemd.calls().size();
    rig.notice->handOver();
    EXPECT_EQ(rig.systemd.calls().size(), before);
}

TEST(FocusFinishNoticeBus, CommandAnnouncesOnlyTheStoredRun)
{
    NoticeRig rig;
    ASSERT_TRUE(rig.bus.ok());
    ASSERT_TRUE(rig.notifications.registered());
    auto timer = rig.makeTimer();
    timer->start();
    const QString end = QString::number(timer->endsAt().toMSecsSinceEpoch());

    // An end 5 s later than the stored one belongs to another run. That is no error, so the result
    // is 0, but nothing is shown.
    EXPECT_EQ(
        FocusFinishNotice::deliver(*rig.timerRig.defaults, rig.bus.client(), QString::number(timer->endsAt().toMSecsSinceEpoch() + 5000)),
        0);
    EXPECT_TRUE(rig.notifications.calls().empty());

    EXPECT_EQ(FocusFinishNotice::deliver(*rig.timerRig.defaults, rig.bus.client(), end), 0);
    const auto calls = rig.notifications.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].member, "Notify");
    const QList<QVariant>& args = calls[0].arguments;
    // The arguments of Notify are name, replaced id, icon, summary, body, actions, hints and
    // timeout, hence the indexes 0, 3, 4 and 6 below.
    ASSERT_EQ(args.size(), 8);
    EXPECT_EQ(args[0].toString(), "Vantle");
    EXPECT_EQ(args[3].toString(), "Focus timer finished");
    EXPECT_EQ(args[4].toString(), "");
    // The nested map arrives still marshalled as a QDBusArgument, so a plain toMap() would not
    // unpack it.
    const QVariantMap hints = qdbus_cast<QVariantMap>(args[6]);
    EXPECT_EQ(hints.value(QStringLiteral("desktop-entry")).toString(), "com.vantle.app");

    // Reset (or paused, or replaced) before the end: silent.
    timer->reset();
    EXPECT_EQ(FocusFinishNotice::deliver(*rig.timerRig.defaults, rig.bus.client(), end), 0);
    EXPECT_EQ(rig.notifications.calls().size(), 1u);
    // Text that is not a number is a usage error and gives 2, unlike an end that merely does not
    // match.
    EXPECT_EQ(FocusFinishNotice::deliver(*rig.timerRig.defaults, rig.bus.client(), QStringLiteral("soon")), 2);
}

// No service takes systemd's name on this bus, so the handover cannot succeed. It must still
// return, and the end stays pending.
TEST(FocusFinishNoticeBus, NoManagerMeansNothingAfterQuit)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    TimerRig timerRig;
    auto notice = std::make_shared<FocusFinishNotice>(bus.client(), QStringLiteral("/usr/bin/vantle"), timerRig.clock);
    FocusTimer timer(*timerRig.defaults, timerRig.clock, timerRig.wakes, notice);
    timer.start();
    notice->handOver(); // logs one line and returns
    EXPECT_TRUE(notice->pending());
}

TEST(FocusFinishNoticeValues, CalendarSpecRoundsUpToWholeSeconds)
{
    EXPECT_EQ(UserTimerUnit::calendarSpec(utc(2026, 12, 16, 9, 25, 0)), "2026-12-16 09:25:00 UTC");
    // One millisecond past 09:25:59 becomes 09:26:00. Rounding down would let the unit fire before
    // the run has ended.
    EXPECT_EQ(UserTimerUnit::calendarSpec(utc(2026, 12, 16, 9, 25, 59, 1)), "2026-12-16 09:26:00 UTC");
}

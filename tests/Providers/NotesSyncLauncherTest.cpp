/*
 * Tests when NotesSyncLauncher starts a hidden notes app, how long it keeps it, and when it must
 * leave the app alone. Time is simulated: request() passes in a trigger, the launcher puts timers
 * on FakeTimeline, and advance() runs them in due order. FakeControl plays the app and records
 * launches and quits, while FakeProgress supplies the last store write and the number of pending
 * uploads that decide whether a run has settled. The last two tests do without the fakes and check
 * the stored preference and the progress source on real files.
 */
#include "Providers/NotesSyncLauncher.h"
#include "Providers/LiveNotesSyncProgressSource.h"

#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

using namespace vantle;
using namespace std::chrono_literals;

namespace {

// Continuous and wall clocks that move only when told, with timers that run
// in due order as time is advanced.
class FakeTimeline final : public NotesSyncTimeline
{
public:
    // Handle for one scheduled action. Destroying it cancels the action, and it refers to the
    // timeline, so it must not outlive it.
    class FakeTimer final : public Timer
    {
    public:
        FakeTimer(FakeTimeline& timeline, quint64 id)
            : m_timeline(timeline)
            , m_id(id)
        { }
        // Erasing by number does nothing if the entry is already gone.
        ~FakeTimer() override { m_timeline.m_actions.erase(m_id); }

    private:
        FakeTimeline& m_timeline;
        quint64 m_id;
    };

    Instant now() const override { return m_now; }
    QDateTime wallNow() const override
    {
        // Both clocks move together. The steady one starts at 1000 s, so the first wall time a
        // test sees is 09:16:40, not 09:00.
        return m_wallOrigin.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(m_now).count());
    }
    // Nothing runs here, even for an instant already past; actions run only inside advance(). The
    // caller must keep the returned timer, since dropping it cancels the action.
    std::unique_ptr<Timer> schedule(Instant at, std::function<void()> action) override
    {
        const auto id = ++m_nextID;
        m_actions.emplace(id, std::pair { at, std::move(action) });
        return std::make_unique<FakeTimer>(*this, id);
    }

    // Moves time forward, running every action that comes due (in due order,
    // including those that the actions themselves schedule).
    void advance(std::chrono::milliseconds by)
    {
        const auto target = m_now + by;
        for (;;) {
            // Delivers queued events first, so that work resumed by the previous action can
            // schedule its timers before the next one is chosen.
            QCoreApplication::processEvents();
            auto next = m_actions.end();
            // Picks the earliest action due by the target. The comparison is strict and the map is
            // ordered by number, so of two actions due at the same instant the one scheduled first
            // runs first.
            for (auto it = m_actions.begin(); it != m_actions.end(); ++it)
                if (it->second.first <= target && (next == m_actions.end() || it->second.first < next->second.first))
                    next = it;
            if (next == m_actions.end())
                break;
            // An action scheduled for a past instant runs at the current time; the clock never
            // goes back.
            m_now = std::max(m_now, next->second.first);
            // Moved out before the call because the action may destroy its own timer, which erases
            // this entry. The local copy keeps the callable alive while it runs, and the iterator
            // is not used afterwards.
            auto action = std::move(next->second.second);
            next->second.second = [] {};
            action();
        }
        // The last action may have been due before the target, or there may have been none, so the
        // remaining time is added here.
        m_now = target;
        QCoreApplication::processEvents();
    }

    QDateTime m_wallOrigin = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);

private:
    Instant m_now = 1000s;
    quint64 m_nextID = 0;
    std::map<quint64, std::pair<Instant, std::function<void()>>> m_actions;
};

// A notes app that is either closed or running with a pid, answering at once.
class FakeControl final : public NotesAppControlling
{
public:
    QCoro::Task<std::optional<NotesRunningInfo>> runningNotes() override { co_return running; }
    QCoro::Task<std::optional<qint32>> launchHidden() override
    {
        // Recorded before the outcome is known, so the list counts attempts, including failed
        // ones.
        launches.append(timeline->now());
        if (failLaunch)
            co_return std::nullopt;
        // Numbers go up from 500: the first copy launched is 501 and the second 502, which the
        // tests use to tell them apart.
        const qint32 pid = ++lastPID;
        running = NotesRunningInfo { pid, false, true };
        co_return pid;
    }
    QCoro::Task<bool> terminate(qint32 pid) override
    {
        // Every request is recorded, but the app disappears only if the pid is the one running.
        terminated.append(pid);
        if (running && running->pid == pid)
            running.reset();
        co_return true;
    }
    void terminateIfInBackground(qint32 pid) override
    {
        // Only an app that is hidden and not active is recorded, and it stays running, so a test
        // can ask again after changing its state.
        if (running && running->pid == pid && !running->isActive && running->isHidden)
            exitTerminated.append(pid);
    }

    // The fixture must set this before the first launch, which reads the time through it.
    FakeTimeline* timeline = nullptr;
    std::optional<NotesRunningInfo> running;
    bool failLaunch = false;
    qint32 lastPID = 500;
    QList<NotesSyncTimeline::Instant> launches;
    QList<qint32> terminated;
    QList<qint32> exitTerminated;
};

class FakeProgress final : public NotesSyncProgressSource
{
public:
    std::optional<QDateTime> lastStoreWrite() override { return lastWrite; }
    std::optional<qint64> pendingUploadCount(const QDateTime& since) override
    {
        cutoffs.append(since);
        return pending;
    }

    std::optional<QDateTime> lastWrite;
    // Zero means everything is uploaded, so by default a run may end as soon as its other
    // conditions hold. No value stands for a store that cannot be read.
    std::optional<qint64> pending = 0;
    QList<QDateTime> cutoffs;
};

class NotesSyncLauncherTest : public ::testing::Test
{
protected:
    NotesSyncLauncherTest()
    {
        control->timeline = timeline.get();
        // The switch is passed as a function that reads the member at each call, so a test can
        // flip it after construction.
        launcher = std::make_unique<NotesSyncLauncher>(
            control, progress, [this] { return enabled; }, timeline);
    }

    void request(NotesSyncLauncher::Trigger trigger)
    {
        launcher->requestSync(trigger);
        // Lets work that the request queued finish, so a test can look at the launch on the next
        // line.
        QCoreApplication::processEvents();
    }

    std::shared_ptr<FakeTimeline> timeline = std::make_shared<FakeTimeline>();
    std::shared_ptr<FakeControl> control = std::make_shared<FakeControl>();
    std::shared_ptr<FakeProgress> progress = std::make_shared<FakeProgress>();
    bool enabled = true;
    // Declared last and so destroyed first, while the fakes and the flag it reads still exist.
    std::unique_ptr<NotesSyncLauncher> launcher;
};

using Trigger = NotesSyncLauncher::Trigger;

} // namespace

TEST_F(NotesSyncLauncherTest, ABurstOfWritesLaunchesOnce20SecondsAfterTheLastWithTheCutoffBeforeTheFirst)
{
    const auto firstWrite = timeline->now();
    const auto firstWall = timeline->wallNow();
    request(Trigger::write);
    timeline->advance(10s);
    request(Trigger::write);
    timeline->advance(19s);
    EXPECT_TRUE(control->launches.isEmpty());
    timeline->advance(1s);
    ASSERT_EQ(control->launches.size(), 1);
    // The second write at 10 s restarts the 20 s wait, so the launch comes at 30 s. The cutoff
    // stays tied to the first write, less 5 s, so that the whole burst is covered.
    EXPECT_EQ(control->launches[0], firstWrite + 30s);
    EXPECT_EQ(launcher->ownedPID(), 501);
    EXPECT_EQ(launcher->pendingCutoffDate(), firstWall.addSecs(-5));
    EXPECT_FALSE(launcher->schedule().pendingWrites);
    EXPECT_EQ(launcher->ownedHardDeadline(), timeline->now() + 45s);
}

TEST_F(NotesSyncLauncherTest, TheUsersOwnNotesIsLeftAloneAndNothingIsRecorded)
{
    control->running = NotesRunningInfo { 42, true, false };
    request(Trigger::write);
    request(Trigger::browse);
    timeline->advance(60s);
    EXPECT_TRUE(control->launches.isEmpty());
    // The schedule equals a fresh one: the write is not kept for later, since the app already
    // running is not the launcher's.
    EXPECT_EQ(launcher->schedule(), NotesSyncSchedule {});
    launcher->terminateOwnedNotesNow();
    EXPECT_TRUE(control->exitTerminated.isEmpty());
}

TEST_F(NotesSyncLauncherTest, BrowseLaunchesAtMostEvery120Seconds)
{
    request(Trigger::browse);
    ASSERT_EQ(control->launches.size(), 1);
    EXPECT_EQ(launcher->pendingCutoffDate(), timeline->wallNow().addSecs(-60));
    timeline->advance(10s); // settled (nothing pending, 8 s run) and quit
    EXPECT_EQ(control->terminated, QList<qint32> { 501 });
    EXPECT_FALSE(launcher->ownedPID());

    timeline->advance(109s); // 119 s after the launch
    request(Trigger::browse);
    EXPECT_EQ(control->launches.size(), 1);
    // Exactly 120 s after the launch is enough. The interval counts from the launch, not from the
    // quit about 110 s earlier.
    timeline->advance(1s);
    request(Trigger::browse);
    EXPECT_EQ(control->launches.size(), 2);
}

TEST_F(NotesSyncLauncherTest, FlushLaunchesOnlyWithPendingWrites)
{
    request(Trigger::flush);
    EXPECT_TRUE(control->launches.isEmpty());
    request(Trigger::write);
    timeline->advance(4s);
    request(Trigger::flush);
    ASSERT_EQ(control->launches.size(), 1);
    // The write was 4 s ago and the margin is 5 s, which gives 9 s.
    EXPECT_EQ(launcher->pendingCutoffDate(), timeline->wallNow().addSecs(-9));
    timeline->advance(30s); // the cancelled debounce does not launch again
    EXPECT_EQ(control->launches.size(), 1);
}

TEST_F(NotesSyncLauncherTest, AWriteWhileOwnedExtendsTheDeadlineAndRelaunchesAtTheEnd)
{
    progress->pending = 3; // never drained: only the deadline ends the run
    request(Trigger::browse);
    timeline->advance(30s);
    request(Trigger::write);
    EXPECT_TRUE(launcher->schedule().writeHappenedAfterLaunch);
    // The write at 30 s moves the deadline from 45 s to 75 s after the launch.
    EXPECT_EQ(launcher->ownedHardDeadline(), timeline->now() + 45s);
    timeline->advance(44s);
    EXPECT_TRUE(control->terminated.isEmpty());
    timeline->advance(1s);
    EXPECT_EQ(control->terminated, QList<qint32> { 501 });
    // The second launch follows the quit at once, 75 s after the first, so the 120 s browse limit
    // does not hold it back.
    ASSERT_EQ(control->launches.size(), 2);
    EXPECT_EQ(launcher->ownedPID(), 502);
    EXPECT_FALSE(launcher->schedule().writeHappenedAfterLaunch);
    // The cutoff is 15 s after the first launch, early enough to include the write at 30 s.
    EXPECT_EQ(launcher->pendingCutoffDate(), timeline->wallNow().addSecs(-60));
    // The relaunched copy, with nothing more written, is quit at its own deadline.
    timeline->advance(45s);
    EXPECT_EQ(control->terminated, (QList<qint32> { 501, 502 }));
    EXPECT_FALSE(launcher->ownedPID());
}

TEST_F(NotesSyncLauncherTest, AnUnreadableStoreRunsUntilTheHardDeadline)
{
    // An unknown count must not pass for zero, or the run would settle early and possibly cut off
    // an upload.
    progress->pending = std::nullopt;
    request(Trigger::browse);
    timeline->advance(44s);
    EXPECT_TRUE(control->terminated.isEmpty());
    timeline->advance(1s);
    EXPECT_EQ(control->terminated, QList<qint32> { 501 });
}

TEST_F(NotesSyncLauncherTest, SettlingWaitsForTheMinimumRunAndAQuietStore)
{
    request(Trigger::browse);
    progress->lastWrite = timeline->wallNow().addSecs(8); // a write 8 s after launch
    timeline->advance(9s);
    EXPECT_TRUE(control->terminated.isEmpty());
    timeline->advance(1s); // only 2 s quiet
    EXPECT_TRUE(control->terminated.isEmpty());
    // Now 11 s into the run and 3 s after the write: the minimum run was already over, and the
    // quiet time is now long enough as well.
    timeline->advance(1s);
    EXPECT_EQ(control->terminated, QList<qint32> { 501 });
}

TEST_F(NotesSyncLauncherTest, TheUserTakingTheAppOverIsNeverQuit)
{
    request(Trigger::browse);
    control->running->isActive = true;
    timeline->advance(1s);
    EXPECT_FALSE(launcher->ownedPID());
    // Well past the 45 s deadline, which must no longer apply once the app is let go.
    timeline->advance(60s);
    EXPECT_TRUE(control->terminated.isEmpty());

    // The activation notice lets go at once.
    control->running.reset();
    // Long enough for the browse interval to pass, so the next request may launch again.
    timeline->advance(200s);
    request(Trigger::browse);
    ASSERT_EQ(launcher->ownedPID(), 502);
    launcher->noticeApplicationActivated(999);
    EXPECT_EQ(launcher->ownedPID(), 502);
    launcher->noticeApplicationActivated(502);
    EXPECT_FALSE(launcher->ownedPID());
    timeline->advance(60s);
    EXPECT_TRUE(control->terminated.isEmpty());
}

TEST_F(NotesSyncLauncherTest, QuitAtExitOnlyWhileHiddenInTheBackground)
{
    request(Trigger::browse);
    launcher->terminateOwnedNotesNow();
    EXPECT_EQ(control->exitTerminated, QList<qint32> { 501 });
    EXPECT_EQ(launcher->ownedPID(), 501); // the state does not change
    // Visible but still not active: that alone is enough to spare the app, so the list keeps its
    // single entry.
    control->running->isHidden = false;
    launcher->terminateOwnedNotesNow();
    EXPECT_EQ(control->exitTerminated, QList<qint32> { 501 });
}

TEST_F(NotesSyncLauncherTest, SwitchedOffOrFailedLaunchOwnsNothing)
{
    enabled = false;
    request(Trigger::write);
    request(Trigger::browse);
    EXPECT_TRUE(control->launches.isEmpty());
    // A write made while switched off is not remembered, so switching on later does not launch for
    // it.
    EXPECT_FALSE(launcher->schedule().pendingWrites);

    enabled = true;
    control->failLaunch = true;
    request(Trigger::write);
    request(Trigger::flush);
    EXPECT_EQ(control->launches.size(), 1);
    EXPECT_FALSE(launcher->ownedPID());
    EXPECT_FALSE(launcher->schedule().pendingWrites); // consumed by the failed launch
}

TEST_F(NotesSyncLauncherTest, PrepareForScriptsLaunchesAtOnceAndWaitsForTheApp)
{
    bool done = false;
    // The coroutine uses the lambda's captures, so the lambda must stay alive until its tasks are
    // done. QCoro tasks start at once, without waiting for the event loop.
    auto run = [&]() -> QCoro::Task<void> {
        co_await launcher->prepareForAppleScript();
        done = true;
    };
    auto task = run();
    EXPECT_TRUE(done); // the fake app is there as soon as it is launched
    EXPECT_EQ(control->launches.size(), 1);
    EXPECT_EQ(launcher->ownedPID(), 501);

    // A launch that never shows an app gives up after 50 checks, 100 ms apart.
    control->running.reset();
    // Without this notice the launcher would still count 501 as its own.
    launcher->noticeApplicationTerminated(501);
    control->failLaunch = true;
    done = false;
    auto second = run();
    // 49 of the 50 waits of 100 ms have passed; the next step completes 5 s, and the wait then
    // ends without an error.
    timeline->advance(4900ms);
    EXPECT_FALSE(done);
    timeline->advance(100ms);
    EXPECT_TRUE(done);
}

TEST(NotesSyncLauncher, BackgroundSyncIsOnUnlessSwitchedOff)
{
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path("defaults.json"));
    // A missing key counts as on; only a stored false turns it off.
    EXPECT_TRUE(NotesSyncLauncher::enabledIn(defaults));
    defaults.setBool(NotesSyncLauncher::enabledDefaultsKey, false);
    EXPECT_FALSE(NotesSyncLauncher::enabledIn(defaults));
}

TEST(LiveNotesSyncProgressSource, LogDateWinsAndAnUnreadableStoreHasNoCount)
{
    test::TemporaryXdg xdg;
    const QString store = xdg.path("Other.sqlite");
    LiveNotesSyncProgressSource source(store);
    const QDateTime storeDate(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
    EXPECT_FALSE(source.lastStoreWrite());
    EXPECT_FALSE(source.pendingUploadCount(storeDate.addDays(1)));

    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database");
    file.close();
    // Opened again because writing the content would move the time. ReadWrite keeps the content,
    // where WriteOnly would empty the file.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(storeDate, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(source.lastStoreWrite(), storeDate);

    // The log has a fixed name in the store's folder; it is not derived from the store's own name,
    // "Other.sqlite".
    QFile log(xdg.path("NoteStore.sqlite-wal"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    const QDateTime logDate = storeDate.addDays(-1); // older than the store, still wins
    ASSERT_TRUE(log.setFileTime(logDate, QFileDevice::FileModificationTime));
    log.close();
    EXPECT_EQ(source.lastStoreWrite(), logDate);
    EXPECT_FALSE(source.pendingUploadCount(storeDate.addDays(1)));
}

/*
 * Keeps a hidden copy of the notes app running just long enough to upload local changes, then
 * quits it. A trigger is queued to handle(), where decide() weighs it against the running app and
 * the owned process and picks a launch, a debounce, a later deadline or nothing. A launch leads to
 * own(), which records the process and starts one-second polls, and performFinish() ends the run.
 * Every coroutine here can outlive the object while it waits, so members are touched after a wait
 * only once the guard has been checked.
 */
#include "Providers/NotesSyncLauncher.h"

#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"

#include <QPointer>

#include <coroutine>

namespace vantle {

using namespace std::chrono_literals;

namespace {

constexpr auto writeDebounce = 20s;
// Counted from the launch decision, and pushed back by each write or browse that arrives while the
// owned app runs.
constexpr auto hardDeadline = 45s;
constexpr auto browseInterval = 120s;
constexpr auto cutoffMargin = 5s;
constexpr auto defaultCutoffOffset = 60s;
constexpr auto pollPeriod = 1s;
constexpr qint64 minimumRunMs = 8000;
constexpr qint64 storeQuietMs = 3000;
constexpr int preparationChecks = 50;
constexpr auto preparationWait = 100ms;

// Suspends until the timeline reaches `at`.
struct TimelineSleep {
    NotesSyncTimeline& timeline;
    NotesSyncTimeline::Instant at;
    // Held here so that the timer lives in the suspended coroutine's frame until it resumes.
    std::unique_ptr<NotesSyncTimeline::Timer> timer;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        timer = timeline.schedule(at, [handle] { handle.resume(); });
    }
    void await_resume() noexcept { }
};

QDateTime minus(const QDateTime& date, NotesSyncSchedule::Duration duration)
{
    return date.addMSecs(-std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

} // namespace

bool NotesSyncLauncher::enabledIn(const UserDefaults& defaults)
{
    return readDefault(defaults, enabledKey());
}

const DefaultsKey<bool>& NotesSyncLauncher::enabledKey()
{
    static const DefaultsKey<bool> key { QString::fromLatin1(enabledDefaultsKey), true };
    return key;
}

NotesSyncLauncher::NotesSyncLauncher(std::shared_ptr<NotesAppControlling> control, std::shared_ptr<NotesSyncProgressSource> progressSource,
    std::function<bool()> isEnabled, std::shared_ptr<NotesSyncTimeline> timeline, QObject* parent)
    : QObject(parent)
    , m_control(std::move(control))
    , m_progressSource(std::move(progressSource))
    , m_isEnabled(std::move(isEnabled))
    , m_timeline(std::move(timeline))
{ }

NotesSyncLauncher::~NotesSyncLauncher() = default;

std::optional<qint32> NotesSyncLauncher::ownedPID() const
{
    // The lock covers the process ID alone; the rest of the launcher's state has no lock and
    // relies on handling being queued to this object's thread.
    std::lock_guard lock(m_ownedMutex);
    return m_ownedPID;
}

void NotesSyncLauncher::setOwnedPID(std::optional<qint32> pid)
{
    std::lock_guard lock(m_ownedMutex);
    m_ownedPID = pid;
}

void NotesSyncLauncher::requestSync(Trigger trigger)
{
    if (!m_isEnabled())
        return;
    // Queued, so the caller returns at once and the trigger is handled on this object's thread.
    // The clock is read when the call runs, not when it was queued.
    QMetaObject::invokeMethod(
        this, [this, trigger] { handle(trigger, m_timeline->now()); }, Qt::QueuedConnection);
}

QCoro::Task<void> NotesSyncLauncher::handle(Trigger trigger, Instant now)
{
    QPointer guard(this);
    // Read before the wait, like `now`, so the upload cutoff is measured from the trigger and not
    // from when the process query answered.
    const QDateTime wallNow = m_timeline->wallNow();
    auto awaited1 = m_control->runningNotes();
    const auto running = co_await std::move(awaited1);
    if (!guard)
        co_return;
    const auto decision = decide(trigger, now, running, ownedPID());
    switch (decision.kind) {
    case Decision::Kind::armDebounce:
        scheduleDebounce(decision.at);
        break;
    case Decision::Kind::launch: {
        m_debounceTimer.reset();
        auto awaited2 = launchHidden(decision.at, decision.pendingCutoffOffset, wallNow);
        co_await std::move(awaited2);
        break;
    }
    case Decision::Kind::extendHardDeadline:
        m_ownedHardDeadline = decision.at;
        break;
    case Decision::Kind::none:
        break;
    }
}

// Updates m_state as well as choosing, so call it once per trigger. An owned process that is no
// longer running falls through to the launch rules as if nothing were owned.
NotesSyncSchedule::Decision NotesSyncLauncher::decide(
    Trigger trigger, Instant now, const std::optional<NotesRunningInfo>& running, std::optional<qint32> owned)
{
    if (running && owned) {
        if (running->pid != *owned)
            return {};
        switch (trigger) {
        case Trigger::write:
            // Makes the run end with a relaunch instead of a plain quit.
            m_state.writeHappenedAfterLaunch = true;
            return { Decision::Kind::extendHardDeadline, now + hardDeadline, {} };
        case Trigger::browse:
            return { Decision::Kind::extendHardDeadline, now + hardDeadline, {} };
        case Trigger::flush:
            return {};
        }
    }
    if (running)
        return {}; // the user's own app: it syncs by itself

    auto consumePendingWrites = [&](NotesSyncSchedule::Duration fallback) {
        // Reaches back to just before the first unsent write. With a first write at 0 s and
        // another at 15 s, the flush comes at 35 s and the offset is 35 + 5 = 40 s, so the cutoff
        // lies 5 s before the first write.
        const auto offset = m_state.pendingWrites ? (now - *m_state.earliestPendingWrite) + cutoffMargin : fallback;
        m_state.pendingWrites = false;
        m_state.earliestPendingWrite.reset();
        return Decision { Decision::Kind::launch, now + hardDeadline, offset };
    };
    switch (trigger) {
    case Trigger::write:
        // Later writes of a burst keep the first one's time but still move the debounce on.
        if (!m_state.pendingWrites)
            m_state.earliestPendingWrite = now;
        m_state.pendingWrites = true;
        return { Decision::Kind::armDebounce, now + writeDebounce, {} };
    case Trigger::flush:
        // Also stops a debounce whose writes an earlier launch has already consumed.
        if (!m_state.pendingWrites)
            return {};
        return consumePendingWrites({});
    case Trigger::browse:
        // A browse 119 s after the last browse launch is dropped, one at 120 s goes through. The
        // time is noted before the launch is tried, so a failed launch counts too.
        if (m_state.lastBrowseLaunch && now - *m_state.lastBrowseLaunch < browseInterval)
            return {};
        m_state.lastBrowseLaunch = now;
        return consumePendingWrites(defaultCutoffOffset);
    }
    return {};
}

void NotesSyncLauncher::scheduleDebounce(Instant at)
{
    QPointer guard(this);
    m_debounceTimer = m_timeline->schedule(at, [this, guard] {
        if (guard)
            handle(Trigger::flush, m_timeline->now());
    });
}

QCoro::Task<void> NotesSyncLauncher::launchHidden(Instant deadline, NotesSyncSchedule::Duration pendingCutoffOffset, QDateTime wallNow)
{
    QPointer guard(this);
    auto awaited3 = m_control->launchHidden();
    const auto pid = co_await std::move(awaited3);
    if (!guard || !pid)
        co_return; // the consumed writes wait for the next write
    own(*pid, deadline, minus(wallNow, pendingCutoffOffset));
}

// Starts a fresh run, also when replacing an earlier process. The polls are scheduled last, once
// the deadline, launch time and cutoff they read are in place.
void NotesSyncLauncher::own(qint32 pid, Instant deadline, const QDateTime& cutoff)
{
    setOwnedPID(pid);
    installObservers(pid);
    m_state.writeHappenedAfterLaunch = false;
    m_ownedHardDeadline = deadline;
    m_ownedLaunchedAt = m_timeline->wallNow();
    m_pendingCutoffDate = cutoff;
    schedulePoll(pid);
}

void NotesSyncLauncher::installObservers(qint32 pid)
{
    m_observedPID = pid;
}

// Once the user brings the app forward it is theirs, so ownership is dropped and the polls will
// not quit it.
void NotesSyncLauncher::noticeApplicationActivated(qint32 pid)
{
    if (m_observedPID == pid && ownedPID() == pid)
        disown();
}

void NotesSyncLauncher::noticeApplicationTerminated(qint32 pid)
{
    noticeApplicationActivated(pid);
}

void NotesSyncLauncher::disown()
{
    setOwnedPID(std::nullopt);
    m_state.writeHappenedAfterLaunch = false;
    m_pollTimer.reset();
    // A poll suspended in a wait holds the old number and stops instead of scheduling another.
    ++m_pollGeneration;
    m_ownedHardDeadline.reset();
    m_ownedLaunchedAt.reset();
    m_pendingCutoffDate.reset();
}

void NotesSyncLauncher::schedulePoll(qint32 pid)
{
    const auto generation = ++m_pollGeneration;
    QPointer guard(this);
    m_pollTimer = m_timeline->schedule(m_timeline->now() + pollPeriod, [this, guard, pid, generation] {
        if (guard)
            poll(pid, generation);
    });
}

QCoro::Task<void> NotesSyncLauncher::poll(qint32 pid, quint64 generation)
{
    if (generation != m_pollGeneration)
        co_return;
    QPointer guard(this);
    auto awaited4 = pollTick(pid);
    const bool keepPolling = co_await std::move(awaited4);
    // Checked again because ownership may have ended or passed to a new process during the tick.
    if (!guard || !keepPolling || generation != m_pollGeneration)
        co_return;
    m_pollTimer = m_timeline->schedule(m_timeline->now() + pollPeriod, [this, guard, pid, generation] {
        if (guard)
            poll(pid, generation);
    });
}

QCoro::Task<bool> NotesSyncLauncher::pollTick(qint32 pid)
{
    if (ownedPID() != pid)
        co_return false;
    QPointer guard(this);
    auto awaited5 = m_control->runningNotes();
    const auto running = co_await std::move(awaited5);
    if (!guard)
        co_return false;
    // The app has quit, or a different process has taken its place.
    if (!running || running->pid != pid) {
        disown();
        co_return false;
    }
    if (!m_ownedHardDeadline || !m_ownedLaunchedAt)
        co_return false;
    const bool deadlinePassed = m_timeline->now() >= *m_ownedHardDeadline;
    const QDateTime wallNow = m_timeline->wallNow();
    const QDateTime cutoff = m_pendingCutoffDate.value_or(wallNow);
    const auto pending = m_progressSource->pendingUploadCount(cutoff);
    // An unknown count is not taken as drained, so such a run goes on until the hard deadline.
    const bool drained = pending && *pending == 0;
    const auto lastWrite = m_progressSource->lastStoreWrite();

    // Tested before the deadline, so an app the user has opened is left alone even when its time
    // is up.
    if (running->isActive || !running->isHidden) {
        auto awaited6 = performFinish(NotesSyncSchedule::DeadlineAction::leaveRunning, pid);
        co_await std::move(awaited6);
        co_return false;
    }
    // Needs no pending uploads, 8 s since launch and 3 s without a store write. A count of zero at
    // 5 s keeps polling; at 9 s with the last write 4 s ago it ends the run.
    const bool settled
        = drained && m_ownedLaunchedAt->msecsTo(wallNow) >= minimumRunMs && (!lastWrite || lastWrite->msecsTo(wallNow) >= storeQuietMs);
    if (deadlinePassed || settled) {
        const auto action = m_state.writeHappenedAfterLaunch ? NotesSyncSchedule::DeadlineAction::quitAndRelaunch
                                                             : NotesSyncSchedule::DeadlineAction::quit;
        auto awaited7 = performFinish(action, pid);
        co_await std::move(awaited7);
        co_return false;
    }
    co_return true;
}

QCoro::Task<void> NotesSyncLauncher::performFinish(NotesSyncSchedule::DeadlineAction action, qint32 pid)
{
    QPointer guard(this);
    switch (action) {
    case NotesSyncSchedule::DeadlineAction::leaveRunning:
        disown();
        break;
    case NotesSyncSchedule::DeadlineAction::quit: {
        auto awaited8 = m_control->terminate(pid);
        [[maybe_unused]] const bool gone = co_await std::move(awaited8);
        if (guard)
            disown();
        break;
    }
    case NotesSyncSchedule::DeadlineAction::quitAndRelaunch: {
        // Writes landed while it ran: give a fresh copy the chance to upload them too.
        auto awaited9 = m_control->terminate(pid);
        [[maybe_unused]] const bool gone = co_await std::move(awaited9);
        if (!guard)
            co_return;
        auto awaited10 = m_control->launchHidden();
        const auto relaunched = co_await std::move(awaited10);
        if (!guard)
            co_return;
        if (!relaunched) {
            disown();
            break;
        }
        const QDateTime wallNow = m_timeline->wallNow();
        // The new copy gets a full deadline of its own, and own() clears the write flag, so it is
        // relaunched again only if more writes arrive during its run.
        own(*relaunched, m_timeline->now() + hardDeadline, minus(wallNow, defaultCutoffOffset));
        break;
    }
    }
}

QCoro::Task<void> NotesSyncLauncher::sleepFor(std::chrono::milliseconds duration)
{
    TimelineSleep sleep { *m_timeline, m_timeline->now() + duration, nullptr };
    co_await std::move(sleep);
}

// Brings the app up hidden when none is running and waits for it to appear. It returns normally in
// every case, so the caller is not told whether the app came up.
QCoro::Task<void> NotesSyncLauncher::prepareForAppleScript()
{
    if (!m_isEnabled())
        co_return;
    QPointer guard(this);
    auto awaited11 = m_control->runningNotes();
    const auto running = co_await std::move(awaited11);
    if (!guard || running)
        co_return;
    // Marks a write as pending, since a flush without one does nothing. The flush that follows
    // then launches at once instead of after the 20 s debounce.
    auto awaited12 = handle(Trigger::write, m_timeline->now());
    co_await std::move(awaited12);
    if (!guard)
        co_return;
    auto awaited13 = handle(Trigger::flush, m_timeline->now());
    co_await std::move(awaited13);
    // Gives up after 50 checks 100 ms apart, about 5 s plus the time the queries take.
    for (int check = 0; check < preparationChecks && guard; ++check) {
        auto awaited14 = m_control->runningNotes();
        const auto appeared = co_await std::move(awaited14);
        if (!guard || appeared)
            co_return;
        auto awaited15 = sleepFor(preparationWait);
        co_await std::move(awaited15);
    }
}

// Acts on the owned process alone, so an app the user started is not asked to quit.
void NotesSyncLauncher::terminateOwnedNotesNow()
{
    if (const auto pid = ownedPID())
        m_control->terminateIfInBackground(*pid);
}

} // namespace vantle

#include "moc_NotesSyncLauncher.cpp"

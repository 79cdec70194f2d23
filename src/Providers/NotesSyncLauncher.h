#pragma once

#include "Providers/NotesAppControlling.h"
#include "Providers/NotesSyncProgressSource.h"
#include "Providers/NotesSyncSchedule.h"
#include "Providers/NotesSyncTimeline.h"

#include <QObject>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <mutex>

namespace vantle {

class UserDefaults;
template<class T> struct DefaultsKey;

// Keeps the notes app syncing while it is closed: after our writes (20 s
// after the last of a burst), on a flush, or when notes are browsed (at most
// every 120 s), it launches the app hidden, polls the store every second
// until the uploads have settled (or a 45 s hard deadline passes) and quits
// the copy it launched. It never quits an app the user started and lets go of
// its own copy as soon as the user brings it forward.
//
// Lives on one thread with an event loop; every operation but requestSync()
// and terminateOwnedNotesNow() is called there.
class NotesSyncLauncher : public QObject
{
    Q_OBJECT

public:
    enum class Trigger { write, flush, browse };

    static constexpr const char* enabledDefaultsKey = "notes.syncInBackground";
    // The preference under enabledDefaultsKey: on unless it holds false.
    [[nodiscard]] static const DefaultsKey<bool>& enabledKey();
    [[nodiscard]] static bool enabledIn(const UserDefaults& defaults);

    NotesSyncLauncher(std::shared_ptr<NotesAppControlling> control, std::shared_ptr<NotesSyncProgressSource> progressSource,
        std::function<bool()> isEnabled, std::shared_ptr<NotesSyncTimeline> timeline = NotesSyncTimeline::system(),
        QObject* parent = nullptr);
    ~NotesSyncLauncher() override;

    // From any thread; returns at once, the trigger is handled on the
    // launcher's thread. Nothing happens while switched off.
    void requestSync(Trigger trigger);

    // Makes sure the notes app runs before a script talks to it: launches it
    // hidden when it is closed and waits up to 5 s for it to appear.
    QCoro::Task<void> prepareForAppleScript();

    // At application exit, from any thread: asks the owned app to quit while
    // it is still hidden and in the background. Changes no state.
    void terminateOwnedNotesNow();

    // Workspace notices: an owned app that is activated or ends is let go.
    void noticeApplicationActivated(qint32 pid);
    void noticeApplicationTerminated(qint32 pid);

    [[nodiscard]] std::optional<qint32> ownedPID() const;
    [[nodiscard]] NotesSyncSchedule schedule() const { return m_state; }
    [[nodiscard]] std::optional<NotesSyncTimeline::Instant> ownedHardDeadline() const { return m_ownedHardDeadline; }
    [[nodiscard]] std::optional<QDateTime> pendingCutoffDate() const { return m_pendingCutoffDate; }

private:
    using Instant = NotesSyncTimeline::Instant;
    using Decision = NotesSyncSchedule::Decision;

    QCoro::Task<void> handle(Trigger trigger, Instant now);
    [[nodiscard]] Decision decide(
        Trigger trigger, Instant now, const std::optional<NotesRunningInfo>& running, std::optional<qint32> owned);
    void scheduleDebounce(Instant at);
    QCoro::Task<void> launchHidden(Instant hardDeadline, NotesSyncSchedule::Duration pendingCutoffOffset, QDateTime wallNow);
    void own(qint32 pid, Instant hardDeadline, const QDateTime& cutoff);
    void installObservers(qint32 pid);
    void disown();
    void schedulePoll(qint32 pid);
    QCoro::Task<void> poll(qint32 pid, quint64 generation);
    QCoro::Task<bool> pollTick(qint32 pid);
    QCoro::Task<void> performFinish(NotesSyncSchedule::DeadlineAction action, qint32 pid);
    QCoro::Task<void> sleepFor(std::chrono::milliseconds duration);
    void setOwnedPID(std::optional<qint32> pid);

    std::shared_ptr<NotesAppControlling> m_control;
    std::shared_ptr<NotesSyncProgressSource> m_progressSource;
    std::function<bool()> m_isEnabled;
    std::shared_ptr<NotesSyncTimeline> m_timeline;
    mutable std::mutex m_ownedMutex;
    std::optional<qint32> m_ownedPID;
    NotesSyncSchedule m_state;
    std::unique_ptr<NotesSyncTimeline::Timer> m_debounceTimer;
    std::unique_ptr<NotesSyncTimeline::Timer> m_pollTimer;
    quint64 m_pollGeneration = 0; // a new loop or a disown ends the running one
    std::optional<Instant> m_ownedHardDeadline;
    std::optional<QDateTime> m_ownedLaunchedAt;
    std::optional<QDateTime> m_pendingCutoffDate;
    std::optional<qint32> m_observedPID;
};

} // namespace vantle

/*
 * Fakes for the time, permissions and audio behind the onboarding tour, and a rig that connects
 * them to a PermissionCenter, a UserDefaults file and an OnboardingModel. Tests step time through
 * the wake scheduler, which moves the shared clock along with it. Permission answers come from a
 * probe whose states the test sets, and requests can be held open. Sounds are rendered as text
 * labels and kept by the audio fake, so a test can read back which effects were asked for.
 */
#pragma once

#include "FeatureUI/Onboarding/OnboardingModel.h"
#include "FeatureUI/Onboarding/OnboardingSoundtrack.h"
#include "PermissionCenter/PermissionCenter.h"
#include "PermissionCenter/PermissionProbing.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Platform/WakeScheduler.h"

#include <QCoroSignal>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

namespace vantle::test {

// Wakes in due order as the test steps the time on, also the wakes that a
// wake makes within the step (a poll's next pause), with the wall clock
// moved to each wake's time.
class OnboardingWakes final : public WakeScheduler
{
public:
    // Shared by the scheduler's list and the handle, so either may go first. The due time counts
    // milliseconds on the scheduler's own counter, which starts at 0, not on the wall clock.
    struct Wake {
        qint64 due = 0;
        std::function<void()> callback;
        bool cancelled = false;
    };
    // Destroying the handle cancels the wake, so a caller must keep it for as long as it wants the
    // callback. Once the wake has run, destruction has no further effect.
    class Handle final : public WakeScheduler::Pending
    {
    public:
        explicit Handle(std::shared_ptr<Wake> wake)
            : m_wake(std::move(wake))
        { }
        ~Handle() override { m_wake->cancelled = true; }

    private:
        std::shared_ptr<Wake> m_wake;
    };

    explicit OnboardingWakes(std::shared_ptr<FixedClock> clock)
        : clock(std::move(clock))
    { }

    std::unique_ptr<WakeScheduler::Pending> after(std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        // A negative delay counts as zero. Such a wake still does not run here but in the next
        // advance, even advance(0).
        auto wake = std::make_shared<Wake>(Wake { now + std::max<qint64>(0, delay.count()), std::move(callback) });
        wakes.push_back(wake);
        return std::make_unique<Handle>(wake);
    }

    // Wakes due exactly at the end of the step still run. With a poll that re-arms itself every
    // 100 ms, advance(250) runs it at 100 and 200, leaves the wake for 300 in the list and stops
    // at 250. A callback that keeps re-arming with zero delay would never let this return.
    void advance(qint64 ms)
    {
        const qint64 end = now + ms;
        for (;;) {
            // Repeated on every pass because a callback may cancel other wakes, and because the
            // wake that just ran is recognised by its empty callback.
            std::erase_if(wakes, [](const auto& wake) { return wake->cancelled || !wake->callback; });
            // Of wakes with equal due times the first in the list wins, so they run in the order
            // they were scheduled.
            auto earliest = std::min_element(wakes.begin(), wakes.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
            if (earliest == wakes.end() || (*earliest)->due > end)
                break;
            // A copy of the pointer, not the iterator: the callback may schedule a new wake, and
            // the growing vector would invalidate the iterator.
            const auto wake = *earliest;
            moveTo(wake->due);
            // Emptied before the call so that the wake counts as spent; otherwise the next pass
            // would pick it again.
            auto callback = std::exchange(wake->callback, {});
            callback();
        }
        moveTo(end);
    }

    std::shared_ptr<FixedClock> clock;
    qint64 now = 0;
    std::vector<std::shared_ptr<Wake>> wakes;

private:
    void moveTo(qint64 at)
    {
        // The clock gets the difference, so this must happen before the counter is overwritten.
        clock->advance(at - now);
        now = at;
    }
};

// Answers like a desktop whose user answers each request with `answer`;
// a held request waits until release().
class OnboardingProbe final : public QObject, public PermissionProbing
{
    Q_OBJECT

public:
    // Indexed by the numeric value of Permission, so the order must follow that enum and each
    // value must be below 6.
    PermissionState states[6] = { PermissionState::notDetermined, PermissionState::notDetermined, PermissionState::notDetermined,
        PermissionState::notDetermined, PermissionState::denied, PermissionState::notDetermined };
    PermissionState answer = PermissionState::granted;
    // Read when a request starts. Clearing it later does not free a request that is already
    // waiting; only release() does.
    bool hold = false;
    int requests = 0;
    int refreshes = 0;

    PermissionState& state(Permission p) { return states[static_cast<int>(p)]; }
    // Wakes every request waiting at that moment. It is not remembered, so a later request made
    // with hold still set waits again.
    void release() { emit released(); }

    PermissionState calendarsStatus() override
    {
        // Counted in this status method alone, so a pass that asks for each status once adds one,
        // not six.
        ++refreshes;
        return state(Permission::calendars);
    }
    PermissionState remindersStatus() override { return state(Permission::reminders); }
    PermissionState contactsStatus() override { return state(Permission::contacts); }
    PermissionState microphoneStatus() override { return state(Permission::microphone); }
    PermissionState fullDiskAccessStatus() override { return state(Permission::fullDiskAccess); }
    PermissionState notesAutomationStatus(PermissionState) override { return state(Permission::notesAutomation); }

    QCoro::Task<PermissionState> requestCalendars() override { return requested(Permission::calendars); }
    QCoro::Task<PermissionState> requestReminders() override { return requested(Permission::reminders); }
    QCoro::Task<PermissionState> requestContacts() override { return requested(Permission::contacts); }
    QCoro::Task<PermissionState> requestMicrophone() override { return requested(Permission::microphone); }
    QCoro::Task<PermissionState> requestNotesAutomation() override { return requested(Permission::notesAutomation); }
    QCoro::Task<bool> revoke(Permission) override { co_return false; }

signals:
    void released();

private:
    QCoro::Task<PermissionState> requested(Permission p)
    {
        // Counted before the wait, so a test can see that a held request has arrived.
        ++requests;
        if (hold)
            co_await qCoro(this, &OnboardingProbe::released);
        // The answer is read after the wait, so a test may change it while the request is held.
        // Until then the old state stays visible.
        state(p) = answer;
        co_return answer;
    }
};

// A player that only records what it was told.
struct RecordedPlayer {
    bool playing = false;
    bool looping = false;
    int plays = 0;
    int pauses = 0;
    int stops = 0;
    float volume = 1;
    // A value of -1 means that no ramp was requested.
    float rampTarget = -1;
    double rampSeconds = 0;
};

class RecordingAudio final : public OnboardingAudio
{
public:
    // Writes into a record shared with the audio fake, so a test can still inspect it after the
    // player is destroyed. No sound ends by itself: playing stays true until pause or stop.
    class Player final : public OnboardingAudioPlayer
    {
    public:
        explicit Player(std::shared_ptr<RecordedPlayer> record)
            : m_record(std::move(record))
        { }
        void play() override
        {
            m_record->playing = true;
            ++m_record->plays;
        }
        void pause() override
        {
            m_record->playing = false;
            ++m_record->pauses;
        }
        void stop() override
        {
            m_record->playing = false;
            ++m_record->stops;
        }
        [[nodiscard]] bool isPlaying() const override { return m_record->playing; }
        void setLooping(bool looping) override { m_record->looping = looping; }
        void setVolume(float volume) override { m_record->volume = volume; }
        void rampVolume(float target, double seconds) override
        {
            // Only the request is noted; the recorded volume stays as it was.
            m_record->rampTarget = target;
            m_record->rampSeconds = seconds;
        }

    private:
        std::shared_ptr<RecordedPlayer> m_record;
    };

    std::unique_ptr<OnboardingAudioPlayer> makePlayer(const OnboardingSound& sound) override
    {
        // Both lists grow by one per call, so made[i] is the sound of players[i].
        made.push_back(sound.wav);
        players.push_back(std::make_shared<RecordedPlayer>());
        return std::make_unique<Player>(players.back());
    }

    std::vector<QByteArray> made;
    std::vector<std::shared_ptr<RecordedPlayer>> players;
};

// A soundtrack whose sounds are labelled bytes: "music", "step 3", "success".
inline OnboardingSoundtrack::Renders labelledRenders(std::shared_ptr<std::atomic<int>> musicRenders = {})
{
    // The counter is optional, and the renderer shares its ownership.
    OnboardingSoundtrack::Renders renders;
    renders.music = [musicRenders] {
        if (musicRenders)
            ++*musicRenders;
        return QByteArray("music");
    };
    renders.effect = [](OnboardingSoundtrack::Effect effect) {
        // Indexed by the effect's kind, so the order must match that enum. The pitch is appended
        // except for success: the first kind with pitch 3 gives "step 3".
        static const char* const kinds[] = { "step", "back", "success", "pick" };
        QByteArray label(kinds[int(effect.kind)]);
        if (effect.kind != OnboardingSoundtrack::Effect::Kind::success)
            label += ' ' + QByteArray::number(effect.pitch);
        return label;
    };
    return renders;
}

// One tour over fakes: the probe, a fixed clock, stepped wakes, recorded
// audio and a temporary preference file.
struct OnboardingRig {
    // Declaration order matters: the wakes are built from the clock, so the clock must come first.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
    std::shared_ptr<OnboardingWakes> wakes = std::make_shared<OnboardingWakes>(clock);
    std::shared_ptr<OnboardingProbe> probe = std::make_shared<OnboardingProbe>();
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    QList<QUrl> opened;
    QTemporaryDir dir;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<PermissionCenter> permissions;

    OnboardingRig()
    {
        defaults = std::make_unique<UserDefaults>(dir.filePath(QStringLiteral("defaults.json")));
        PermissionCenter::Desktop desktop;
        // Captures the rig's address, so the rig must stay where it was built. Opening a URL is
        // the one desktop action that reports success; no executable is found and nothing starts.
        desktop.openUrl = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
        desktop.findExecutable = [](const QString&) { return QString(); };
        desktop.startDetached = [](const QString&, const QStringList&) { return false; };
        desktop.quit = [] {};
        permissions = std::make_unique<PermissionCenter>(probe, desktop);
    }

    // The model receives plain pointers to the permissions and preferences that the rig owns, so
    // it must not be used after the rig is gone. Each call adds a soundtrack but shares the other
    // fakes, so a second model sees the state the first one left.
    std::unique_ptr<OnboardingModel> model(OnboardingStep start = OnboardingStep::welcome, bool isReplay = false)
    {
        auto* soundtrack = new OnboardingSoundtrack(audio, labelledRenders(), wakes);
        return std::make_unique<OnboardingModel>(
            permissions.get(), start, isReplay, defaults.get(), OnboardingModel::Environment { wakes, clock, soundtrack });
    }

    // The labels of the effects that started, in order.
    [[nodiscard]] QList<QByteArray> effects() const
    {
        QList<QByteArray> labels;
        // Covers each player made since the rig was built, for all of its models together.
        for (const auto& wav : audio->made) {
            if (wav != "music")
                labels.append(wav);
        }
        return labels;
    }
};

} // namespace vantle::test

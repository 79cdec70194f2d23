// Focus timers in each state for the dial, pill and page scenes.
#include "FeatureUI/Design/CountdownTicker.h"
#include "FeatureUI/Design/FocusStage.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Focus/FocusTimer.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Platform/WakeScheduler.h"
#include "SceneFixture.h"
#include "SceneHooks.h"

#include <QObject>
#include <QQmlEngine>
#include <QTemporaryDir>

namespace vantle {

namespace {

// Scenes are stills: a run reaches its end only when a scene asks.
class StillWakes final : public WakeScheduler
{
public:
    std::unique_ptr<Pending> after(std::chrono::milliseconds, std::function<void()> wake) override
    {
        last = std::move(wake);
        return std::make_unique<Pending>();
    }
    std::function<void()> last;
};

class NoNotices final : public FocusTimerNotifier
{
public:
    void schedule(const QDateTime&) override { }
    void remove() override { }
};

class FocusScenes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::FocusTimer* idle READ idle CONSTANT FINAL)
    Q_PROPERTY(vantle::FocusTimer* running READ running CONSTANT FINAL)
    Q_PROPERTY(vantle::FocusTimer* paused READ paused CONSTANT FINAL)
    Q_PROPERTY(vantle::FocusTimer* finished READ finished CONSTANT FINAL)

public:
    explicit FocusScenes(std::shared_ptr<Clock> clock)
    {
        auto wakes = m_wakes;
        auto notices = std::make_shared<NoNotices>();
        const double now = double(clock->now().toMSecsSinceEpoch()) / 1000.0;
        // Stored as a relaunch finds them: idle at 25 min, running 90 min with 5400 s left, paused with 754 s left, finished.
        const std::vector<nlohmann::json> states {
            { { "focus.timer.state", "idle" }, { "focus.timer.duration", 1500 } },
            { { "focus.timer.state", "running" }, { "focus.timer.duration", 5400 }, { "focus.timer.endsAt", now + 5400 } },
            { { "focus.timer.state", "paused" }, { "focus.timer.duration", 1500 }, { "focus.timer.remaining", 754 } },
            { { "focus.timer.state", "finished" }, { "focus.timer.duration", 1500 } },
        };
        for (std::size_t i = 0; i < states.size(); ++i) {
            m_defaults.push_back(std::make_unique<UserDefaults>(m_folder.filePath(QStringLiteral("focus-%1.json").arg(i))));
            for (auto it = states[i].begin(); it != states[i].end(); ++it)
                m_defaults.back()->setValue(QString::fromStdString(it.key()), it.value());
            m_timers.push_back(std::make_unique<FocusTimer>(*m_defaults.back(), clock, wakes, notices));
        }
    }

    // Ends a run of the "finished" timer as its wake would, with the page on screen.
    Q_INVOKABLE void finishNow()
    {
        finished()->start();
        if (auto wake = std::exchange(m_wakes->last, nullptr))
            wake();
    }

    // Stops the stage's hide wave at `fraction` of its length, for a still:
    // views whose delay has passed are hidden, the rest wait past the grab.
    Q_INVOKABLE void freezeHideWave(vantle::FocusStageHost* host, double fraction)
    {
        if (!host)
            return;
        FocusStageSchedule schedule = host->schedule();
        double last = 0;
        for (const double delay : std::as_const(schedule.hideDelays))
            last = std::max(last, delay);
        for (double& delay : schedule.hideDelays)
            delay = delay <= fraction * last ? 0.0 : 60.0;
        host->setSchedule(schedule);
        host->setVisible(false);
    }

    [[nodiscard]] FocusTimer* idle() const { return m_timers[0].get(); }
    [[nodiscard]] FocusTimer* running() const { return m_timers[1].get(); }
    [[nodiscard]] FocusTimer* paused() const { return m_timers[2].get(); }
    [[nodiscard]] FocusTimer* finished() const { return m_timers[3].get(); }

private:
    std::shared_ptr<StillWakes> m_wakes = std::make_shared<StillWakes>();
    QTemporaryDir m_folder;
    std::vector<std::unique_ptr<UserDefaults>> m_defaults;
    std::vector<std::unique_ptr<FocusTimer>> m_timers;
};

const SceneHookRegistration focusScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("focus-")) && scene != QLatin1String("main-window-timer-pill")
        && scene != QLatin1String("main-window-focus-wave"))
        return;
    fixture.keep(std::make_shared<PinnedClockOf<CountdownTicker>>(fixture.clock()));
    auto scenes = std::make_shared<FocusScenes>(fixture.clock());
    qmlRegisterSingletonInstance("Vantle.Scenes.Focus", 1, 0, "FocusScenes", scenes.get());
    fixture.keep(scenes);
});

} // namespace

} // namespace vantle

#include "FocusScenes.moc"

#include "SceneFixture.h"
#include "SceneHooks.h"

#include "App/OnboardingPresenter.h"
#include "PermissionCenter/PermissionCenter.h"
#include "PermissionCenter/PermissionProbing.h"
#include "Platform/WakeScheduler.h"
#include "Theming/ThemeEngine.h"

#include <QHash>
#include <QTimer>

namespace vantle {

namespace {

// Consent not asked yet, the notes library not readable: the access steps
// show their requests. A scene may set the consent and the library's state.
class UnaskedProbe final : public PermissionProbing
{
public:
    PermissionState consent = PermissionState::notDetermined;
    PermissionState library = PermissionState::denied;

    PermissionState calendarsStatus() override { return consent; }
    PermissionState remindersStatus() override { return consent; }
    PermissionState contactsStatus() override { return PermissionState::notDetermined; }
    PermissionState microphoneStatus() override { return PermissionState::notDetermined; }
    PermissionState fullDiskAccessStatus() override { return library; }
    PermissionState notesAutomationStatus(PermissionState) override { return PermissionState::notDetermined; }
    QCoro::Task<PermissionState> requestCalendars() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestReminders() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestContacts() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestMicrophone() override { co_return PermissionState::granted; }
    QCoro::Task<PermissionState> requestNotesAutomation() override { co_return PermissionState::granted; }
    QCoro::Task<bool> revoke(Permission) override { co_return false; }
};

// Every wake due at once (on the next turn of the event loop): the
// transition's scene steps within its first frame, so the move it holds is
// already under way when it is drawn.
class PromptWakes final : public WakeScheduler
{
public:
    std::unique_ptr<Pending> after(std::chrono::milliseconds, std::function<void()> wake) override
    {
        auto pending = std::make_unique<Prompt>();
        QTimer::singleShot(0, pending->guard.get(), std::move(wake));
        return pending;
    }

private:
    struct Prompt final : Pending {
        std::unique_ptr<QObject> guard = std::make_unique<QObject>();
    };
};

// No wake ever fires: the notch step's demonstration never begins, so its
// scenes show the demo at rest however long the scene takes to settle.
class HeldWakes final : public WakeScheduler
{
public:
    std::unique_ptr<Pending> after(std::chrono::milliseconds, std::function<void()>) override { return std::make_unique<Pending>(); }
};

// Only the wakes of one delay come, at once; every other is held. The
// disk access scenes see the return check without the poll running on.
class OneDelayWakes final : public WakeScheduler
{
public:
    explicit OneDelayWakes(std::chrono::milliseconds delay)
        : m_delay(delay)
    { }

    std::unique_ptr<Pending> after(std::chrono::milliseconds delay, std::function<void()> wake) override
    {
        auto pending = std::make_unique<Prompt>();
        if (delay == m_delay)
            QTimer::singleShot(0, pending->guard.get(), std::move(wake));
        return pending;
    }

private:
    struct Prompt final : Pending {
        std::unique_ptr<QObject> guard = std::make_unique<QObject>();
    };
    std::chrono::milliseconds m_delay;
};

// The step each tour scene shows.
std::optional<OnboardingStep> sceneStep(const QString& scene)
{
    if (scene == QLatin1String("onboarding-host") || scene == QLatin1String("main-window-onboarding")
        || scene == QLatin1String("onboarding-transition"))
        return OnboardingStep::welcome;
    if (scene == QLatin1String("onboarding-top-bar") || scene == QLatin1String("onboarding-sound-toggle"))
        return OnboardingStep::tour;
    if (scene == QLatin1String("onboarding-footer") || scene == QLatin1String("onboarding-small-window"))
        return OnboardingStep::calendars;
    if (scene.startsWith(QLatin1String("onboarding-welcome")))
        return OnboardingStep::welcome;
    if (scene == QLatin1String("main-window-onboarding-notch") || scene == QLatin1String("onboarding-notch")
        || scene == QLatin1String("onboarding-notch-done") || scene == QLatin1String("onboarding-notch-wayland"))
        return OnboardingStep::notch;
    if (scene.startsWith(QLatin1String("onboarding-tour")))
        return OnboardingStep::tour;
    if (scene == QLatin1String("onboarding-privacy"))
        return OnboardingStep::privacy;
    if (scene.startsWith(QLatin1String("onboarding-calendars")))
        return OnboardingStep::calendars;
    if (scene.startsWith(QLatin1String("onboarding-reminders")))
        return OnboardingStep::reminders;
    if (scene.startsWith(QLatin1String("onboarding-disk-access")))
        return OnboardingStep::fullDiskAccess;
    if (scene == QLatin1String("onboarding-hotkeys-step"))
        return OnboardingStep::hotkeys;
    if (scene.startsWith(QLatin1String("onboarding-appearance")))
        return OnboardingStep::appearance;
    if (scene.startsWith(QLatin1String("onboarding-finish")) || scene == QLatin1String("main-window-onboarding-finish"))
        return OnboardingStep::finish;
    return std::nullopt;
}

// The tour scenes run over a presenter of their own, replaying the tour
// and moved to the scene's step; the sound stays off.
const SceneHookRegistration onboardingScenes([](SceneFixture& fixture, const QString& scene) {
    const std::optional<OnboardingStep> step = sceneStep(scene);
    if (!step)
        return;
    auto probe = std::make_shared<UnaskedProbe>();
    const bool finishedEverything = scene == QLatin1String("onboarding-finish") || scene == QLatin1String("main-window-onboarding-finish");
    if (scene == QLatin1String("onboarding-calendars-granted") || finishedEverything)
        probe->consent = PermissionState::granted;
    if (scene == QLatin1String("onboarding-reminders-denied"))
        probe->consent = PermissionState::denied;
    if (finishedEverything)
        probe->library = PermissionState::granted;
    auto permissions = std::make_shared<PermissionCenter>(probe);
    OnboardingPresenter::Environment environment;
    const std::shared_ptr<FixedClock> clock = fixture.clock();
    std::shared_ptr<WakeScheduler> wakes = WakeScheduler::boottime();
    if (scene == QLatin1String("onboarding-transition"))
        wakes = std::make_shared<PromptWakes>();
    else if (scene == QLatin1String("onboarding-disk-access-restart"))
        wakes = std::make_shared<OneDelayWakes>(OnboardingModel::kReturnCheckDelay);
    // The finish page's celebration never comes: no confetti over it.
    else if (*step == OnboardingStep::notch || *step == OnboardingStep::finish || *step == OnboardingStep::fullDiskAccess)
        wakes = std::make_shared<HeldWakes>();
    environment.modelEnvironment = [clock, wakes] { return OnboardingModel::Environment { wakes, clock, nullptr }; };
    // A notch window exists except in the scene of a session without one.
    if (scene != QLatin1String("onboarding-notch-wayland"))
        environment.openNotch = [] {};
    // A desktop with a tray, except in the scenes of one without.
    const bool tray = !scene.endsWith(QLatin1String("-no-tray"));
    environment.trayAvailable = [tray] { return tray; };
    environment.shortcutText = [](const QString& id) {
        static const QHash<QString, QString> keys { { QStringLiteral("newEvent"), QStringLiteral("Ctrl+N") },
            { QStringLiteral("newReminder"), QStringLiteral("Ctrl+Shift+R") },
            { QStringLiteral("commandPalette"), QStringLiteral("Ctrl+K") },
            { QStringLiteral("createMeetingNote"), QStringLiteral("Ctrl+Shift+N") }, { QStringLiteral("undo"), QStringLiteral("Ctrl+Z") } };
        return keys.value(id);
    };
    environment.assignedHotkeyCount = [finishedEverything] { return finishedEverything ? 1 : 0; };
    environment.hotkeyText = [finishedEverything] { return finishedEverything ? QStringLiteral("Ctrl+Alt+Space") : QString(); };
    // The finish page sums up Rose in the run's own mode; the look step's
    // dark scene has Dark and Rose picked in both runs.
    if (scene == QLatin1String("onboarding-appearance-dark") || finishedEverything)
        fixture.theme().setAccent(AccentPaletteID::Rose);
    if (scene == QLatin1String("onboarding-appearance-dark"))
        fixture.theme().setMode(AppearanceMode::Dark);
    auto presenter = std::make_shared<OnboardingPresenter>(*permissions, fixture.defaults(), std::move(environment));
    presenter->replay();
    presenter->model()->setPlaysSound(false);
    // Ticked before the step shows, so no celebration covers the scene.
    if (scene == QLatin1String("onboarding-notch-done")) {
        presenter->model()->notchDidOpen();
        presenter->model()->notchDidSwipeTabs();
    }
    presenter->model()->go(*step);
    if (scene == QLatin1String("onboarding-disk-access-polling") || scene == QLatin1String("onboarding-disk-access-restart"))
        presenter->model()->startDiskAccessPolling();
    if (scene == QLatin1String("onboarding-disk-access-restart"))
        presenter->model()->applicationStateChanged(Qt::ApplicationActive);
    OnboardingPresenter::install(presenter.get());
    fixture.keep(std::shared_ptr<void>(nullptr, [](void*) { OnboardingPresenter::install(nullptr); }));
    fixture.keep(presenter);
    fixture.keep(permissions);
});

} // namespace

} // namespace vantle

#include "App/AppDelegate.h"

#include "FeatureUI/Settings/AppIcon.h"

#include "App/TaskbarEntry.h"
#include "CoreModels/EnumTraits.h"
#include "FeatureUI/Agenda/AgendaModel.h"
#include "FeatureUI/Celebrations/CelebrationVoices.h"
#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/Design/DragPianoSound.h"
#include "FeatureUI/Design/MultiSelectTips.h"
#include "FeatureUI/Feedback/FeedbackModel.h"
#include "FeatureUI/Onboarding/OnboardingSynthesis.h"
#include "FeatureUI/ReleaseNotes/WhatsNewPresenter.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/GeneralSettingsStore.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NotchSettingsStore.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/Telemetry.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "FeatureUI/Services/UpdatesModel.h"
#include "FeatureUI/Settings/AppVersion.h"
#include "Persistence/ActivityLogStore.h"
#include "Platform/Audio/SoundEngine.h"
#include "Platform/Autostart/LoginItemService.h"
#include "Platform/BootClockTimer.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clock.h"
#include "Platform/Logging.h"
#include "Platform/WakeScheduler.h"
#include "Providers/FeatureSwitches.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimeZone>
#include <QTimer>
#include <QWindow>

namespace vantle {

VANTLE_DEFINE_LOG(lcDelegate, "App.Delegate")

namespace {

QCoro::Task<void> purgeOnce(std::shared_ptr<ActivityLogStore> log, QPointer<AppDelegate> delegate, std::function<void()> done)
{
    const QDateTime now = Clock::system()->now();
    QCoro::Task<int> purging = log->purgeExpired(now);
    const Captured<int> purged = co_await captured(std::move(purging));
    if (purged)
        qCDebug(lcDelegate, "Retention removed %d activity entries", *purged);
    else
        qCWarning(lcDelegate, "Retention pass failed; the next one runs as planned");
    if (delegate)
        done();
}

} // namespace

AppDelegate::AppDelegate(
    ThemeEngine& theme, UserDefaults& defaults, std::shared_ptr<LocalNotesStore> notesLibrary, Options options, QObject* parent)
    : QObject(parent)
    , m_theme(theme)
    , m_defaults(defaults)
    , m_options(std::move(options))
    , m_usage(defaults)
{
    step("theme");
    auto loginItem = m_options.loginItem;
    if (!loginItem)
        loginItem = std::make_shared<AutostartLoginItem>(AutostartLoginItem::defaultProgram());
    m_generalSettings = std::make_unique<GeneralSettingsStore>(defaults, std::move(loginItem));
    // The switch governs the open window too, not only the next one shown.
    connect(m_generalSettings.get(), &GeneralSettingsStore::showDockIconChanged, this, &AppDelegate::updateActivationPolicy);
    step("generalSettings");
    m_notchSettings = std::make_unique<NotchSettingsStore>(defaults);
    step("notchSettings");
    m_opener = std::make_unique<MainWindowOpener>();
    step("mainWindowOpener");
    // The update model, telemetry and the remote switches (restored before any provider exists).
    m_shell = std::make_unique<ShellServices>(defaults, FeatureSwitches::shared());
    step("usageGate");
    // Its permission probe and search index start at launch, after the
    // main window's first frame.
    m_services = AppServices::live(theme, std::move(notesLibrary));
    // The version texts are the settings floor's; reports carry them too.
    m_services->feedback().setAppVersion(AppVersion::instance()->reportText());
    step("services");
    // Made here so the notch content can be handed it before launch; it
    // starts reading the stores at launch.
    m_agenda = std::make_unique<AgendaModel>(m_services->calendar(), m_services->reminders(), CalendarHelper::current());
    // The system's zone is read again at each day check (at least once a minute).
    m_agenda->setZoneSource([] { return QTimeZone::systemTimeZone(); });
    m_agenda->setVisibleReads(m_services->visibleReads());
    // What the notch's day shows, for the record of a run.
    const auto logAgenda = [agenda = m_agenda.get()] {
        qCDebug(lcDelegate, "Agenda: calendar access %s, %d events today", qUtf8Printable(rawValue(agenda->calendarAccess())),
            int(agenda->events().size()));
    };
    connect(m_agenda.get(), &AgendaModel::calendarAccessChanged, this, logAgenda);
    connect(m_agenda.get(), &AgendaModel::eventsChanged, this, logAgenda);
    m_navigation = std::make_unique<NavigationModel>();
    m_scene = std::make_unique<MainWindowSceneModel>(*m_navigation, defaults, *this);
    step("navigation");
    OnboardingPresenter::Environment onboarding;
    // Each tour has its own soundtrack, synthesized when its music is first
    // wanted and played through the application's one sound engine.
    onboarding.modelEnvironment = [] {
        const auto wakes = WakeScheduler::boottime();
        auto* soundtrack
            = new OnboardingSoundtrack(std::make_shared<SoundEngineAudio>(SoundEngine::shared()), onboarding_synthesis::renders(), wakes);
        return OnboardingModel::Environment { wakes, Clock::system(), soundtrack };
    };
    onboarding.trayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    m_onboarding = std::make_unique<OnboardingPresenter>(m_services->permissions(), defaults, std::move(onboarding));
    const QPointer<AppDelegate> self(this);
    m_onboarding->setOnVisibilityChange([self](bool visible) {
        if (self)
            self->setOnboardingVisible(visible);
    });
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::step(const char* name)
{
    m_steps << QString::fromLatin1(name);
    qCDebug(lcDelegate, "Start-up step: %s", name);
}

void AppDelegate::scheduleLaunch()
{
    QTimer::singleShot(0, this, &AppDelegate::launch);
}

void AppDelegate::launch()
{
    if (m_launched)
        return;
    m_launched = true;
    // Without a reporting configuration nothing collects, so neither usage
    // events nor remote switches go anywhere this run.
    if (m_shell->startReporting()) {
        Telemetry* telemetry = &m_shell->telemetry();
        m_usage.startCollecting([telemetry](const UsageEvent& event) { telemetry->log(event); });
    }
    m_shell->startUpdates();
    step("reporting");
    UsageGate* usage = &m_usage;
    m_services->setTrackUsage([usage](const UsageEvent& event) { usage->log(event); });
    step("trackUsage");
    updateActivationPolicy();
    step("activationPolicy");
    appIcon().start();
    // The permission states are read again and the search index catches up
    // with the stores (on threads of its own).
    m_services->startWork();
    m_retention = new BootClockTimer(kRetentionInterval, this);
    connect(m_retention, &BootClockTimer::timeout, this, &AppDelegate::purgeExpiredActivity);
    m_retention->start();
    purgeExpiredActivity();
    step("retention");
    // Today's events and due reminders, which the notch shows, follow the
    // stores from launch on.
    m_agenda->start();
    step("agenda");
    startClipboard();
    step("clipboard");
    // The drag cues sound through the application's one sound engine.
    if (!DragPianoSound::engine())
        DragPianoSound::setEngine(&SoundEngine::shared());
    // So do the focus celebrations' cues.
    if (!CelebrationVoices::engine())
        CelebrationVoices::setEngine(&SoundEngine::shared());
    step("dragSounds");
    // The multi-select tips count page openings from here on, across runs.
    MultiSelectTips::shared().configure(m_defaults);
    step("tips");
    // Decided by the two preference keys alone; a login start shows the
    // window only for the tour.
    if (m_onboarding->presentOnLaunchIfNeeded())
        m_opener->open(SidebarSection::home);
    step("onboarding");
    // Every update check first checks What's New; the first check ends the launch.
    WhatsNewPresenter* whatsNew = &whatsNewPresenter();
    m_shell->updates().setOnUpdateCheck([whatsNew] { whatsNew->recheckOnUpdate(); });
    whatsNew->scheduleInitialCheck();
    step("whatsNew");
}

WhatsNewPresenter& AppDelegate::whatsNewPresenter()
{
    if (m_whatsNew)
        return *m_whatsNew;
    const bool fresh
        = !readDefault(m_defaults, PreferenceKey::onboardingCompleted) && !m_defaults.contains(PreferenceKey::whatsNewLastSeenVersion.name);
    WhatsNewTracker tracker(m_defaults, { PreferenceKey::whatsNewLastSeenVersion.name, PreferenceKey::whatsNewPendingSince.name });
    WhatsNewPresenter::Actions actions;
    MainWindowOpener* opener = m_opener.get();
    actions.openMainWindow = [opener] { opener->open(); };
    actions.openSettingsReleaseNotes = [opener] {
        if (NavigationModel* navigation = opener->navigation())
            navigation->setPendingSettingsSection(QStringLiteral("releaseNotes"));
        opener->open(SidebarSection::settings);
    };
    QPointer<AppDelegate> self(this);
    actions.isOnboardingPresented = [self] { return self && self->m_onboarding && self->m_onboarding->isPresented(); };
    const QString version = QCoreApplication::applicationVersion();
    m_whatsNew = std::make_unique<WhatsNewPresenter>(fresh, std::move(tracker), ReleaseNotesClient::live(), m_services->whatsNew(),
        std::move(actions), version.isEmpty() ? std::nullopt : std::optional<QString>(version));
    return *m_whatsNew;
}

void AppDelegate::startClipboard()
{
    // The history watches the clipboard from here to quit.
    if (ClipboardHistory* history = m_services->clipboard())
        history->start();
}

void AppDelegate::purgeExpiredActivity()
{
    QPointer<AppDelegate> self(this);
    QCoro::Task<void> purging = purgeOnce(m_services->activityLog(), self, [self] { emit self->retentionPurged(); });
    Q_UNUSED(purging);
}

void AppDelegate::setMainWindow(QWindow* window)
{
    m_mainWindow = window;
    m_scene->attach(window);
    // Closing the window with the tour pending fades its sound; opening it
    // again starts the music where sound is on.
    OnboardingPresenter* onboarding = m_onboarding.get();
    connect(window, &QWindow::visibleChanged, onboarding, [onboarding](bool visible) {
        if (visible)
            onboarding->windowDidAppear();
        else
            onboarding->windowDidHide();
    });
    // An unusable preferences file was kept aside and the run began with
    // defaults (consent, the running timer and the look among them): the
    // log alone would leave the user guessing, so the first window says so once.
    if (const std::optional<QString> aside = m_defaults.setAside()) {
        const QString text = QStringLiteral("Preferences couldn't be read; the old file was kept as %1").arg(*aside);
        AppServices* services = m_services.get();
        const auto tell = [services, text] { services->toasts().show(Toast(text, std::nullopt, true), AppServices::kToastDuration); };
        if (window->isVisible())
            tell();
        else
            connect(window, &QWindow::visibleChanged, this, tell, Qt::SingleShotConnection);
    }
    tellWhenSettingsCannotBeKept(window);
}

void AppDelegate::tellWhenSettingsCannotBeKept(QWindow* window)
{
    // A preferences file that can't be written keeps every choice in memory
    // only: without a word, the next start would forget them (the finished
    // tour among them) as if nothing had been chosen. Said once per run.
    AppServices* services = m_services.get();
    const auto tell = [services](const QString& reason) {
        services->toasts().show(Toast(QStringLiteral("Settings can't be kept: %1. Changes last only until Vantle quits, so the "
                                                     "welcome tour may show again at the next start.")
                                          .arg(reason),
                                    std::nullopt, true),
            AppServices::kToastDuration);
    };
    const auto tellWhenShown = [this, window, tell](const QString& reason) {
        if (window->isVisible())
            tell(reason);
        else
            connect(
                window, &QWindow::visibleChanged, this, [tell, reason] { tell(reason); }, Qt::SingleShotConnection);
    };
    if (const std::optional<QString> failure = m_defaults.keepFailure())
        tellWhenShown(*failure);
    else
        connect(&m_defaults, &UserDefaults::keepFailed, this, tellWhenShown, Qt::SingleShotConnection);
}

void AppDelegate::reopen()
{
    if (!m_mainWindow)
        return;
    MainWindowOpener::showAsLeft(m_mainWindow);
    m_mainWindow->raise();
    m_mainWindow->requestActivate();
    qCInfo(lcDelegate, "Main window shown");
}

void AppDelegate::setOnboardingVisible(bool visible)
{
    const bool hidden = m_isOnboardingVisible && !visible;
    m_isOnboardingVisible = visible;
    updateActivationPolicy();
    if (hidden)
        whatsNewPresenter().onboardingDidHide();
}

AppIconModel& AppDelegate::appIcon()
{
    if (!m_appIcon)
        m_appIcon = std::make_unique<AppIconModel>(m_theme, m_defaults);
    return *m_appIcon;
}

void AppDelegate::updateActivationPolicy()
{
    m_policy = dockPolicy(m_generalSettings->showDockIcon(), m_mainWindowOpenCount, m_isOnboardingVisible);
    if (m_options.applyDockPolicy)
        m_options.applyDockPolicy(m_policy);
    else if (m_mainWindow && m_mainWindow->isVisible())
        // A hidden window has no taskbar entry to change.
        setSkipsTaskbar(m_mainWindow, m_policy == DockPolicy::accessory);
    // A new taskbar entry takes the chosen icon again. Before launch the
    // window keeps the application's icon: drawing the chosen one for every
    // window waits until the launch, which applies it, after the first frame.
    if (m_appIcon && m_launched)
        m_appIcon->apply();
}

} // namespace vantle

#include "moc_AppDelegate.cpp"

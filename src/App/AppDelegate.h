#pragma once

#include "App/DockPolicy.h"
#include "App/MainWindowOpener.h"
#include "App/MainWindowSceneModel.h"
#include "App/OnboardingPresenter.h"
#include "App/ShellServices.h"
#include "App/UsageGate.h"
#include <QWindow>

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <memory>

namespace vantle {

class AppIconModel;
class AppServices;
class AgendaModel;
class BootClockTimer;
class GeneralSettingsStore;
class LocalNotesStore;
class LoginItemService;
class NotchSettingsStore;
class ThemeEngine;
class UserDefaults;
class WhatsNewPresenter;

// Owns every long-lived object of the application for the whole run. The
// constructor builds them in a fixed order (settings stores, the window
// opener, the usage gate, the service container); launch(), on the first
// turn of the event loop, wires the usage hook, applies the taskbar rule and
// starts the activity-log retention. Nothing is torn down before the
// process ends. Main thread only.
class AppDelegate : public QObject, public MainWindowSceneHost
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kRetentionInterval { 86400 };

    struct Options {
        // What starts at login; AutostartLoginItem over this binary when empty.
        std::shared_ptr<LoginItemService> loginItem;
        // The applied taskbar rule goes here (the main window's taskbar entry by default).
        std::function<void(DockPolicy)> applyDockPolicy;
    };

    // Throws StartupError when the database cannot be opened.
    AppDelegate(ThemeEngine& theme, UserDefaults& defaults, std::shared_ptr<LocalNotesStore> notesLibrary, Options options = {},
        QObject* parent = nullptr);
    ~AppDelegate() override;

    // The start-up steps so far, in the order they ran (also logged).
    [[nodiscard]] const QStringList& steps() const { return m_steps; }

    // Runs the launch steps once; later calls do nothing.
    void launch();
    // Runs launch() on the next turn of the event loop.
    void scheduleLaunch();

    [[nodiscard]] ThemeEngine& theme() const { return m_theme; }
    [[nodiscard]] GeneralSettingsStore& generalSettings() const { return *m_generalSettings; }
    [[nodiscard]] NotchSettingsStore& notchSettings() const { return *m_notchSettings; }
    [[nodiscard]] MainWindowOpener& mainWindowOpener() const { return *m_opener; }
    [[nodiscard]] UsageGate& usage() { return m_usage; }
    // Updates, telemetry and the remote feature switches.
    [[nodiscard]] ShellServices& shellServices() const { return *m_shell; }
    [[nodiscard]] AppServices& services() const { return *m_services; }
    [[nodiscard]] NavigationModel& navigation() const { return *m_navigation; }
    // Today's events and due reminders, which the notch shows.
    [[nodiscard]] AgendaModel& agenda() const { return *m_agenda; }
    [[nodiscard]] MainWindowSceneModel& scene() const { return *m_scene; }
    // The chosen application icon, made on first use and kept for the run.
    [[nodiscard]] AppIconModel& appIcon();

    // The main window: the scene follows its visibility, the taskbar rule applies to it.
    void setMainWindow(QWindow* window);
    [[nodiscard]] QWindow* mainWindow() const { return m_mainWindow; }
    // Shows and fronts the main window, navigation untouched (a second start, the launcher).
    void reopen();

    // The run's one onboarding presenter; its presence drives setOnboardingVisible.
    [[nodiscard]] OnboardingPresenter& onboarding() const { return *m_onboarding; }
    [[nodiscard]] bool isOnboardingVisible() const { return m_isOnboardingVisible; }
    // The onboarding presenter's visibility: the taskbar rule follows it, and
    // the flow closing runs a What's New check.
    void setOnboardingVisible(bool visible);
    // What's New, made on first use and kept for the run. Fresh install:
    // onboarding never completed and no version ever recorded as seen.
    [[nodiscard]] WhatsNewPresenter& whatsNewPresenter();

    // MainWindowSceneHost
    [[nodiscard]] bool didRestoreNavigation() const override { return m_didRestoreNavigation; }
    void setDidRestoreNavigation(bool restored) override { m_didRestoreNavigation = restored; }
    [[nodiscard]] qint64 mainWindowOpenCount() const override { return m_mainWindowOpenCount; }
    void setMainWindowOpenCount(qint64 count) override { m_mainWindowOpenCount = std::max<qint64>(0, count); }
    void updateActivationPolicy() override;
    void logUsage(const UsageEvent& event) override { m_usage.log(event); }

    [[nodiscard]] DockPolicy activationPolicy() const { return m_policy; }

signals:
    // A retention pass finished (its failures are logged and ignored).
    void retentionPurged();

private:
    // Says once, when the main window shows, that the preferences cannot be
    // written (if a save failed, now or later in the run).
    void tellWhenSettingsCannotBeKept(QWindow* window);
    void step(const char* name);
    void purgeExpiredActivity();
    void startClipboard();

    ThemeEngine& m_theme;
    UserDefaults& m_defaults;
    Options m_options;
    QStringList m_steps;
    std::unique_ptr<GeneralSettingsStore> m_generalSettings;
    std::unique_ptr<NotchSettingsStore> m_notchSettings;
    std::unique_ptr<MainWindowOpener> m_opener;
    UsageGate m_usage;
    std::unique_ptr<ShellServices> m_shell;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<NavigationModel> m_navigation;
    std::unique_ptr<MainWindowSceneModel> m_scene;
    BootClockTimer* m_retention = nullptr;
    std::unique_ptr<AgendaModel> m_agenda;
    std::unique_ptr<AppIconModel> m_appIcon;
    std::unique_ptr<OnboardingPresenter> m_onboarding;
    std::unique_ptr<WhatsNewPresenter> m_whatsNew;
    QPointer<QWindow> m_mainWindow;
    bool m_launched = false;
    bool m_didRestoreNavigation = false;
    qint64 m_mainWindowOpenCount = 0;
    bool m_isOnboardingVisible = false;
    DockPolicy m_policy = DockPolicy::accessory;
};

} // namespace vantle

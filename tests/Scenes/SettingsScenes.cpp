/*
 * Prepares the settings pages for the scenes that show them. A hook, registered when this object
 * is constructed, reads the scene's name and, for the prefixes it serves, builds the stores and
 * models over the fixture's preferences, with fakes for the login item, the updater and the
 * shortcut desktop. The shared SettingsEnvironment receives plain pointers to them, so the fixture
 * has to keep the owners. After that the name also picks provider access, stored preferences and
 * the navigation section. SettingsEnvironment and AppVersion outlive a scene, so a deleter held by
 * the fixture resets both.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "FeatureUI/Services/GeneralSettingsStore.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/NotchSettingsStore.h"
#include "FeatureUI/Services/UpdatesModel.h"
#include "FeatureUI/Settings/AppIcon.h"
#include "FeatureUI/Settings/AppVersion.h"
#include "FeatureUI/Settings/SettingsEnvironment.h"
#include "Platform/GlobalShortcuts/GlobalShortcutRegistry.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "Theming/ThemeEngine.h"
#include "support/SettingsFakes.h"

namespace vantle {

namespace {

// A desktop that gives every shortcut.
class SceneShortcutDesktop : public GlobalShortcutBackend
{
public:
    [[nodiscard]] QString name() const override { return QStringLiteral("scene"); }
    // Answers without asking any desktop, so a scene's shortcut cannot be refused because
    // something else on the machine holds the same keys.
    Grab grab(const QString&, const GlobalShortcut&) override { return Grab::grabbed; }
    void release(const QString&) override { }
    Grab probe(const GlobalShortcut&) override { return Grab::grabbed; }
};

// The settings scenes: the stores over the scene's preferences, a feed or
// none, a refused login item for the error scene, and the recorder's
// registry; the section and the recorder's state each scene names.
const SceneHookRegistration settingsScenes([](SceneFixture& fixture, const QString& scene) {
    // Matched by prefix, so variants such as settings-notch-off pass as well; any other name
    // returns below before shared state is touched.
    const bool onSettings = scene.startsWith(QLatin1String("settings-")) || scene.startsWith(QLatin1String("main-window-settings"))
        || scene.startsWith(QLatin1String("release-notes")) || scene.startsWith(QLatin1String("onboarding-hotkeys"));
    if (!onSettings)
        return;
    auto loginItem = std::make_shared<test::FakeLoginItem>();
    auto general = std::make_shared<GeneralSettingsStore>(fixture.defaults(), loginItem);
    // The failure has to be in place before the setter runs, since that call is what meets the
    // refusal and leaves the store with an error to show. The store and this function share one
    // login item, so setting it here reaches the store.
    if (scene == QLatin1String("settings-general-error")) {
        loginItem->failure = QStringLiteral("The autostart folder is not writable.");
        general->setLaunchAtLogin(true);
    }
    auto notch = std::make_shared<NotchSettingsStore>(fixture.defaults());
    if (scene == QLatin1String("settings-notch-off"))
        notch->setEnabled(false);
    // Stays null for the no-feed scene, and the model is then built without a backend; every other
    // scene gets the fake.
    std::unique_ptr<UpdaterBackend> updater;
    if (scene != QLatin1String("settings-general-no-feed"))
        updater = std::make_unique<test::FakeUpdater>();
    auto updates = std::make_shared<UpdatesModel>(std::move(updater));
    // The renderer is left empty and the callback ignores the image it receives, so choosing an
    // icon in a scene changes nothing outside it.
    auto appIcon = std::make_shared<AppIconModel>(
        fixture.theme(), fixture.defaults(), AppIconModel::Renderer {}, [](const std::optional<QImage>&) {});
    if (scene == QLatin1String("settings-about"))
        appIcon->setChoice(QStringLiteral("forest"));
    fixture.keep(appIcon);
    auto registry = std::make_shared<GlobalShortcutRegistry>(fixture.defaults(), std::make_unique<SceneShortcutDesktop>());
    // Only these three names start with a recorded shortcut, Ctrl+Alt+K. A name such as
    // onboarding-hotkeys passes the prefix test but not this one, so its recorder has nothing set
    // by this hook.
    if (scene == QLatin1String("settings-notch") || scene == QLatin1String("main-window-settings")
        || scene == QLatin1String("onboarding-hotkeys-set"))
        registry->setShortcut(QStringLiteral("toggleNotch"), GlobalShortcut { Qt::Key_K, Qt::ControlModifier | Qt::AltModifier });
    // The environment filled below holds raw pointers from get(). Without these calls the last
    // owners would be locals of this function, and the pages would read freed objects once it
    // returned.
    fixture.keep(loginItem);
    fixture.keep(general);
    fixture.keep(notch);
    fixture.keep(updates);
    fixture.keep(registry);

    SettingsEnvironment::Contents contents;
    contents.notchSettings = notch.get();
    contents.generalSettings = general.get();
    contents.updates = updates.get();
    contents.appIcon = appIcon.get();
    contents.registry = registry.get();
    // The identifier is the one given to setShortcut above; if the two differed, the recorded keys
    // would not belong to the row listed here.
    contents.hotkeys = { { QStringLiteral("toggleNotch"), QStringLiteral("Toggle notch") } };
    contents.menuCommands = [] {
        return QList<MenuCommandKeys> { { QStringLiteral("Settings…"), QKeySequence(QStringLiteral("Ctrl+,")) } };
    };
    contents.desktopTables = [] { return QList<GlobalShortcut> {}; };
    // Matched by suffix, so it can be combined with any page. Other scenes leave trayAvailable as
    // Contents sets it up.
    if (scene.endsWith(QLatin1String("-no-tray")))
        contents.trayAvailable = [] { return false; };
    contents.beep = [] {};
    contents.defaults = &fixture.defaults();
    // The clipboard page's "Open" apps: what a desktop with three windows shows.
    contents.runningApplications = [] {
        return QList<RunningApplication> { { QStringLiteral("org.example.Calculator"), QStringLiteral("Calculator") },
            { QStringLiteral("org.example.Passwords"), QStringLiteral("Passwords") },
            { QStringLiteral("org.example.Terminal"), QStringLiteral("Terminal") } };
    };
    // Contents is moved from here and must not be used further down. What follows changes the
    // providers, the preferences and the theme through the fixture instead.
    SettingsEnvironment::instance()->setContents(std::move(contents));

    // Each page's own state.
    if (scene == QLatin1String("settings-calendar-access"))
        fixture.calendars().setAuthorizationStatus(ProviderAuthorization::denied);
    if (scene == QLatin1String("settings-reminders-access"))
        fixture.reminders().setAuthorizationStatus(ProviderAuthorization::writeOnly);
    if (scene == QLatin1String("settings-notes-limited"))
        fixture.notes().setAccessMode(NotesAccessMode::limited(NotesAccessMode::LimitedReason::noFullDiskAccess));
    // One short and one very long identifier, joined by a comma, so the list shows both an
    // ordinary row and one that strains the width. Neither is among the running applications
    // above.
    if (scene == QLatin1String("settings-clipboard") || scene == QLatin1String("settings-clipboard-menu"))
        fixture.defaults().setString(QStringLiteral("clipboard.excludedApps"),
            QStringLiteral("org.example.Notes,com.example.a-very-long-identifier.password-manager.desktop-edition"));
    if (scene == QLatin1String("settings-focus-reduced"))
        fixture.theme().applyAccessibilityOverridesForTesting(AccessibilityOverrides { true, false, false });
    if (scene == QLatin1String("settings-focus"))
        fixture.defaults().setString(QStringLiteral("focus.celebrationStyle"), QStringLiteral("comet"));
    if (scene == QLatin1String("settings-sidebar")) {
        fixture.defaults().setString(QStringLiteral("sidebar.hiddenSections"), QStringLiteral("contacts,trash"));
        fixture.defaults().setBool(QStringLiteral("sidebar.showsSmartViews"), false);
    }
    if (scene == QLatin1String("settings-calendar") || scene == QLatin1String("settings-calendar-menu")) {
        fixture.defaults().setInteger(QStringLiteral("calendar.weekStart"), 2);
        fixture.defaults().setInteger(QStringLiteral("calendar.defaultAlertMinutes"), 10);
    }
    // A fixed version and build keep a page that prints them the same whatever build runs the
    // scene.
    AppVersion::instance()->override(QStringLiteral("2.1"), QStringLiteral("340"));
    // A shared_ptr built from a null pointer and a deleter still calls that deleter when its last
    // owner goes. It therefore works as a clean-up step: the environment drops its raw pointers
    // and the version override ends when the fixture releases it.
    fixture.keep(std::shared_ptr<void>(nullptr, [](void*) {
        SettingsEnvironment::instance()->setContents({});
        AppVersion::instance()->override(std::nullopt, std::nullopt);
    }));

    if (NavigationModel* navigation = NavigationSingleton::instance()->model()) {
        // The order matters: settings comes last and is the section left selected, with calendar
        // as the one visited before it.
        if (scene.startsWith(QLatin1String("main-window-settings"))) {
            navigation->setSection(SidebarSection::calendar);
            navigation->setSection(SidebarSection::settings);
        }
        // Names are compared whole here. main-window-settings opens notch, while every name not
        // listed, settings-notch included, leaves the navigation model on general.
        if (scene == QLatin1String("main-window-settings"))
            navigation->setSettingsSection(QStringLiteral("notch"));
        else if (scene == QLatin1String("main-window-settings-permissions"))
            navigation->setSettingsSection(QStringLiteral("permissions"));
        else if (scene == QLatin1String("main-window-settings-calendar"))
            navigation->setSettingsSection(QStringLiteral("calendar"));
        else if (scene == QLatin1String("main-window-settings-feedback"))
            navigation->setSettingsSection(QStringLiteral("feedback"));
        else if (scene == QLatin1String("main-window-settings-release-notes"))
            navigation->setSettingsSection(QStringLiteral("releaseNotes"));
        else
            navigation->setSettingsSection(QStringLiteral("general"));
    }
});

} // namespace

} // namespace vantle

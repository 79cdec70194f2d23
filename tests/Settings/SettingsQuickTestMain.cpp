// The Qt Quick Test runner of the settings pages and the hotkey recorder,
// over the mock services, fake stores and a registry over a scripted desktop.
#include "FeatureUI/Design/AmbientMotion.h"
#include "FeatureUI/ReleaseNotes/ReleaseNotesModel.h"
#include "FeatureUI/Services/GeneralSettingsStore.h"
#include "FeatureUI/Services/NotchSettingsStore.h"
#include "FeatureUI/Services/UpdatesModel.h"
#include "FeatureUI/Settings/SettingsEnvironment.h"
#include "PermissionCenter/PermissionCenter.h"
#include "PermissionCenter/PermissionProbing.h"
#include "Persistence/InMemoryKeyValueStore.h"
#include "Platform/GlobalShortcuts/GlobalShortcutRegistry.h"
#include "Platform/UserDefaults.h"
#include "SettingsTestSupport.h"
#include "Theming/ThemeEngine.h"
#include "support/MockServicesQuickSetup.h"
#include "support/SettingsFakes.h"
#include "support/TestRawServer.h"

#include <QQmlContext>
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

// These modules are linked in statically; naming their plugins here keeps them in the program for
// the tests' imports.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ReleaseNotesPlugin)

namespace vantle::test {

// What a test changes about the settings' world: the stores, made afresh.
class SettingsQuickFixture : public QObject
{
    Q_OBJECT

public:
    // Keeps a reference, so the preferences must outlive the fixture. The reset fills the
    // environment before the first test asks for anything.
    explicit SettingsQuickFixture(UserDefaults& defaults)
        : m_defaults(defaults)
    {
        reset();
    }

    // Fresh stores over emptied preferences, a feed and a login item that works.
    Q_INVOKABLE void reset()
    {
        // The environment holds plain pointers to the stores, so they are withdrawn before the
        // stores behind them are replaced.
        SettingsEnvironment::instance()->setContents({});
        // The preferences are emptied before the new stores are built over them, so no store
        // starts from an earlier test's values.
        for (const QString& key : m_defaults.keys())
            m_defaults.remove(key);
        m_loginItem = std::make_shared<FakeLoginItem>();
        m_general = std::make_unique<GeneralSettingsStore>(m_defaults, m_loginItem);
        m_notch = std::make_unique<NotchSettingsStore>(m_defaults);
        m_updates = std::make_unique<UpdatesModel>(std::make_unique<FakeUpdater>());
        m_registry = std::make_unique<GlobalShortcutRegistry>(m_defaults, std::make_unique<ScriptedDesktop>());
        SettingsEnvironment::Contents contents;
        // Only pointers are handed out here; the fixture goes on owning the stores.
        contents.notchSettings = m_notch.get();
        contents.generalSettings = m_general.get();
        contents.updates = m_updates.get();
        contents.registry = m_registry.get();
        contents.hotkeys = { { QStringLiteral("toggleNotch"), QStringLiteral("Toggle notch") } };
        contents.menuCommands = [] {
            return QList<MenuCommandKeys> { { QStringLiteral("Settings…"), QKeySequence(QStringLiteral("Ctrl+,")) } };
        };
        contents.desktopTables = [] { return QList<GlobalShortcut> {}; };
        // Counts instead of making a sound. The lambda holds this fixture, so the environment must
        // be emptied before the fixture goes.
        contents.beep = [this] { ++m_beeps; };
        contents.defaults = &m_defaults;
        SettingsEnvironment::instance()->setContents(std::move(contents));
        // Zeroed last, so that nothing during the setup above counts as a beep of the test.
        m_beeps = 0;
    }
    // Acts on the login item of the current world; the next reset() makes a new one without this
    // failure.
    Q_INVOKABLE void failLoginItem(const QString& reason) { m_loginItem->failure = reason; }
    // A desktop that shows tray icons, or one that does not.
    Q_INVOKABLE void setTrayAvailable(bool available)
    {
        // Contents are set as a whole, so one field is changed in a copy and the rest is put back
        // as it was.
        SettingsEnvironment::Contents contents = SettingsEnvironment::instance()->contents();
        contents.trayAvailable = [available] { return available; };
        SettingsEnvironment::instance()->setContents(std::move(contents));
    }
    // A build without an update feed.
    Q_INVOKABLE void dropFeed()
    {
        SettingsEnvironment::Contents contents = SettingsEnvironment::instance()->contents();
        // Made without an updater, unlike the model in reset().
        m_updates = std::make_unique<UpdatesModel>();
        contents.updates = m_updates.get();
        SettingsEnvironment::instance()->setContents(std::move(contents));
    }
    Q_INVOKABLE [[nodiscard]] int beeps() const { return m_beeps; }
    // A release-notes model in one state: "list" (a cached document, no
    // service: shown offline), "error" (no cache, no service) or "loading"
    // (no cache, a service that never answers).
    Q_INVOKABLE QObject* releaseNotes(const QString& state)
    {
        // Each call starts from an empty cache and no endpoint. Left so, that is the "error"
        // state, and a state name not handled below ends there too.
        auto cache = std::make_shared<InMemoryKeyValueStore>();
        std::optional<QUrl> endpoint;
        // The entries cover the forms a release can take: with a headline, with an empty one, and
        // with none and no changes.
        if (state == QLatin1String("list"))
            cache->write(ReleaseNotesClient::kCacheKey, R"({"releases": [
                {"version": "9.0.0", "date": "2026-12-01", "level": "minor", "headline": "Later",
                 "changes": [{"type": "new", "text": "Nine"}]},
                {"version": "0.1.0", "date": "2026-11-01", "level": "minor", "headline": "",
                 "changes": [{"type": "fixed", "text": "Mended sync"}, {"type": "new", "text": "Café"}]},
                {"version": "0.0.1", "date": "2026-10-01", "level": "patch", "changes": []}]})");
        // Connects to a server that stalls, so the request stays open and the model stays in its
        // loading state.
        if (state == QLatin1String("loading"))
            endpoint = m_stalling.url(QStringLiteral("/changelog"));
        m_releaseNotes = std::make_unique<ReleaseNotesModel>(ReleaseNotesClient(endpoint, cache));
        // An object without a parent that an invokable returns would otherwise belong to the QML
        // engine, which could delete it while the unique_ptr still owns it. The pointer is good
        // until the next call, which replaces the model.
        QQmlEngine::setObjectOwnership(m_releaseNotes.get(), QQmlEngine::CppOwnership);
        return m_releaseNotes.get();
    }

private:
    UserDefaults& m_defaults;
    std::shared_ptr<FakeLoginItem> m_loginItem;
    std::unique_ptr<GeneralSettingsStore> m_general;
    std::unique_ptr<NotchSettingsStore> m_notch;
    std::unique_ptr<UpdatesModel> m_updates;
    std::unique_ptr<GlobalShortcutRegistry> m_registry;
    // Declared before the release-notes model, so the server outlives the client that waits on it.
    TestRawServer m_stalling { TestRawServer::Mode::Stall };
    std::unique_ptr<ReleaseNotesModel> m_releaseNotes;
    int m_beeps = 0;
};

// A probe whose states the test sets; a revoke answers what the test chose.
class SettableProbe final : public PermissionProbing
{
public:
    // Indexed by the number of the Permission, as revoke() does: notes automation is 3, full disk
    // access 4 and the microphone 5, which is not the order of the functions below.
    PermissionState states[6] {};
    bool revokeSucceeds = true;

    PermissionState calendarsStatus() override { return states[0]; }
    PermissionState remindersStatus() override { return states[1]; }
    PermissionState contactsStatus() override { return states[2]; }
    PermissionState microphoneStatus() override { return states[5]; }
    PermissionState fullDiskAccessStatus() override { return states[4]; }
    PermissionState notesAutomationStatus(PermissionState) override { return states[3]; }
    QCoro::Task<PermissionState> requestCalendars() override { co_return granting(0); }
    QCoro::Task<PermissionState> requestReminders() override { co_return granting(1); }
    QCoro::Task<PermissionState> requestContacts() override { co_return granting(2); }
    // Unlike the three requests above, this one and the next grant nothing: they answer the state
    // the test has set.
    QCoro::Task<PermissionState> requestMicrophone() override { co_return states[5]; }
    QCoro::Task<PermissionState> requestNotesAutomation() override { co_return states[3]; }
    // A refused revoke leaves the state alone, so a page can be tested with a permission that
    // stays granted.
    QCoro::Task<bool> revoke(Permission permission) override
    {
        if (revokeSucceeds)
            states[int(permission)] = PermissionState::notDetermined;
        co_return revokeSucceeds;
    }

private:
    // The state is stored as well as returned, so a later status call agrees with the answer to
    // the request.
    PermissionState granting(int index)
    {
        states[index] = PermissionState::granted;
        return states[index];
    }
};

// The permissions page's world: a center over the settable probe, and the
// theme's Reduce Motion.
class PermissionsQuickFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* center READ center CONSTANT FINAL)

public:
    // Members are built in the order of their declaration, so the probe is there when the center
    // takes it. The fixture keeps its own hold on it to change the states later.
    explicit PermissionsQuickFixture(ThemeEngine& theme)
        : m_probe(std::make_shared<SettableProbe>())
        , m_center(m_probe)
        , m_theme(theme)
    { }
    [[nodiscard]] QObject* center() { return &m_center; }

    // Every state by its raw name, in the order of Permission.
    Q_INVOKABLE void setStates(const QStringList& states, bool revokeSucceeds)
    {
        // A list shorter than six leaves the remaining states as they were: two names change only
        // indices 0 and 1. A name that matches no case also leaves its state alone.
        for (int i = 0; i < 6 && i < states.size(); ++i)
            for (const auto& [value, text] : EnumTraits<PermissionState>::cases)
                if (states[i] == QLatin1String(text))
                    m_probe->states[i] = value;
        m_probe->revokeSucceeds = revokeSucceeds;
        // The probe does not announce changes, so the center is made to read it again.
        m_center.refresh();
    }
    Q_INVOKABLE [[nodiscard]] bool isMonitoring() const { return m_center.isMonitoring(); }
    // Only the first of the three overrides follows the argument; the other two are switched off.
    Q_INVOKABLE void setReduceMotion(bool on) { m_theme.applyAccessibilityOverridesForTesting({ on, false, false }); }

private:
    std::shared_ptr<SettableProbe> m_probe;
    PermissionCenter m_center;
    ThemeEngine& m_theme;
};

// Prepares each QML engine for the tests: it puts the two fixtures in reach of the QML code as
// settingsFixture and permissionsFixture. Qt Quick Test finds the public slots by name, so they
// must keep these names.
class SettingsQuickSetup : public MockServicesQuickSetup
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // The data-flow lanes' motion is watched, whatever renderer draws them here.
        AmbientMotion::setRendererForTesting(AmbientMotion::Renderer::Hardware);
        // The base class goes first, because its harness is used right below for the theme.
        MockServicesQuickSetup::qmlEngineAvailable(engine);
        // The appearance page edits the engine itself.
        Theme::instance()->setEngine(m_harness->theme.get());
        // The null checks let a further call keep the preferences and fixtures already made and
        // only hand them to the engine it was given.
        if (!m_defaults)
            m_defaults = std::make_unique<UserDefaults>(m_folder.filePath(QStringLiteral("preferences.json")));
        if (!m_fixture)
            m_fixture = std::make_unique<SettingsQuickFixture>(*m_defaults);
        engine->rootContext()->setContextProperty(QStringLiteral("settingsFixture"), m_fixture.get());
        if (!m_permissions)
            m_permissions = std::make_unique<PermissionsQuickFixture>(*m_harness->theme);
        engine->rootContext()->setContextProperty(QStringLiteral("permissionsFixture"), m_permissions.get());
    }
    void cleanupTestCase()
    {
        // The permissions fixture refers to the harness's theme, so it goes before the base class
        // cleans up. The settings fixture still lives while the environment drops its pointers.
        m_permissions.reset();
        SettingsEnvironment::instance()->setContents({});
        Theme::instance()->setEngine(nullptr);
        MockServicesQuickSetup::cleanupTestCase();
    }

private:
    // The order counts when the setup is destroyed: the fixtures go first, then the preferences
    // they refer to, then the folder with the file.
    QTemporaryDir m_folder;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<SettingsQuickFixture> m_fixture;
    std::unique_ptr<PermissionsQuickFixture> m_permissions;
};

} // namespace vantle::test

// Defines main() and runs the QML tests with this setup. The include of the .moc file is needed
// because classes with Q_OBJECT are declared in a .cpp file.
QUICK_TEST_MAIN_WITH_SETUP(settings, vantle::test::SettingsQuickSetup)

#include "SettingsQuickTestMain.moc"
#include "moc_MockServicesQuickSetup.cpp"

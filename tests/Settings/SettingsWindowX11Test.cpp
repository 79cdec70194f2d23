// Settings in the application's window over the mock services: opened from
// the menu's keys, the top bar and a section request; the hotkey recorded
// with real keys through the X server (xdotool), stored in a registry over
// X11 key grabs, and refused where a menu command or another client holds
// the keys.
#include "App/AppCommands.h"
#include "App/HotkeyRouter.h"
#include "App/MainWindowOpener.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/GeneralSettingsStore.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/NotchSettingsStore.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Services/UpdatesModel.h"
#include "FeatureUI/Settings/AppIcon.h"
#include "FeatureUI/Settings/SettingsEnvironment.h"
#include "Platform/GlobalShortcuts/GlobalShortcutRegistry.h"
#include "Platform/GlobalShortcuts/X11GlobalShortcutBackend.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/SettingsFakes.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CommandPalettePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

const QString kNotchHotkey = QStringLiteral("toggleNotch");

class SettingsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
        opener.setNavigation(&navigation);
        opener.setOpenWindowAction([this](const QString&) {
            if (window)
                window->show();
        });
        AppCommands::Actions actions;
        actions.openWindow = [this] { opener.open(); };
        actions.checkForUpdates = [this] { updates.checkForUpdates(); };
        actions.canCheckForUpdates = [this] { return updates.canCheckForUpdates(); };
        commands = std::make_unique<AppCommands>(*harness.services, navigation, opener, std::move(actions));
        AppCommands::install(commands.get());

        auto backend = std::make_unique<X11GlobalShortcutBackend>();
        ASSERT_TRUE(backend->isAvailable());
        registry = std::make_unique<GlobalShortcutRegistry>(*harness.defaults, std::move(backend));
        router = std::make_unique<HotkeyRouter>(*registry, HotkeyRouter::Notch { [] { return true; }, [this] { ++notchToggles; } });

        appIcon = std::make_unique<AppIconModel>(*harness.theme, *harness.defaults);
        appIcon->start();

        SettingsEnvironment::Contents contents;
        contents.appIcon = appIcon.get();
        contents.notchSettings = &notch;
        contents.generalSettings = &general;
        contents.updates = &updates;
        contents.registry = registry.get();
        contents.hotkeys = { { kNotchHotkey, QStringLiteral("Toggle notch") } };
        const AppCommands* table = commands.get();
        contents.menuCommands = [table] {
            QList<MenuCommandKeys> keys;
            for (const AppCommand& command : table->commands())
                if (!command.keys.isEmpty())
                    keys.append({ command.title, QKeySequence::fromString(command.keys, QKeySequence::PortableText) });
            return keys;
        };
        contents.desktopTables = [] { return QList<GlobalShortcut> {}; };
        contents.beep = [this] { ++beeps; };
        contents.defaults = harness.defaults.get();
        SettingsEnvironment::instance()->setContents(std::move(contents));

        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Vantle.App\n"
                          "ApplicationWindow { width: 1200; height: 800; menuBar: AppMenuBar {}\n"
                          "  MainWindowScene { anchors.fill: parent } }",
            QUrl(QStringLiteral("qrc:/settings-window-test.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << qPrintable(component.errorString());
        window->setGeometry(60, 40, 1200, 800);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
        // The menu's items (and their keys) come after the first frame.
        QTest::qWait(300);
    }
    void TearDown() override
    {
        window.reset();
        deliverPostedWork();
        SettingsEnvironment::instance()->setContents({});
        AppCommands::install(nullptr);
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }

    QQuickItem* item(const QString& name) const { return findItemNamed(window->contentItem(), name); }
    bool click(QQuickItem* target)
    {
        if (!target)
            return false;
        const QPointF centre = window->mapToGlobal(target->mapToScene(QPointF(target->width() / 2, target->height() / 2)));
        return pointerTo(centre) && xdotool({ QStringLiteral("click"), QStringLiteral("1") });
    }
    // The window's _NET_WM_ICON as the window manager reads it.
    QByteArray windowIcon() const
    {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        const QByteArray name("_NET_WM_ICON");
        xcb_intern_atom_reply_t* atom
            = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, quint16(name.size()), name.constData()), nullptr);
        QByteArray data;
        if (atom) {
            xcb_get_property_reply_t* reply = xcb_get_property_reply(connection,
                xcb_get_property(connection, 0, xcb_window_t(window->winId()), atom->atom, XCB_ATOM_CARDINAL, 0, 4 * 1024 * 1024), nullptr);
            if (reply) {
                data = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
                std::free(reply);
            }
            std::free(atom);
        }
        xcb_disconnect(connection);
        return data;
    }
    bool keys(const QString& combination) { return xdotool({ QStringLiteral("key"), combination }); }
    QString recorderText() const
    {
        QQuickItem* button = item(QStringLiteral("recorderButton"));
        return button ? button->property("text").toString() : QString();
    }
    QString recorderError() const
    {
        QQuickItem* text = item(QStringLiteral("recorderErrorText"));
        QQuickItem* line = item(QStringLiteral("hotkeyRecorderError"));
        return text && line && line->property("message").toString().size() ? text->property("text").toString() : QString();
    }
    void openNotchSection()
    {
        navigation.setSettingsSection(QStringLiteral("notch"));
        navigation.setSection(SidebarSection::settings);
        ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("recorderButton")) != nullptr; }, 10000));
        // Clicks land where the page's first frame put the button.
        settle();
    }
    void settle()
    {
        bool swapped = false;
        const auto connection = QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] { swapped = true; });
        window->update();
        spinUntil([&] { return swapped; }, 2000);
        QObject::disconnect(connection);
        QTest::qWait(100);
    }
    void record()
    {
        ASSERT_TRUE(click(item(QStringLiteral("recorderButton"))));
        ASSERT_TRUE(spinUntil([&] { return recorderText() == QStringLiteral("Press shortcut\u2026"); }));
    }

    TemporaryXdg xdg;
    ServicesHarness harness;
    NavigationModel navigation;
    MainWindowOpener opener;
    NotchSettingsStore notch { *harness.defaults };
    GeneralSettingsStore general { *harness.defaults, std::make_shared<FakeLoginItem>() };
    FakeUpdater* feed = new FakeUpdater;
    UpdatesModel updates { std::unique_ptr<UpdaterBackend>(feed) };
    std::unique_ptr<AppIconModel> appIcon;
    std::unique_ptr<AppCommands> commands;
    std::unique_ptr<GlobalShortcutRegistry> registry;
    std::unique_ptr<HotkeyRouter> router;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    int beeps = 0;
    int notchToggles = 0;
};

} // namespace

TEST_F(SettingsWindow, OpensFromTheMenuKeysTheTopBarAndARequest)
{
    navigation.setSection(SidebarSection::calendar);
    ASSERT_TRUE(keys(QStringLiteral("ctrl+comma")));
    ASSERT_TRUE(spinUntil([&] { return navigation.section() == SidebarSection::settings; }));
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("generalSettingsView")) != nullptr; }, 10000)) << "General by default";
    settle();

    // The gear leaves Settings for the page it came from, and comes back.
    ASSERT_TRUE(click(item(QStringLiteral("settingsButton"))));
    ASSERT_TRUE(spinUntil([&] { return navigation.section() == SidebarSection::calendar; }));
    ASSERT_TRUE(click(item(QStringLiteral("settingsButton"))));
    ASSERT_TRUE(spinUntil([&] { return navigation.section() == SidebarSection::settings; }));

    // "Settings…" clicked in the application menu.
    navigation.setSection(SidebarSection::calendar);
    ASSERT_TRUE(click(findItem(window->contentItem(), [](QQuickItem* candidate) {
        return candidate->inherits("QQuickMenuBarItem") && candidate->property("text").toString() == QLatin1String("Vantle");
    })));
    QQuickItem* command = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (command = item(QStringLiteral("command.settings"))) && command->isVisible(); }));
    settle();
    ASSERT_TRUE(click(command));
    ASSERT_TRUE(spinUntil([&] { return navigation.section() == SidebarSection::settings; }));

    // What an access card's "Open Settings" asks for.
    navigation.setSection(SidebarSection::home);
    NavigationSingleton::instance()->openSettingsSection(QStringLiteral("permissions"));
    ASSERT_TRUE(spinUntil([&] {
        QQuickItem* header = item(QStringLiteral("headerTitle"));
        return header && header->property("text").toString() == QStringLiteral("Permissions");
    }));
    EXPECT_EQ(navigation.settingsSection(), QStringLiteral("permissions"));
    EXPECT_FALSE(navigation.pendingSettingsSection());

    // The sidebar of sections and its way back.
    ASSERT_TRUE(click(item(QStringLiteral("settingsSection_about"))));
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("aboutSettingsView")) != nullptr; }));
    settle();
    ASSERT_TRUE(click(item(QStringLiteral("viewReleaseNotesButton"))));
    ASSERT_TRUE(spinUntil([&] { return navigation.settingsSection() == QStringLiteral("releaseNotes"); }));
    ASSERT_TRUE(click(item(QStringLiteral("settingsBackRow"))));
    ASSERT_TRUE(spinUntil([&] { return navigation.section() == SidebarSection::home; }));
}

TEST_F(SettingsWindow, ARecordedHotkeyIsStoredAndTogglesTheNotch)
{
    openNotchSection();
    EXPECT_EQ(recorderText(), QStringLiteral("Record Shortcut"));
    record();
    ASSERT_TRUE(keys(QStringLiteral("ctrl+alt+k")));
    ASSERT_TRUE(spinUntil([&] { return recorderText() == QStringLiteral("Ctrl+Alt+K"); }));
    EXPECT_EQ(registry->shortcut(kNotchHotkey), (GlobalShortcut { Qt::Key_K, Qt::ControlModifier | Qt::AltModifier }));
    EXPECT_EQ(beeps, 0);

    ASSERT_TRUE(keys(QStringLiteral("ctrl+alt+k")));
    ASSERT_TRUE(spinUntil([&] { return notchToggles == 1; }));

    // Escape ends a new recording and keeps the shortcut.
    record();
    ASSERT_TRUE(keys(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return recorderText() == QStringLiteral("Ctrl+Alt+K"); }));
    EXPECT_FALSE(registry->isSuspended(kNotchHotkey));
}

TEST_F(SettingsWindow, MenuKeysAndKeysAnotherClientHoldsAreRefused)
{
    openNotchSection();
    record();
    ASSERT_TRUE(keys(QStringLiteral("ctrl+comma")));
    ASSERT_TRUE(spinUntil([&] { return beeps == 1; }));
    EXPECT_EQ(recorderError(), QStringLiteral("Already used by the \u201CSettings\u2026\u201D menu command."));
    EXPECT_EQ(navigation.settingsSection(), QStringLiteral("notch")) << "the command did not run";
    EXPECT_EQ(recorderText(), QStringLiteral("Press shortcut\u2026"));

    // Another X client holds Ctrl+Alt+J on the root window.
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(other);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, 'j');
    ASSERT_TRUE(codes && *codes != XCB_NO_SYMBOL);
    const xcb_keycode_t code = *codes;
    std::free(codes);
    xcb_key_symbols_free(symbols);
    const quint16 ctrlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
    for (const quint16 locks : { 0, int(XCB_MOD_MASK_LOCK), int(XCB_MOD_MASK_2), int(XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2) })
        xcb_grab_key(other, 1, root, quint16(ctrlAlt | locks), code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));

    ASSERT_TRUE(keys(QStringLiteral("ctrl+alt+j")));
    ASSERT_TRUE(spinUntil([&] { return beeps == 2; }));
    EXPECT_TRUE(recorderError().startsWith(QStringLiteral("Already a desktop shortcut."))) << qPrintable(recorderError());
    EXPECT_FALSE(registry->shortcut(kNotchHotkey));
    xcb_disconnect(other);

    // Choosing another section ends the recording.
    ASSERT_TRUE(click(item(QStringLiteral("settingsSection_general"))));
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("generalSettingsView")) != nullptr; }));
    EXPECT_FALSE(registry->isSuspended(kNotchHotkey));
}

TEST_F(SettingsWindow, CheckForUpdatesRunsFromTheMenuAndThePage)
{
    ASSERT_TRUE(AppCommands::instance()->isEnabled(QStringLiteral("checkForUpdates")));
    QQuickItem* menu = findItem(window->contentItem(), [](QQuickItem* candidate) {
        return candidate->inherits("QQuickMenuBarItem") && candidate->property("text").toString() == QLatin1String("Vantle");
    });
    ASSERT_TRUE(click(menu));
    QQuickItem* item = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (item = this->item(QStringLiteral("command.checkForUpdates"))) && item->isVisible(); }));
    settle();
    EXPECT_TRUE(item->isEnabled());
    ASSERT_TRUE(click(item));
    ASSERT_TRUE(spinUntil([&] { return feed->checksStarted == 1; }));

    navigation.setSettingsSection(QStringLiteral("general"));
    navigation.setSection(SidebarSection::settings);
    ASSERT_TRUE(spinUntil([&] { return this->item(QStringLiteral("checkForUpdatesButton")) != nullptr; }));
    settle();
    ASSERT_TRUE(click(this->item(QStringLiteral("checkForUpdatesButton"))));
    ASSERT_TRUE(spinUntil([&] { return feed->checksStarted == 2; }));

    // Without a feed the command is off.
    UpdatesModel none;
    AppCommands::Actions actions;
    actions.checkForUpdates = [&none] { none.checkForUpdates(); };
    actions.canCheckForUpdates = [&none] { return none.canCheckForUpdates(); };
    const AppCommands withoutFeed(*harness.services, navigation, opener, std::move(actions));
    EXPECT_FALSE(withoutFeed.isEnabled(QStringLiteral("checkForUpdates")));
}

TEST_F(SettingsWindow, TheIconPickerChangesTheWindowsIcon)
{
    const QByteArray installed = windowIcon();
    navigation.setSettingsSection(QStringLiteral("about"));
    navigation.setSection(SidebarSection::settings);
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("appIcon_forest")) != nullptr; }, 10000));
    settle();
    ASSERT_TRUE(click(item(QStringLiteral("appIcon_forest"))));
    ASSERT_TRUE(spinUntil([&] { return appIcon->choice() == QStringLiteral("forest"); }));
    QByteArray forest;
    ASSERT_TRUE(spinUntil([&] { return !(forest = windowIcon()).isEmpty() && forest != installed; }));
    // Sizes up to 256 only: a 1024-pixel icon would be 4 MiB on the window.
    EXPECT_LT(forest.size(), 400 * 1024);

    ASSERT_TRUE(click(item(QStringLiteral("appIcon_automatic"))));
    ASSERT_TRUE(spinUntil([&] { return appIcon->choice() == QStringLiteral("automatic"); }));
    ASSERT_TRUE(spinUntil([&] { return windowIcon() == installed; }));
}

#include "App/HotkeyRouter.h"
#include "AppProcess.h"
#include "Platform/GlobalShortcuts/GlobalShortcutRegistry.h"
#include "Platform/GlobalShortcuts/X11GlobalShortcutBackend.h"
#include "Platform/UserDefaults.h"
#include "support/RunningAppWindow.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

using namespace vantle;

namespace {

void pressKeys(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(tool.waitForFinished(10000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

// Lets the grabbed events reach us (the server answers a round trip after
// the events it sent before) and the queued key-up action run.
void settleKeys()
{
    test::inputDelivered();
    QCoreApplication::processEvents();
}

class GlobalShortcutX11 : public ::testing::Test
{
protected:
    GlobalShortcutX11()
    {
        auto owned = std::make_unique<X11GlobalShortcutBackend>();
        available = owned->isAvailable();
        registry = std::make_unique<GlobalShortcutRegistry>(defaults, std::move(owned));
        router = std::make_unique<HotkeyRouter>(*registry, HotkeyRouter::Notch { [this] { return enabled; }, [this] { ++toggles; } });
    }

    test::TemporaryXdg xdg;
    UserDefaults defaults { xdg.path(QStringLiteral("preferences.json")) };
    bool available = false;
    std::unique_ptr<GlobalShortcutRegistry> registry;
    std::unique_ptr<HotkeyRouter> router;
    bool enabled = true;
    int toggles = 0;
};

} // namespace

TEST_F(GlobalShortcutX11, AStoredShortcutFiresOnceOnReleaseEvenWhenHeld)
{
    ASSERT_TRUE(available);
    pressKeys({ QStringLiteral("key"), QStringLiteral("ctrl+alt+k") });
    settleKeys();
    EXPECT_EQ(toggles, 0); // nothing recorded yet

    ASSERT_EQ(
        registry->setShortcut(toggleNotch, { Qt::Key_K, Qt::ControlModifier | Qt::AltModifier }), GlobalShortcutBackend::Grab::grabbed);
    pressKeys({ QStringLiteral("keydown"), QStringLiteral("ctrl+alt+k") });
    settleKeys();
    EXPECT_EQ(toggles, 0); // not on the press
    // Not a wait: the hold itself is the input, long enough for the server's auto-repeat.
    QTest::qWait(1200);
    EXPECT_EQ(toggles, 0);
    pressKeys({ QStringLiteral("keyup"), QStringLiteral("k") });
    pressKeys({ QStringLiteral("keyup"), QStringLiteral("ctrl+alt") });
    settleKeys();
    EXPECT_EQ(toggles, 1);

    // Caps Lock on changes nothing.
    pressKeys({ QStringLiteral("key"), QStringLiteral("Caps_Lock") });
    pressKeys({ QStringLiteral("key"), QStringLiteral("ctrl+alt+k") });
    pressKeys({ QStringLiteral("key"), QStringLiteral("Caps_Lock") });
    settleKeys();
    EXPECT_EQ(toggles, 2);

    // Other modifiers are another shortcut.
    pressKeys({ QStringLiteral("key"), QStringLiteral("ctrl+shift+alt+k") });
    settleKeys();
    EXPECT_EQ(toggles, 2);
}

TEST_F(GlobalShortcutX11, SuspendedRemovedOrNotchOffNothingToggles)
{
    ASSERT_TRUE(available);
    registry->setShortcut(toggleNotch, { Qt::Key_J, Qt::ControlModifier | Qt::AltModifier });
    registry->suspend({ toggleNotch });
    pressKeys({ QStringLiteral("key"), QStringLiteral("ctrl+alt+j") });
    settleKeys();
    EXPECT_EQ(toggles, 0);
    registry->resume({ toggleNotch });

    enabled = false;
    pressKeys({ QStringLiteral("key"), QStringLiteral("ctrl+alt+j") });
    settleKeys();
    EXPECT_EQ(toggles, 0);
    enabled = true;
    pressKeys({ QStringLiteral("key"), QStringLiteral("ctrl+alt+j") });
    settleKeys();
    EXPECT_EQ(toggles, 1);

    registry->removeShortcut(toggleNotch);
    pressKeys({ QStringLiteral("key"), QStringLiteral("ctrl+alt+j") });
    settleKeys();
    EXPECT_EQ(toggles, 1);
}

TEST_F(GlobalShortcutX11, AShortcutAnotherClientGrabbedIsTaken)
{
    ASSERT_TRUE(available);
    // Another client: its own connection, its own grab.
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(other);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, 'm');
    ASSERT_NE(codes, nullptr);
    const quint16 mods = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
    xcb_generic_error_t* error
        = xcb_request_check(other, xcb_grab_key_checked(other, 1, root, mods, codes[0], XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    ASSERT_EQ(error, nullptr);

    const GlobalShortcut taken { Qt::Key_M, Qt::ControlModifier | Qt::AltModifier };
    EXPECT_EQ(registry->probe(taken), GlobalShortcutBackend::Grab::taken);
    EXPECT_EQ(registry->setShortcut(toggleNotch, taken), GlobalShortcutBackend::Grab::taken);
    EXPECT_TRUE(registry->isTaken(toggleNotch));
    EXPECT_EQ(registry->probe({ Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier }), GlobalShortcutBackend::Grab::grabbed);

    free(codes);
    xcb_key_symbols_free(symbols);
    xcb_disconnect(other);
    // The other client is gone: the shortcut can be taken now.
    EXPECT_EQ(registry->setShortcut(toggleNotch, taken), GlobalShortcutBackend::Grab::grabbed);
    EXPECT_FALSE(registry->isTaken(toggleNotch));
}

TEST(ToggleNotchCommand, TogglesTheRunningInstanceOrStartsOneWithoutItsWindow)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;

    // None running: it starts without its window, then toggles.
    test::AppProcess first(root.path(), bus.address(), QStringLiteral("xcb"));
    first.start({ QStringLiteral("--toggle-notch") });
    ASSERT_TRUE(first.waitForOutput(QStringLiteral("com.vantle.app.Hotkeys: Toggle notch\n"))) << first.output().toStdString();
    EXPECT_FALSE(first.output().contains(QStringLiteral("Main window shown")));

    // Running: the next starts toggle it, typically while the first toggle
    // still makes the panel's content. A start is answered before its toggle
    // runs, and after the toggles asked for before it: the third start's
    // answer shows the instance lived through the second's toggle.
    for (int start = 2; start <= 3; ++start) {
        test::AppProcess next(root.path(), bus.address(), QStringLiteral("xcb"));
        next.start({ QStringLiteral("--toggle-notch") });
        EXPECT_EQ(next.waitForExit(), 0) << next.output().toStdString() << "\nThe first start:\n" << first.output().toStdString();
        ASSERT_TRUE(
            test::spinUntil([&] { return first.output().count(QStringLiteral("com.vantle.app.Hotkeys: Toggle notch\n")) == start; }, 20000))
            << first.output().toStdString();
    }
    EXPECT_EQ(first.output().count(QStringLiteral("Toggle notch requested by another start")), 2) << first.output().toStdString();
    EXPECT_FALSE(first.output().contains(QStringLiteral("Main window shown")));
}

// The window restored onto Settings › Notch draws its first frame before the
// application hands the page its shortcut registry: Record there, a real
// combination, and the hotkey is stored and toggles the notch.
TEST(ToggleNotchCommand, AWindowRestoredOntoTheNotchSettingsRecordsTheHotkey)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;
    test::AppProcess app(root.path(), bus.address(), QStringLiteral("xcb"));
    const QString preferencesFile = root.filePath(QStringLiteral("XDG_CONFIG_HOME/Vantle/preferences.json"));
    {
        UserDefaults preferences(preferencesFile);
        preferences.setString(QStringLiteral("scene.main.nav.section"), QStringLiteral("settings"));
        preferences.setString(QStringLiteral("scene.main.settings.section"), QStringLiteral("notch"));
    }
    app.logWindowRests();
    app.start({});
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("Global shortcuts through: x11"))) << app.output().toStdString();
    // Started to its last step and at rest.
    ASSERT_TRUE(test::restsAfterLine(app, QStringLiteral("Start-up step: whatsNew"))) << app.output().toStdString();
    // The Hotkey card's "Record Shortcut" button in the window's default
    // frame: taken, and the recorder shows it records.
    const qsizetype beforeClick = test::outputEnd(app);
    ASSERT_TRUE(app.clickInMainWindow(0.7625, 0.553));
    ASSERT_TRUE(test::takesInputAndRests(app, beforeClick)) << app.output().toStdString();
    pressKeys({ QStringLiteral("key"), QStringLiteral("ctrl+alt+k") });
    ASSERT_TRUE(test::spinUntil(
        [&] { return UserDefaults(preferencesFile).stringValue(QStringLiteral("hotkeys.toggleNotch")).value.has_value(); }, 20000))
        << app.output().toStdString();
    pressKeys({ QStringLiteral("key"), QStringLiteral("ctrl+alt+k") });
    EXPECT_TRUE(app.waitForOutput(QStringLiteral("com.vantle.app.Hotkeys: Toggle notch\n"), 20000)) << app.output().toStdString();
}

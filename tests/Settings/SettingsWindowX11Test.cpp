// Settings in the application's window over the mock services: opened from
// the menu's keys, the top bar and a section request; the hotkey recorded
// with real keys through the X server (xdotool), stored in a registry over
// X11 key grabs, and refused where a menu command or another client holds
// the keys.
#include "App/AppCommands.h"
#include "App/HotkeyRouter.h"
#include "App/MainWindowOpener.h"
#include "App/NotchWindowCoordinator.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Notch/NotchPanelActions.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/GeneralSettingsStore.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/NotchSettingsStore.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Services/UpdatesModel.h"
#include "FeatureUI/Settings/AppIcon.h"
#include "FeatureUI/Settings/SettingsEnvironment.h"
#include "FeatureUI/Settings/SettingsSections.h"
#include "NotchKit/NotchPanel.h"
#include "Platform/GlobalShortcuts/GlobalShortcutRegistry.h"
#include "Platform/GlobalShortcuts/X11GlobalShortcutBackend.h"
#include "Platform/UserDefaults.h"
#include "Platform/X11Desktop/X11Desktop.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "support/KeyboardReach.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/SettingsFakes.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

// Drives the application's window with pointer and key events sent by xdotool, then reads the
// result from the navigation model, the hotkey registry, the preferences and the X server. The
// fixture builds its own models for each test and installs them in process-wide singletons that
// the QML scene reads, so the scene is created after them and destroyed before they are cleared.
// Input comes back as X events some time later, so a test polls with spinUntil for an effect and
// settles the window before it clicks again. Effects outside the scene are counted in beeps,
// notchToggles and the fake updater's checksStarted.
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

// The id under which the registry stores and suspends the hotkey; the recorder gets the same one
// through contents.hotkeys. HotkeyRouter is given no id here, so notchToggles rises only if the
// router listens for this same string.
const QString kNotchHotkey = QStringLiteral("toggleNotch");

// The order of the members is also the order of their lifetimes: destruction runs backwards, so
// the window goes before its engine, the router before the registry it listens to, and the
// registry before the harness whose defaults it was built on. Each test gets its own object, so
// the counters start at zero.
class SettingsWindow : public ::testing::Test
{
protected:
    // A failed ASSERT_ here ends SetUp and skips the test body, but TearDown still runs, so
    // whatever TearDown touches has to cope with a half-built fixture, such as a null window.
    void SetUp() override
    {
        // Pointer and keys both go through this program, so its absence is reported by name here
        // and not as a failed click later on.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
        opener.setNavigation(&navigation);
        // The action reads window when it is called, not now, because the scene is created further
        // down; the check covers a call that comes before that. This is also the path that brings
        // a hidden window back when the notch's gear is clicked.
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
        // Asked before the move below: once the registry has taken the backend, this pointer is
        // null.
        ASSERT_TRUE(backend->isAvailable());
        registry = std::make_unique<GlobalShortcutRegistry>(*harness.defaults, std::move(backend));
        // The second function only counts, so a press of the hotkey shows as notchToggles going up
        // by one, with no notch window behind it.
        router = std::make_unique<HotkeyRouter>(*registry, HotkeyRouter::Notch { [] { return true; }, [this] { ++notchToggles; } });

        appIcon = std::make_unique<AppIconModel>(*harness.theme, *harness.defaults);
        appIcon->start();

        // Most of the contents are plain pointers to objects the fixture owns, and the functions
        // capture the fixture or its command table. The environment outlives the test, which is
        // why TearDown empties it again.
        SettingsEnvironment::Contents contents;
        contents.appIcon = appIcon.get();
        contents.notchSettings = &notch;
        contents.generalSettings = &general;
        contents.updates = &updates;
        contents.registry = registry.get();
        contents.hotkeys = { { kNotchHotkey, QStringLiteral("Toggle notch") } };
        const AppCommands* table = commands.get();
        // The list is built anew at each call from the command table. Commands without keys are
        // left out, as there is nothing for a recorded shortcut to clash with. PortableText parses
        // the untranslated key names, so the result does not depend on the locale. The title
        // travels along because the recorder's refusal quotes it, as in the message about the
        // “Settings…” command.
        contents.menuCommands = [table] {
            QList<MenuCommandKeys> keys;
            for (const AppCommand& command : table->commands())
                if (!command.keys.isEmpty())
                    keys.append({ command.title, QKeySequence::fromString(command.keys, QKeySequence::PortableText) });
            return keys;
        };
        // With an empty table here, a refusal in these tests comes from the menu commands or from
        // a key grab that fails, not from a list that differs between machines.
        contents.desktopTables = [] { return QList<GlobalShortcut> {}; };
        contents.beep = [this] { ++beeps; };
        contents.defaults = harness.defaults.get();
        SettingsEnvironment::instance()->setContents(std::move(contents));

        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        // The engine takes ownership of the provider, so the bare new needs no matching delete.
        engine.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
        QQmlComponent component(&engine);
        // The scene is compiled from memory. The URL given with it is the base for relative paths
        // and the name that error messages show.
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Vantle.App\n"
                          "ApplicationWindow { width: 1200; height: 800; menuBar: AppMenuBar {}\n"
                          "  MainWindowScene { anchors.fill: parent } }",
            QUrl(QStringLiteral("qrc:/settings-window-test.qml")));
        // When the QML fails to load, create returns null and so does the cast; the assert then
        // prints the component's own errors.
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << qPrintable(component.errorString());
        window->setGeometry(60, 40, 1200, 800);
        window->show();
        window->requestActivate();
        // Exposed is not enough: xdotool's keys go to whichever window has the input focus, so a
        // test that began before the window was active would lose its first key press.
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
        // The menu's items (and their keys) come after the first frame.
        ASSERT_TRUE(waitUntilSettled(window.get()));
    }
    void TearDown() override
    {
        // The scene goes first, while the singletons its bindings read still point at live
        // objects. The work it leaves queued is then run before those pointers are cleared.
        window.reset();
        deliverPostedWork();
        // These singletons live as long as the process, while what they point to dies with the
        // fixture. Clearing them keeps the next test from meeting pointers into this one.
        SettingsEnvironment::instance()->setContents({});
        AppCommands::install(nullptr);
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }

    // Gives null when no such item exists, so tests also use it to wait for a page to load or to
    // go. Look an item up again after its page has been replaced, since the old pointer does not
    // follow.
    QQuickItem* item(const QString& name) const { return findItemNamed(window->contentItem(), name); }
    // Clicks the middle of an item. A target of 100 by 40 gives the local point (50, 20), which is
    // mapped to the scene and then to the screen. A null target returns false, so a missing item
    // fails the caller's assert and is not dereferenced. The mapping goes through the main window;
    // the tour and the notch panel are windows of their own and do this step themselves.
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
        // A connection of its own asks the server what is really stored on the window, apart from
        // anything Qt remembers having set.
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        const QByteArray name("_NET_WM_ICON");
        // The 1 means only if it exists: an atom nobody has made yet comes back as 0, the property
        // request then fails, and the result is empty. Replies are allocated with malloc and
        // belong to the caller, hence the std::free calls.
        xcb_intern_atom_reply_t* atom
            = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, quint16(name.size()), name.constData()), nullptr);
        QByteArray data;
        if (atom) {
            // The length is counted in units of four bytes, so 4 * 1024 * 1024 allows 16 MiB and
            // an icon far over the tested limit would still be read whole. The 0 after the
            // connection leaves the property in place.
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
    // Takes xdotool's own key names, such as ctrl+comma. The press enters through the X server and
    // not through Qt, so it sets off key grabs as a real keyboard would, and without a grab it
    // reaches the focused window.
    bool keys(const QString& combination) { return xdotool({ QStringLiteral("key"), combination }); }
    // Scrolls the settings page so the item stands in its upper part.
    void reveal(QQuickItem* target)
    {
        QQuickItem* column = item(QStringLiteral("settingsPageColumn"));
        auto* content = column ? column->property("contentItem").value<QQuickItem*>() : nullptr;
        if (!target || !content)
            return;
        // The farthest the page can scroll. With a view of 600 and content of 1500 it is 900: an
        // item at 700 scrolls to 700 - 200 = 500, one at 100 is held at 0, and one at 1450 is held
        // at 900. The max with 0 covers a page shorter than its view, where std::clamp would
        // otherwise get an upper bound below its lower one.
        const qreal most = std::max<qreal>(0, column->property("contentHeight").toReal() - column->height());
        column->setProperty("contentY", std::clamp<qreal>(target->mapToItem(content, QPointF()).y() - column->height() / 3, 0, most));
        settle();
    }
    // The main window's sidebar row of a section.
    QQuickItem* sidebarRow(const QString& section) const
    {
        // The search starts at the sidebar itself, so an item elsewhere in the window cannot
        // answer for the row.
        return findItemNamed(item(QStringLiteral("sidebarView")), QStringLiteral("sidebarRow_") + section);
    }
    // The button's text tells the recorder's state: the invitation to record, the prompt while it
    // listens, or the stored keys. A missing button gives an empty string, which matches none of
    // them, so polling on this text is fine while the page loads.
    QString recorderText() const
    {
        QQuickItem* button = item(QStringLiteral("recorderButton"));
        return button ? button->property("text").toString() : QString();
    }
    QString recorderError() const
    {
        QQuickItem* text = item(QStringLiteral("recorderErrorText"));
        QQuickItem* line = item(QStringLiteral("hotkeyRecorderError"));
        // The line's message decides whether there is an error at all; the words returned are
        // those of the text item, as the user sees them.
        return text && line && line->property("message").toString().size() ? text->property("text").toString() : QString();
    }
    void openNotchSection()
    {
        // The section within Settings is chosen before the switch to Settings, so the page that
        // opens is the notch's and not General first.
        navigation.setSettingsSection(QStringLiteral("notch"));
        navigation.setSection(SidebarSection::settings);
        ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("recorderButton")) != nullptr; }, 10000));
        // Clicks land where the page's first frame put the button.
        settle();
    }
    // ASSERT_ macros need a function that returns void. On failure they leave this helper and mark
    // the test as failed, but the calling test goes on to its next line; the same holds for record
    // and openNotchSection.
    void settle() { ASSERT_TRUE(waitUntilSettled(window.get())); }
    void record()
    {
        ASSERT_TRUE(click(item(QStringLiteral("recorderButton"))));
        // Waiting for the prompt matters: keys sent before the recorder listens would act as
        // ordinary shortcuts, so Ctrl+comma would run the Settings command and not be refused.
        ASSERT_TRUE(spinUntil([&] { return recorderText() == QStringLiteral("Press shortcut\u2026"); }));
    }

    // Comes first, so it is in place before any store below is built and is undone after they are
    // all gone.
    TemporaryXdg xdg;
    ServicesHarness harness;
    NavigationModel navigation;
    MainWindowOpener opener;
    NotchSettingsStore notch { *harness.defaults };
    GeneralSettingsStore general { *harness.defaults, std::make_shared<FakeLoginItem>() };
    // Owned by updates, which wraps this pointer in a unique_ptr on the next line. It has to be
    // declared before updates, as members are initialised in the order they are declared; the
    // tests keep it to read checksStarted.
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
    // Each way in starts from a section other than Settings, so that the change to Settings proves
    // the step worked and is not left over from the one before.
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
    // The menu bar's item is found by its class and text. inherits takes the class name as a
    // string, which avoids Qt's private headers for Quick Controls types.
    ASSERT_TRUE(click(findItem(window->contentItem(), [](QQuickItem* candidate) {
        return candidate->inherits("QQuickMenuBarItem") && candidate->property("text").toString() == QLatin1String("Vantle");
    })));
    QQuickItem* command = nullptr;
    // The lookup runs again at each poll and leaves its last result in command. Visibility is
    // checked too, because an entry may exist while its menu is still closed.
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
    // The request has been used up by now: the section is set and nothing is left pending.
    EXPECT_EQ(navigation.settingsSection(), QStringLiteral("permissions"));
    EXPECT_FALSE(navigation.pendingSettingsSection());

    // The sidebar of sections and its way back.
    ASSERT_TRUE(click(item(QStringLiteral("settingsSection_about"))));
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("aboutSettingsView")) != nullptr; }));
    settle();
    ASSERT_TRUE(click(item(QStringLiteral("viewReleaseNotesButton"))));
    ASSERT_TRUE(spinUntil([&] { return navigation.settingsSection() == QStringLiteral("releaseNotes"); }));
    ASSERT_TRUE(click(item(QStringLiteral("settingsBackRow"))));
    // Back leads to Home, the section shown before openSettingsSection was called, although two
    // more settings pages were visited in between.
    ASSERT_TRUE(spinUntil([&] { return navigation.section() == SidebarSection::home; }));
}

// The notch's gear, wired as the application wires it: the panel collapses
// and the hidden main window comes back on Settings.
TEST_F(SettingsWindow, TheNotchsGearOpensSettingsInTheWindow)
{
    engine.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
    NotchWindowCoordinator notch(*harness.theme, *harness.defaults, engine, false);
    // The first and third functions go through the same opener as the menu command, so the gear
    // both switches to Settings and shows the window. The remaining three do nothing in this test.
    notch.setPanelActions(NotchPanelActions::Functions {
        [this](std::optional<SidebarSection> section, std::optional<ItemSelection>) { opener.open(section); },
        [] {},
        [this] { opener.open(SidebarSection::settings); },
        [] {},
        [] {},
    });
    // The cast is to a reference, so a surface of another type throws and ends the test here,
    // before a wrong panel is used.
    auto& panel = dynamic_cast<NotchPanel&>(notch.controller().surface());
    ASSERT_TRUE(panel.contentRoot()) << "the panel's root view did not load";
    ASSERT_TRUE(spinUntil([&] { return panel.isExposed(); }));
    navigation.setSection(SidebarSection::calendar);
    // The window is hidden and on Calendar before the gear is clicked, so both checks that follow
    // the click have something to change.
    window->hide();
    ASSERT_TRUE(spinUntil([&] { return !window->isVisible(); }));

    const QRect frame = panel.geometry();
    // Resting the pointer in the middle of the collapsed panel is what expands it; no click is
    // sent. A panel at top 0 with a height of 32 would be met at y = 16.
    ASSERT_TRUE(pointerTo(QPointF(frame.center().x(), frame.top() + frame.height() / 2.0)));
    ASSERT_TRUE(spinUntil([&] { return notch.controller().state() == NotchState::Expanded; }));
    // Clicks land where the settled panel put the gear.
    QQuickItem* gear = nullptr;
    QPointF last;
    ASSERT_TRUE(spinUntil(
        [&] {
            // The state turns to Expanded before the panel need have its full size or its content,
            // so the gear is looked up at each poll until it has a width and the panel has grown.
            gear = findItemNamed(panel.contentRoot(), QStringLiteral("notchSettingsButton"));
            return gear && gear->isVisible() && gear->width() > 0 && panel.height() >= 100;
        },
        10000));
    ASSERT_TRUE(waitUntilSettled(&panel, { .active = false }));
    last = gear->mapToGlobal(QPointF(gear->width() / 2, gear->height() / 2));
    // The move is delivered before the button is pressed, so the panel has already seen the
    // pointer over the gear when the click arrives.
    ASSERT_TRUE(pointerTo(last) && inputDelivered());
    ASSERT_TRUE(xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    ASSERT_TRUE(spinUntil([&] { return navigation.section() == SidebarSection::settings; }));
    EXPECT_TRUE(spinUntil([&] { return window->isVisible(); }));
    EXPECT_TRUE(spinUntil([&] { return item(QStringLiteral("generalSettingsView")) != nullptr; }, 10000));
    EXPECT_TRUE(spinUntil([&] { return notch.controller().state() != NotchState::Expanded; }));
    // The pointer belongs to the X server and stays where a test leaves it. This point lies below
    // the main window, whose content ends at 40 + 800 = 840, so the next test does not start with
    // the pointer on it.
    ASSERT_TRUE(pointerTo(QPointF(960, 1000)));
}

TEST_F(SettingsWindow, ARecordedHotkeyIsStoredAndTogglesTheNotch)
{
    openNotchSection();
    EXPECT_EQ(recorderText(), QStringLiteral("Record Shortcut"));
    record();
    ASSERT_TRUE(keys(QStringLiteral("ctrl+alt+k")));
    ASSERT_TRUE(spinUntil([&] { return recorderText() == QStringLiteral("Ctrl+Alt+K"); }));
    EXPECT_EQ(registry->shortcut(kNotchHotkey), (GlobalShortcut { Qt::Key_K, Qt::ControlModifier | Qt::AltModifier }));
    // No beep means nothing was refused on the way.
    EXPECT_EQ(beeps, 0);

    ASSERT_TRUE(keys(QStringLiteral("ctrl+alt+k")));
    // Exactly one: the earlier press that recorded the keys must not have counted as a use of the
    // hotkey as well.
    ASSERT_TRUE(spinUntil([&] { return notchToggles == 1; }));

    // Escape ends a new recording and keeps the shortcut.
    record();
    ASSERT_TRUE(keys(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return recorderText() == QStringLiteral("Ctrl+Alt+K"); }));
    // The registry suspends a hotkey while it is being recorded. Leaving by Escape has to lift
    // that too, or the shortcut would still be shown but no longer answer.
    EXPECT_FALSE(registry->isSuspended(kNotchHotkey));
}

// The tour's hotkey step, recorded with real keys: its caps and hint show
// the keys recorded, not the generic caps and the invitation to record.
TEST_F(SettingsWindow, TheTourHotkeyStepShowsTheRecordedKeys)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Vantle.Settings\n"
                      "Window { width: 560; height: 420; OnboardingHotkeysPane { objectName: \"pane\"; x: 40; y: 40; width: 480 } }",
        QUrl(QStringLiteral("qrc:/tour-hotkeys-test.qml")));
    // A second window on the same engine. Its recorder works on the same environment and registry
    // as the one in Settings, so keys recorded here are stored under the same id.
    std::unique_ptr<QQuickWindow> tour(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(tour) << qPrintable(component.errorString());
    tour->setGeometry(200, 120, 560, 420);
    tour->show();
    tour->requestActivate();
    ASSERT_TRUE(spinUntil([&] { return tour->isExposed() && tour->isActive(); }, 10000));
    ASSERT_TRUE(waitUntilSettled(tour.get()));
    QQuickItem* pane = findItemNamed(tour->contentItem(), QStringLiteral("pane"));
    ASSERT_NE(pane, nullptr);
    const auto part = [&](const char* name) { return findItemNamed(pane, QString::fromLatin1(name)); };
    EXPECT_EQ(part("keycapHint")->property("text").toString(), QStringLiteral("Click Record Shortcut to set one."));

    QQuickItem* button = part("recorderButton");
    ASSERT_NE(button, nullptr);
    // Mapped through the tour's own window, since the fixture's click would use the position of
    // the main one.
    const QPointF centre = tour->mapToGlobal(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
    ASSERT_TRUE(pointerTo(centre) && xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    ASSERT_TRUE(spinUntil([&] { return button->property("text").toString() == QStringLiteral("Press shortcut\u2026"); }));
    ASSERT_TRUE(keys(QStringLiteral("ctrl+alt+k")));
    ASSERT_TRUE(spinUntil([&] { return button->property("text").toString() == QStringLiteral("Ctrl+Alt+K"); }));

    // The letter gets its own cap while the four modifier caps stay on view, so the test checks
    // both that Ctrl and Alt are held and that Shift and Super are not.
    EXPECT_EQ(part("keycap_key")->property("symbol").toString(), QStringLiteral("K"));
    EXPECT_TRUE(part("keycap_control")->property("isHeld").toBool());
    EXPECT_TRUE(part("keycap_alt")->property("isHeld").toBool());
    EXPECT_FALSE(part("keycap_shift")->property("isHeld").toBool());
    EXPECT_FALSE(part("keycap_super")->property("isHeld").toBool());
    EXPECT_EQ(part("keycapHint")->property("text").toString(), QStringLiteral("Press Ctrl+Alt+K in any app to open the notch."));
    // Closed by hand and not at the end of the scope, so that the work it leaves queued runs while
    // the component, the engine and the singletons are all still there.
    tour.reset();
    deliverPostedWork();
}

// At launch the window is restored onto Settings › Notch and draws its first
// frame before the application hands over the shortcut registry: the page's
// recorder follows the registry when it arrives and records with real keys.
TEST_F(SettingsWindow, APageRestoredBeforeTheRegistryArrivesRecordsOnceItDoes)
{
    // Copies, not references: early differs from full in the registry alone, and full must survive
    // the first setContents to be put back below.
    const SettingsEnvironment::Contents full = SettingsEnvironment::instance()->contents();
    SettingsEnvironment::Contents early = full;
    early.registry = nullptr;
    SettingsEnvironment::instance()->setContents(early);
    // This waits for the recorder's button to exist, not to be visible, so it also passes on a
    // page that has no registry yet.
    openNotchSection();
    QQuickItem* unsupported = item(QStringLiteral("hotkeyUnsupported"));
    ASSERT_TRUE(unsupported);
    EXPECT_TRUE(unsupported->isVisible());

    SettingsEnvironment::instance()->setContents(full);
    // The same item is watched from before, so this shows the open page reacting to the new
    // contents, with no need to leave it and come back.
    ASSERT_TRUE(spinUntil([&] { return !unsupported->isVisible(); }));
    settle();
    record();
    ASSERT_TRUE(keys(QStringLiteral("ctrl+alt+k")));
    ASSERT_TRUE(spinUntil([&] { return recorderText() == QStringLiteral("Ctrl+Alt+K"); })) << recorderError().toStdString();
    EXPECT_EQ(registry->shortcut(kNotchHotkey), (GlobalShortcut { Qt::Key_K, Qt::ControlModifier | Qt::AltModifier }));
    EXPECT_FALSE(registry->isSuspended(kNotchHotkey));
    ASSERT_TRUE(keys(QStringLiteral("ctrl+alt+k")));
    // The count reaches one only if the router's registry is the one that arrived late on the page
    // and the recording has released the keys.
    ASSERT_TRUE(spinUntil([&] { return notchToggles == 1; }));
}

TEST_F(SettingsWindow, MenuKeysAndKeysAnotherClientHoldsAreRefused)
{
    openNotchSection();
    record();
    ASSERT_TRUE(keys(QStringLiteral("ctrl+comma")));
    // The beep is the first sign that the keys were refused, so it is waited for before the error
    // text is read.
    ASSERT_TRUE(spinUntil([&] { return beeps == 1; }));
    EXPECT_EQ(recorderError(), QStringLiteral("Already used by the \u201CSettings\u2026\u201D menu command."));
    EXPECT_EQ(navigation.settingsSection(), QStringLiteral("notch")) << "the command did not run";
    // A refusal keeps the recorder listening, which is why the next keys below are sent without
    // calling record again.
    EXPECT_EQ(recorderText(), QStringLiteral("Press shortcut\u2026"));

    // Another X client holds Ctrl+Alt+J on the root window.
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error has to be asked for and a
    // null check would miss it.
    ASSERT_FALSE(xcb_connection_has_error(other));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(other);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, 'j');
    ASSERT_TRUE(codes && *codes != XCB_NO_SYMBOL);
    // The key code is copied out because the array it comes from is freed on the next line. The
    // code depends on the keyboard layout, so it is looked up from the letter.
    const xcb_keycode_t code = *codes;
    std::free(codes);
    xcb_key_symbols_free(symbols);
    const quint16 ctrlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
    // A grab matches the modifiers exactly, and lock keys count among them: with Num Lock on,
    // usually Mod2, the press arrives as Ctrl+Alt+Mod2. Four grabs cover no lock, Caps Lock, Mod2
    // and both, so the keys are held whatever the locks are.
    for (const quint16 locks : { 0, int(XCB_MOD_MASK_LOCK), int(XCB_MOD_MASK_2), int(XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2) })
        xcb_grab_key(other, 1, root, quint16(ctrlAlt | locks), code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    // The answer itself is not used. Waiting for it sends the buffered grabs and makes sure the
    // server has handled them before the keys are pressed; otherwise the recorder might still find
    // the keys free.
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));

    ASSERT_TRUE(keys(QStringLiteral("ctrl+alt+j")));
    // The server lets one client at a time grab a key with given modifiers, so the recorder's own
    // attempt fails and beeps for the second time.
    ASSERT_TRUE(spinUntil([&] { return beeps == 2; }));
    EXPECT_TRUE(recorderError().startsWith(QStringLiteral("Already a desktop shortcut."))) << qPrintable(recorderError());
    // Neither refusal may leave a shortcut stored. Closing the other connection afterwards makes
    // the server drop its grabs.
    EXPECT_FALSE(registry->shortcut(kNotchHotkey));
    xcb_disconnect(other);

    // Choosing another section ends the recording.
    ASSERT_TRUE(click(item(QStringLiteral("settingsSection_general"))));
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("generalSettingsView")) != nullptr; }));
    // Here the recording was still running when its page was left, so the suspension has to end
    // with the page and not only with Escape or accepted keys.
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
    // The local item hides the fixture's method of that name, hence this->item here and below.
    ASSERT_TRUE(spinUntil([&] { return (item = this->item(QStringLiteral("command.checkForUpdates"))) && item->isVisible(); }));
    settle();
    EXPECT_TRUE(item->isEnabled());
    ASSERT_TRUE(click(item));
    ASSERT_TRUE(spinUntil([&] { return feed->checksStarted == 1; }));

    navigation.setSettingsSection(QStringLiteral("general"));
    navigation.setSection(SidebarSection::settings);
    ASSERT_TRUE(spinUntil([&] { return this->item(QStringLiteral("checkForUpdatesButton")) != nullptr; }));
    settle();
    // The click goes to the item's place on the screen, so a button scrolled out of view would be
    // missed.
    reveal(this->item(QStringLiteral("checkForUpdatesButton")));
    ASSERT_TRUE(click(this->item(QStringLiteral("checkForUpdatesButton"))));
    // The menu and the page must lead to the same updates model: one check came from the menu, and
    // this is the second.
    ASSERT_TRUE(spinUntil([&] { return feed->checksStarted == 2; }));

    // Without a feed the command is off.
    UpdatesModel none;
    AppCommands::Actions actions;
    actions.checkForUpdates = [&none] { none.checkForUpdates(); };
    actions.canCheckForUpdates = [&none] { return none.canCheckForUpdates(); };
    // This table is not installed, so the scene keeps the fixture's commands. It refers to none,
    // which is declared first and therefore outlives it.
    const AppCommands withoutFeed(*harness.services, navigation, opener, std::move(actions));
    EXPECT_FALSE(withoutFeed.isEnabled(QStringLiteral("checkForUpdates")));
}

TEST_F(SettingsWindow, TheIconPickerChangesTheWindowsIcon)
{
    // Read before anything is picked, to have the exact bytes that Automatic must bring back at
    // the end.
    const QByteArray installed = windowIcon();
    navigation.setSettingsSection(QStringLiteral("about"));
    navigation.setSection(SidebarSection::settings);
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("appIcon_forest")) != nullptr; }, 10000));
    settle();
    ASSERT_TRUE(click(item(QStringLiteral("appIcon_forest"))));
    ASSERT_TRUE(spinUntil([&] { return appIcon->choice() == QStringLiteral("forest"); }));
    QByteArray forest;
    // Both conditions are needed: an empty result also differs from the installed icon, but it
    // means no icon could be read.
    ASSERT_TRUE(spinUntil([&] { return !(forest = windowIcon()).isEmpty() && forest != installed; }));
    // Sizes up to 256 only: a 1024-pixel icon would be 4 MiB on the window.
    EXPECT_LT(forest.size(), 400 * 1024);

    ASSERT_TRUE(click(item(QStringLiteral("appIcon_automatic"))));
    ASSERT_TRUE(spinUntil([&] { return appIcon->choice() == QStringLiteral("automatic"); }));
    ASSERT_TRUE(spinUntil([&] { return windowIcon() == installed; }));
}

namespace {

// Another X client's ordinary window with the given WM_CLASS, mapped for as
// long as it lives.
class OtherClientWindow
{
public:
    // The window has its own connection, so the server and the window manager see it as belonging
    // to another client, although it lives in this process.
    explicit OtherClientWindow(const QByteArray& windowClass)
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 200, 120, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
            screen->root_visual, 0, nullptr);
        // WM_CLASS holds two strings, the instance and the class, each closed by a zero byte. For
        // VantleTestClient that makes 12 + 1 + 16 + 1 = 30 bytes, and size() counts the zeros. It
        // is the second string the tests look for.
        const QByteArray value = QByteArray("other-client") + '\0' + windowClass + '\0';
        xcb_change_property(
            m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, quint32(value.size()), value.constData());
        // Mapped after the class is set, so the window manager finds the class when it takes the
        // window on. The flush is needed because xcb buffers requests and nothing here waits for a
        // reply.
        xcb_map_window(m_connection, m_window);
        xcb_flush(m_connection);
    }
    // Closing the connection is enough: the server destroys the windows a client leaves behind.
    ~OtherClientWindow() { xcb_disconnect(m_connection); }
    // A copy would close the same connection twice.
    OtherClientWindow(const OtherClientWindow&) = delete;
    OtherClientWindow& operator=(const OtherClientWindow&) = delete;

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_window = 0;
};

// The texts of a menu's entries in the order it shows them; "-" for a separator.
QStringList menuTexts(QObject* menu)
{
    QStringList texts;
    const int count = menu->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        QQuickItem* entry = nullptr;
        // Called by name through the meta-object, as the menu's class is private to Qt. entry is
        // reset to null in each round, so an index that yields nothing is skipped, and so is a
        // hidden entry; the result is what a user sees.
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, index));
        if (entry && entry->isVisible())
            texts << (entry->inherits("QQuickMenuSeparator") ? QStringLiteral("-") : entry->property("text").toString());
    }
    return texts;
}

// Finds an entry by the exact text shown. Visibility is part of the match, so null also means that
// the menu is not open yet.
QQuickItem* menuEntry(QQuickItem* root, const QString& text)
{
    return findItem(root, [&](QQuickItem* candidate) {
        return candidate->inherits("QQuickMenuItem") && candidate->isVisible() && candidate->property("text").toString() == text;
    });
}

} // namespace

TEST_F(SettingsWindow, CalendarWeekStartIsChosenAndReset)
{
    navigation.setSection(SidebarSection::home);
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("settingsButton")) != nullptr; }, 10000));
    settle();
    ASSERT_TRUE(click(item(QStringLiteral("settingsButton"))));
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("settingsSection_calendar")) != nullptr; }, 10000));
    settle();
    ASSERT_TRUE(click(item(QStringLiteral("settingsSection_calendar"))));
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("weekStartMenu")) != nullptr; }, 10000));
    settle();
    ASSERT_TRUE(click(item(QStringLiteral("weekStartMenu"))));
    QQuickItem* monday = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (monday = menuEntry(window->contentItem(), QStringLiteral("Monday"))) != nullptr; }));
    settle();
    ASSERT_TRUE(click(monday));
    // The choice is stored as a number: 2 for Monday and, after the reset below, 0 for System. The
    // reset is thus checked by a stored value as well as by the text shown.
    ASSERT_TRUE(spinUntil([&] { return harness.defaults->value(QStringLiteral("calendar.weekStart")) == nlohmann::json(2); }));
    EXPECT_EQ(item(QStringLiteral("weekStartMenu"))->property("displayText").toString(), QStringLiteral("Monday"));
    settle();

    // Searched within its own card, because the name settingsCardAction does not say which card
    // the action belongs to.
    QQuickItem* reset = findItemNamed(item(QStringLiteral("calendarWeekCard")), QStringLiteral("settingsCardAction"));
    ASSERT_TRUE(click(reset));
    ASSERT_TRUE(spinUntil([&] { return harness.defaults->value(QStringLiteral("calendar.weekStart")) == nlohmann::json(0); }));
    EXPECT_EQ(item(QStringLiteral("weekStartMenu"))->property("displayText").toString(), QStringLiteral("System"));

    // A screen reader hears what the card's Reset restores, not a bare "Reset".
    QAccessible::setActive(true);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(reset);
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Reset"));
    EXPECT_TRUE(spinUntil([&] {
        return spoken->text(QAccessible::Description) == QStringLiteral("Restores the Week settings to their defaults");
    })) << spoken->text(QAccessible::Description).toStdString();
}

// The app is started after the page opened: the menu lists the apps open
// when it opens, and a pick closes it.
TEST_F(SettingsWindow, AnOpenAppIsExcludedAndLetGo)
{
    navigation.setSettingsSection(QStringLiteral("clipboard"));
    navigation.setSection(SidebarSection::settings);
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("addAppButton")) != nullptr; }, 10000));
    settle();
    const OtherClientWindow other("VantleTestClient");
    // The window manager lists the window once it manages it.
    ASSERT_TRUE(spinUntil(
        [&] {
            const QList<quint32> clients = X11Desktop::instance().clientList();
            return std::any_of(clients.begin(), clients.end(),
                [](quint32 window) { return X11Desktop::instance().windowClass(window) == QLatin1String("VantleTestClient"); });
        },
        10000));
    // A newly mapped window may take the focus. Without it back, the Escape sent further down
    // would go to the other client and the menu would stay open.
    window->requestActivate();
    ASSERT_TRUE(spinUntil([&] { return window->isActive(); }, 5000));
    ASSERT_TRUE(click(item(QStringLiteral("addAppButton"))));
    QQuickItem* entry = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        entry = item(QStringLiteral("addApp_open_VantleTestClient"));
        return entry && entry->isVisible();
    }));
    // A menu is a popup object and not an item, so it is reached as a child of its button and not
    // through the item search.
    auto* menu = item(QStringLiteral("addAppButton"))->findChild<QObject*>(QStringLiteral("addAppMenu"));
    ASSERT_NE(menu, nullptr);
    // Under its heading, whatever the lists were when the page opened, with
    // no heading left over; and the same when the menu opens a second time.
    // (The test's own window is open too.)
    const QStringList shown = menuTexts(menu);
    // The least there can be is the heading, one app, the separator and “Choose App…”.
    ASSERT_GE(shown.size(), 4) << shown.join(u'|').toStdString();
    EXPECT_EQ(shown.first(), QStringLiteral("Open")) << shown.join(u'|').toStdString();
    // Greater than 0 covers two cases: the app stands below the heading, and a missing one, which
    // gives -1, fails as well.
    EXPECT_GT(shown.indexOf(entry->property("text").toString()), 0) << shown.join(u'|').toStdString();
    EXPECT_EQ(shown.mid(shown.size() - 2), (QStringList { "-", "Choose App…" })) << shown.join(u'|').toStdString();
    EXPECT_EQ(shown.count(QStringLiteral("Open")), 1) << shown.join(u'|').toStdString();
    ASSERT_TRUE(keys(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return !menu->property("opened").toBool(); }));
    settle();
    ASSERT_TRUE(click(item(QStringLiteral("addAppButton"))));
    ASSERT_TRUE(spinUntil([&] {
        entry = item(QStringLiteral("addApp_open_VantleTestClient"));
        return menu->property("opened").toBool() && entry && entry->isVisible();
    }));
    // The whole list is compared, so a heading or app added twice on reopening would show here.
    EXPECT_EQ(menuTexts(menu), shown);
    settle();
    ASSERT_TRUE(click(entry));
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("excludedApp_VantleTestClient")) != nullptr; }));
    EXPECT_EQ(harness.defaults->stringValue(QStringLiteral("clipboard.excludedApps")).value, QStringLiteral("VantleTestClient"));
    EXPECT_TRUE(spinUntil([&] { return !menu->property("opened").toBool(); })) << "the pick closes the menu";
    settle();

    ASSERT_TRUE(click(item(QStringLiteral("removeExcludedApp_VantleTestClient"))));
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("excludedApp_VantleTestClient")) == nullptr; }));
    EXPECT_EQ(harness.defaults->stringValue(QStringLiteral("clipboard.excludedApps")).value, QString());
}

TEST_F(SettingsWindow, TheNotesSwitchHidesTheSidebarRow)
{
    // The sidebar reads the process's own preferences: the card writes there too.
    SettingsEnvironment::Contents contents = SettingsEnvironment::instance()->contents();
    // With no store given, the card falls back to the process's own preferences, the ones the
    // sidebar reads.
    contents.defaults = nullptr;
    SettingsEnvironment::instance()->setContents(std::move(contents));
    // The standard preferences are shared beyond this fixture, so the key is removed both before
    // the test, to start with Notes visible, and after it, to leave nothing for the next one.
    UserDefaults::standard().remove(QStringLiteral("sidebar.hiddenSections"));
    navigation.setSettingsSection(QStringLiteral("general"));
    navigation.setSection(SidebarSection::settings);
    QQuickItem* toggle = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (toggle = item(QStringLiteral("sidebarSwitch_notes"))) != nullptr; }, 10000));
    // The row has to be there first; otherwise its absence after the click would prove nothing.
    ASSERT_TRUE(spinUntil([&] { return sidebarRow(QStringLiteral("notes")) != nullptr; }));
    settle();
    reveal(toggle);
    ASSERT_TRUE(click(toggle));
    ASSERT_TRUE(spinUntil(
        [&] { return UserDefaults::standard().stringValue(QStringLiteral("sidebar.hiddenSections")).value == QStringLiteral("notes"); }));
    ASSERT_TRUE(spinUntil([&] {
        QQuickItem* row = sidebarRow(QStringLiteral("notes"));
        // Either outcome counts as hidden: the row may be taken out or merely made invisible.
        return row == nullptr || !row->isVisible();
    }));
    EXPECT_NE(sidebarRow(QStringLiteral("calendar")), nullptr);
    UserDefaults::standard().remove(QStringLiteral("sidebar.hiddenSections"));
}

// A keyboard user beside a screen reader walks every section: Tab to it,
// Space shows it, Escape, and on to the next; each page the next one
// replaces is taken apart while the accessibility bridge follows every
// change (ctest also runs this case under tests/support/with-a11y-bus, with
// a listener on the accessibility bus). The walk ends with the window alive,
// every row read by its title as the keys reach it.
TEST_F(SettingsWindow, EverySectionIsWalkedByKeysBesideAScreenReader)
{
    // On the bus accessibility is on from the start, as beside a running
    // screen reader; it is not turned on here (turned on late, every control
    // would take back its own role).
    navigation.setSection(SidebarSection::settings);
    ASSERT_TRUE(spinUntil([&] { return item(QStringLiteral("generalSettingsView")) != nullptr; }, 10000));
    settle();
    QQuickItem* back = item(QStringLiteral("settingsBackRow"));
    ASSERT_TRUE(back);
    // The walk starts one stop before the first section, so that the first Tab of the loop lands
    // on it.
    back->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(spinUntil([&] { return back->hasActiveFocus(); }));

    QQuickItem* header = item(QStringLiteral("settingsPageHeader"));
    // The loop sends one Tab per section, so it also checks that the keyboard order of the rows is
    // the order of this list, with nothing else taking the focus in between.
    for (const SettingsSectionInfo& section : SettingsSections::all()) {
        SCOPED_TRACE(section.rawValue.toStdString());
        QQuickItem* row = item(QStringLiteral("settingsSection_") + section.rawValue);
        ASSERT_TRUE(row);
        ASSERT_TRUE(keys(QStringLiteral("Tab")));
        ASSERT_TRUE(spinUntil([&] { return row->hasActiveFocus(); }));
        ASSERT_TRUE(keys(QStringLiteral("space")));
        ASSERT_TRUE(spinUntil([&] {
            // Looked up at each poll, because the header may belong to the page that is being
            // replaced.
            header = item(QStringLiteral("settingsPageHeader"));
            return header && header->property("title").toString() == section.title;
        }));
        // The replaced page goes now, with the bridge reading along.
        deliverPostedWork();
        // Escape must neither leave Settings nor move the focus: the check below still expects
        // this row, and the next round's Tab starts from it.
        ASSERT_TRUE(keys(QStringLiteral("Escape")));
        settle();
        // Read by its title, the one shown.
        EXPECT_EQ(accessibleFocus(window.get()).name, section.title);
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(row);
        ASSERT_TRUE(shown);
        // Being focused and being the page shown are separate states; a screen reader needs the
        // second to tell which section is open.
        EXPECT_TRUE(shown->state().selected);
    }
}

#include "App/AppDelegate.h"
#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/GeneralSettingsStore.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Platform/Autostart/LoginItemService.h"
#include "Platform/UserDefaults.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vantle;

// Each case runs in its own process, so the process-wide stores see these folders.
TEST(AppDelegateStart, StepsRunInOrderAndNothingIsReported)
{
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path(QStringLiteral("preferences.json")));
    ThemeEngine theme(ThemeLoader(test::ServicesHarness::themeFolder()), defaults, nullptr);
    QList<DockPolicy> applied;
    AppDelegate::Options options;
    options.applyDockPolicy = [&applied](DockPolicy policy) { applied << policy; };

    AppDelegate delegate(theme, defaults, nullptr, options);
    EXPECT_EQ(delegate.steps(),
        (QStringList { "theme", "generalSettings", "notchSettings", "mainWindowOpener", "usageGate", "services", "navigation" }));
    EXPECT_FALSE(delegate.services().trackUsage());
    // The login item is the autostart entry of this folder, off at first.
    EXPECT_FALSE(delegate.generalSettings().launchAtLogin());

    // The permission probe and the search index wait for the launch, which
    // the application runs after the main window's first frame.
    test::spinFor(50);
    EXPECT_FALSE(delegate.services().rebuildSearchIndex());

    QSignalSpy purged(&delegate, &AppDelegate::retentionPurged);
    delegate.scheduleLaunch();
    EXPECT_EQ(delegate.steps().size(), 7); // launch waits for the event loop
    ASSERT_TRUE(test::spinUntil([&] { return purged.count() == 1; }));
    EXPECT_TRUE(delegate.services().rebuildSearchIndex());
    EXPECT_EQ(delegate.steps().mid(7),
        (QStringList { "reporting", "trackUsage", "activationPolicy", "retention", "agenda", "clipboard", "dragSounds", "tips",
            "onboarding", "whatsNew" }));
    delegate.launch();
    EXPECT_EQ(delegate.steps().size(), 17);
    // A fresh preference file is a first launch: the tour shows, and with
    // it the taskbar entry.
    EXPECT_TRUE(delegate.onboarding().isPresented());
    EXPECT_TRUE(delegate.isOnboardingVisible());
    // The clipboard history was started: it loads the (empty) store.
    ASSERT_NE(delegate.services().clipboard(), nullptr);
    ASSERT_TRUE(test::spinUntil([&] { return delegate.services().clipboard()->hasLoaded(); }));
    // The focus session is there from the start, idle in a fresh folder.
    ASSERT_NE(delegate.services().focus(), nullptr);
    EXPECT_FALSE(delegate.services().isFocusTimerActive());

    // No reporting configuration: the usage hook is set but drops everything.
    ASSERT_TRUE(delegate.services().trackUsage());
    EXPECT_FALSE(delegate.usage().isCollecting());
    writeDefault(defaults, PreferenceKey::sharesUsageStatistics, true);
    delegate.services().trackUsage()(UsageEvent::notchExpanded());

    // The taskbar rule ran at launch with nothing on screen, then again for the tour.
    EXPECT_EQ(applied, (QList<DockPolicy> { DockPolicy::accessory, DockPolicy::regular }));
    // As at quit: background indexing ends before the container.
    test::await(delegate.services().shutdown());
}

TEST(AppDelegateStart, TheMainWindowDrivesTheTaskbarRule)
{
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path(QStringLiteral("preferences.json")));
    ThemeEngine theme(ThemeLoader(test::ServicesHarness::themeFolder()), defaults, nullptr);
    QList<DockPolicy> applied;
    AppDelegate::Options options;
    options.applyDockPolicy = [&applied](DockPolicy policy) { applied << policy; };
    AppDelegate delegate(theme, defaults, nullptr, options);
    defaults.setString(QStringLiteral("scene.main.nav.section"), QStringLiteral("notes"));

    QWindow window;
    delegate.setMainWindow(&window);
    delegate.reopen();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(delegate.didRestoreNavigation());
    EXPECT_EQ(delegate.navigation().section(), SidebarSection::notes);
    EXPECT_EQ(delegate.mainWindowOpenCount(), 1);

    // The setting applies at once, to the window that is open.
    delegate.generalSettings().setShowDockIcon(false);
    EXPECT_EQ(applied, (QList<DockPolicy> { DockPolicy::regular, DockPolicy::accessory }));
    window.hide();
    delegate.setOnboardingVisible(true);
    EXPECT_EQ(applied.last(), DockPolicy::accessory);
    delegate.generalSettings().setShowDockIcon(true);
    delegate.setOnboardingVisible(true);
    EXPECT_EQ(applied.last(), DockPolicy::regular); // onboarding counts without a window
    EXPECT_EQ(delegate.mainWindowOpenCount(), 0);
}

// A preferences file that is not JSON was kept aside: the first window shown
// says so in one toast, and only once.
TEST(AppDelegateStart, TheFirstWindowTellsOfAPreferencesFileKeptAside)
{
    test::TemporaryXdg xdg;
    const QString path = xdg.path(QStringLiteral("preferences.json"));
    {
        QFile broken(path);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("{ \"appearance.mode\": ");
    }
    UserDefaults defaults(path);
    ASSERT_TRUE(defaults.setAside());
    ThemeEngine theme(ThemeLoader(test::ServicesHarness::themeFolder()), defaults, nullptr);
    AppDelegate::Options options;
    options.applyDockPolicy = [](DockPolicy) {};
    AppDelegate delegate(theme, defaults, nullptr, options);

    QWindow window;
    delegate.setMainWindow(&window);
    EXPECT_FALSE(delegate.services().toasts().current()) << "nothing is said before a window is on screen";
    delegate.reopen();
    const std::optional<Toast>& shown = delegate.services().toasts().current();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->message, QStringLiteral("Preferences couldn't be read; the old file was kept as ") + *defaults.setAside());
    EXPECT_TRUE(shown->isError);

    delegate.services().toasts().dismiss();
    window.hide();
    delegate.reopen();
    EXPECT_FALSE(delegate.services().toasts().current());
}

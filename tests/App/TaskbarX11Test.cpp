#include "App/AppDelegate.h"
#include "FeatureUI/Services/GeneralSettingsStore.h"
#include "Platform/UserDefaults.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QProcess>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The window's _NET_WM_STATE as another client (a taskbar) reads it.
QString windowState(const QWindow& window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), { QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("_NET_WM_STATE") });
    if (!xprop.waitForFinished(5000))
        return {};
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

} // namespace

// "Show in taskbar" changes the open main window's entry at once, both ways.
TEST(TaskbarX11, TheEntryFollowsTheSwitchWhileTheWindowIsOpen)
{
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path(QStringLiteral("preferences.json")));
    ThemeEngine theme(ThemeLoader(test::ServicesHarness::themeFolder()), defaults, nullptr);
    AppDelegate delegate(theme, defaults, nullptr, AppDelegate::Options {});
    QWindow window;
    window.resize(400, 300);
    delegate.setMainWindow(&window);
    delegate.reopen();
    ASSERT_TRUE(test::spinUntil([&] { return window.isExposed(); }, 10000));
    const auto skipsTaskbar = [&] { return windowState(window).contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")); };
    // Every request to the server carried out, the window's state with them.
    ASSERT_TRUE(test::inputDelivered());
    EXPECT_FALSE(skipsTaskbar()) << windowState(window).toStdString();

    delegate.generalSettings().setShowDockIcon(false);
    EXPECT_TRUE(test::spinUntil(skipsTaskbar, 5000)) << windowState(window).toStdString();
    delegate.generalSettings().setShowDockIcon(true);
    EXPECT_TRUE(test::spinUntil([&] { return !skipsTaskbar(); }, 5000)) << windowState(window).toStdString();
}

#include "AppProcess.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::activeWindowName;

// A login start shows nothing; starting again from the launcher brings the
// first instance's window up and the window manager makes it the active one.
TEST(SingleInstanceX11, ASecondStartActivatesTheFirstInstancesWindow)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;
    test::AppProcess first(root.path(), bus.address(), QStringLiteral("xcb"));
    first.start({ QStringLiteral("--autostart") });
    ASSERT_TRUE(first.waitForOutput(QStringLiteral("Start-up step: retention"))) << first.output().toStdString();
    ASSERT_TRUE(test::spinUntil([&] { return bus.hasOwner(QStringLiteral("com.vantle.app")); }));
    EXPECT_NE(activeWindowName(), QStringLiteral("Vantle"));

    test::AppProcess second(root.path(), bus.address(), QStringLiteral("xcb"));
    second.start({});
    EXPECT_EQ(second.waitForExit(), 0) << second.output().toStdString();
    EXPECT_TRUE(test::spinUntil([] { return activeWindowName() == QStringLiteral("Vantle"); }, 10000))
        << "active window: " << activeWindowName().toStdString() << "\n"
        << first.output().toStdString();
}

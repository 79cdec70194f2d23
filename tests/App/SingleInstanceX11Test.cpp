#include "AppProcess.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTemporaryDir>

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

// A toggle asked for while the first start is still on its way is answered
// at once, and carried out once the notch is ready.
TEST(SingleInstanceX11, AToggleDuringTheFirstStartIsAnsweredAtOnce)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;
    test::AppProcess first(root.path(), bus.address(), QStringLiteral("xcb"));
    first.start({ QStringLiteral("--autostart") });
    ASSERT_TRUE(test::spinUntil([&] { return bus.hasOwner(QStringLiteral("com.vantle.app")); }, 20000)) << first.output().toStdString();

    QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("toggle-during-start"));
    ASSERT_TRUE(connection.isConnected());
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("com.vantle.app"), QStringLiteral("/com/vantle/app"),
        QStringLiteral("org.freedesktop.Application"), QStringLiteral("ActivateAction"));
    call << QStringLiteral("toggle-notch") << QVariant::fromValue(QVariantList()) << QVariantMap();
    // How soon is the headless test's to show (the answer comes from a thread
    // of its own); here the whole app carries the toggle out once it can.
    const QDBusMessage answer = connection.call(call, QDBus::Block);
    EXPECT_NE(answer.type(), QDBusMessage::ErrorMessage) << answer.errorMessage().toStdString();
    EXPECT_TRUE(first.waitForOutput(QStringLiteral("Toggle notch requested by another start"))) << first.output().toStdString();
    QDBusConnection::disconnectFromBus(QStringLiteral("toggle-during-start"));
}

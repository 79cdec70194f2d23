#include "AppProcess.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantle;

namespace {
const QString kShown = QStringLiteral("Main window shown");
const QString kLaunched = QStringLiteral("Start-up step: retention");
} // namespace

TEST(SingleInstanceBus, ASecondStartHandsOverAndExits)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;

    // The login start shows nothing.
    test::AppProcess first(root.path(), bus.address(), QStringLiteral("offscreen"));
    first.start({ QStringLiteral("--autostart") });
    ASSERT_TRUE(first.waitForOutput(kLaunched)) << first.output().toStdString();
    ASSERT_TRUE(test::spinUntil([&] { return bus.hasOwner(QStringLiteral("com.vantle.app")); }));
    QTest::qWait(300);
    EXPECT_FALSE(first.output().contains(kShown)) << first.output().toStdString();

    test::AppProcess second(root.path(), bus.address(), QStringLiteral("offscreen"));
    second.start({});
    EXPECT_EQ(second.waitForExit(), 0) << second.output().toStdString();
    EXPECT_TRUE(first.waitForOutput(kShown)) << first.output().toStdString();
}

TEST(SingleInstanceBus, AnInteractiveStartShowsTheWindow)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QTemporaryDir root;
    test::AppProcess app(root.path(), bus.address(), QStringLiteral("offscreen"));
    app.start({});
    EXPECT_TRUE(app.waitForOutput(kShown)) << app.output().toStdString();
}

TEST(SingleInstanceLock, WithoutABusTheLockRefusesASecondStart)
{
    QTemporaryDir root;
    test::AppProcess first(root.path(), {}, QStringLiteral("offscreen"));
    first.start({ QStringLiteral("--autostart") });
    ASSERT_TRUE(first.waitForOutput(kLaunched)) << first.output().toStdString();
    EXPECT_TRUE(QFile::exists(root.path() + QStringLiteral("/XDG_RUNTIME_DIR/com.vantle.app.lock")));

    test::AppProcess second(root.path(), {}, QStringLiteral("offscreen"));
    second.start({});
    EXPECT_EQ(second.waitForExit(), 1);
    EXPECT_TRUE(second.output().contains(QStringLiteral("already running"))) << second.output().toStdString();
}

TEST(StartupFailure, AnUnusableDatabaseStopsTheStartWithItsReason)
{
    QTemporaryDir root;
    // A file where the data folder belongs: no database can be made there.
    const QString blocked = root.path() + QStringLiteral("/blocked");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    test::AppProcess app(root.path(), {}, QStringLiteral("offscreen"));
    app.setEnvironment(QStringLiteral("XDG_DATA_HOME"), blocked);
    app.start({});
    EXPECT_EQ(app.waitForExit(), 1);
    EXPECT_TRUE(app.output().contains(QStringLiteral("Failed to open the local database: "))) << app.output().toStdString();
    EXPECT_FALSE(app.output().contains(QStringLiteral("Main window shown")));
}

#include "App/SingleInstance.h"
#include "AppProcess.h"
#include "support/TestSupport.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <future>
#include <thread>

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

// The first start answers another start from a thread of its own, so the
// answer never waits on its main thread, which is busy making its views
// while it starts; what was asked for runs once the notch is ready.
TEST(SingleInstanceBus, AnotherStartIsAnsweredWhileTheMainThreadIsBusy)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    SingleInstance first;
    ASSERT_EQ(first.claim(), SingleInstance::Role::Primary) << first.refusal().toStdString();
    QStringList carriedOut;
    QObject::connect(&first, &SingleInstance::actionActivated, [&carriedOut](const QString& action) { carriedOut << action; });

    // This thread runs no events until the answer is in: were the answer
    // made here, the call would end in the bus's own time-out instead.
    std::promise<QDBusMessage> answered;
    std::thread asking([&answered, address = bus.address()] {
        const QString name = QStringLiteral("another-start");
        {
            QDBusConnection connection = QDBusConnection::connectToBus(address, name);
            QDBusMessage call = QDBusMessage::createMethodCall(SingleInstance::kServiceName, SingleInstance::kObjectPath,
                QStringLiteral("org.freedesktop.Application"), QStringLiteral("ActivateAction"));
            call << QStringLiteral("toggle-notch") << QVariant::fromValue(QVariantList()) << QVariantMap();
            answered.set_value(connection.call(call, QDBus::Block));
        }
        QDBusConnection::disconnectFromBus(name);
    });
    const QDBusMessage answer = answered.get_future().get();
    asking.join();
    EXPECT_NE(answer.type(), QDBusMessage::ErrorMessage) << answer.errorMessage().toStdString();

    // Not before the notch is ready, and then once.
    QCoreApplication::processEvents();
    EXPECT_TRUE(carriedOut.isEmpty());
    first.setActionsReady();
    EXPECT_TRUE(test::spinUntil([&carriedOut] { return !carriedOut.isEmpty(); }));
    EXPECT_EQ(carriedOut, QStringList { QStringLiteral("toggle-notch") });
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

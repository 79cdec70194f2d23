#include "AppProcess.h"
#include "support/TestSupport.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The tray host's side of StatusNotifierItem: a watcher that a host has
// registered with, recording the items that register.
class FakeStatusNotifierWatcher : public QObject
{
    Q_OBJECT

public:
    QStringList items;
};

class FakeWatcherAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)

public:
    explicit FakeWatcherAdaptor(FakeStatusNotifierWatcher* watcher)
        : QDBusAbstractAdaptor(watcher)
        , m_watcher(watcher)
    { }
    [[nodiscard]] bool isHostRegistered() const { return true; }
    [[nodiscard]] int protocolVersion() const { return 0; }
    [[nodiscard]] QStringList registeredItems() const { return m_watcher->items; }

public slots:
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message)
    {
        // An item may give its path instead of its name: the sender is the service then.
        m_watcher->items << (service.startsWith(QLatin1Char('/')) ? message.service() : service);
    }
    void RegisterStatusNotifierHost(const QString&) { }

signals:
    void StatusNotifierItemRegistered(const QString& service);

private:
    FakeStatusNotifierWatcher* m_watcher;
};

QString dbusSend(const QString& address, const QStringList& arguments)
{
    QProcess send;
    send.start(QStringLiteral("dbus-send"),
        QStringList { QStringLiteral("--bus=") + address, QStringLiteral("--print-reply"), QStringLiteral("--type=method_call") }
            + arguments);
    send.waitForFinished(10000);
    return QString::fromUtf8(send.readAllStandardOutput() + send.readAllStandardError());
}

} // namespace

TEST(StatusNotifierItem, RegistersWithTheWatcherAndAnswersActivateAndTheMenuLayout)
{
    test::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("vantle-sni-watcher"));
    ASSERT_TRUE(connection.isConnected());
    FakeStatusNotifierWatcher watcher;
    new FakeWatcherAdaptor(&watcher);
    ASSERT_TRUE(connection.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher));
    ASSERT_TRUE(connection.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));

    QTemporaryDir root;
    test::AppProcess app(root.path(), bus.address(), QStringLiteral("xcb"));
    app.start({ QStringLiteral("--autostart") });
    ASSERT_TRUE(test::spinUntil([&] { return !watcher.items.isEmpty(); }, 30000)) << app.output().toStdString();
    const QString item = watcher.items.constFirst();

    const QString title = dbusSend(bus.address(),
        { QStringLiteral("--dest=") + item, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties.Get"),
            QStringLiteral("string:org.kde.StatusNotifierItem"), QStringLiteral("string:ToolTip") });
    EXPECT_TRUE(title.contains(QStringLiteral("Vantle"))) << title.toStdString();

    const QString layout = dbusSend(bus.address(),
        { QStringLiteral("--dest=") + item, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu.GetLayout"),
            QStringLiteral("int32:0"), QStringLiteral("int32:-1"), QStringLiteral("array:string:") });
    for (const char* label : { "Open Vantle", "Quick Add", "Settings…", "Quit Vantle" })
        EXPECT_TRUE(layout.contains(QString::fromUtf8(label))) << label << "\n" << layout.toStdString();

    dbusSend(bus.address(),
        { QStringLiteral("--dest=") + item, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem.Activate"),
            QStringLiteral("int32:0"), QStringLiteral("int32:0") });
    EXPECT_TRUE(app.waitForOutput(QStringLiteral("Main window opened from the tray"))) << app.output().toStdString();
    connection.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    QDBusConnection::disconnectFromBus(QStringLiteral("vantle-sni-watcher"));
}

#include "StatusNotifierTest.moc"

/*
 * Tests the global shortcut backend end to end over a private D-Bus, with a fake portal on one
 * connection and the application's backend on another. Recording a shortcut through the registry
 * makes the backend create a session and bind in it; the fake notes both calls and answers with a
 * response code the test picks. The test then emits Activated and Deactivated signals and counts
 * how often the registry's key-up handler fires. Portal and client share one thread, so nothing
 * arrives unless the event loop runs, which is why the checks spin rather than block.
 */
#include "AppProcess.h"
#include "Platform/GlobalShortcuts/GlobalShortcutRegistry.h"
#include "Platform/GlobalShortcuts/PortalGlobalShortcutBackend.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <future>

using namespace vantle;

namespace {

// One BindShortcuts call as it came over the bus. Each shortcut is its id paired with the
// properties sent along, such as description and preferred_trigger.
struct PortalBinding {
    QString session;
    QString parentWindow;
    QList<QPair<QString, QVariantMap>> shortcuts;
};

// The desktop portal's side of GlobalShortcuts on a private bus: sessions
// and binds are recorded, Response signals follow each call as the portal
// sends them, and the test emits the shortcut signals.
class FakeShortcutPortal : public QDBusVirtualObject
{
public:
    explicit FakeShortcutPortal(const QDBusConnection& connection)
        : m_connection(connection)
    { }

    QString introspect(const QString&) const override { return {}; }

    // Receives calls for the portal path and for the paths below it, so Close on a session object
    // lands here too. Returning true means a reply was sent; returning false leaves QtDBus to
    // answer with an error.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        const QList<QVariant> arguments = message.arguments();
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") && member == QLatin1String("Get")) {
            // Each property reads as uint 1, whatever its name. The inner QDBusVariant is needed
            // because Get must return a D-Bus variant, not a bare number.
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(uint(1)))));
            return true;
        }
        if (member == QLatin1String("Close")) {
            closed << message.path();
            connection.send(message.createReply());
            return true;
        }
        if (member == QLatin1String("CreateSession")) {
            const QVariantMap options = qdbus_cast<QVariantMap>(arguments.at(0));
            const QString session = sessionPath(message.service(), options.value(QStringLiteral("session_handle_token")).toString());
            // Noted before the answer is chosen, so a refused session counts in this list as well.
            sessions << session;
            answer(message, connection, options, createResponse, { { QStringLiteral("session_handle"), session } });
            return true;
        }
        if (member == QLatin1String("BindShortcuts")) {
            PortalBinding binding;
            binding.session = arguments.at(0).value<QDBusObjectPath>().path();
            // The array arrives still marshalled and has to be read strictly in order: open the
            // array, open each structure, take id and properties, then close both again.
            const QDBusArgument list = arguments.at(1).value<QDBusArgument>();
            list.beginArray();
            while (!list.atEnd()) {
                QString id;
                QVariantMap properties;
                list.beginStructure();
                list >> id >> properties;
                list.endStructure();
                binding.shortcuts << qMakePair(id, properties);
            }
            list.endArray();
            binding.parentWindow = arguments.at(2).toString();
            binds << binding;
            answer(message, connection, qdbus_cast<QVariantMap>(arguments.at(3)), bindResponse, {});
            return true;
        }
        return false;
    }

    // Sends Activated or Deactivated from the portal's connection.
    void emitShortcut(const QString& member, const QString& session, const QString& id) const
    {
        QDBusMessage signal
            = QDBusMessage::createSignal(PortalGlobalShortcutBackend::kPath, PortalGlobalShortcutBackend::kInterface, member);
        // The argument types form the signal's signature: object path, string, unsigned 64-bit
        // timestamp and a property map.
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << quint64(0) << QVariantMap();
        m_connection.send(signal);
    }

    QStringList sessions;
    QStringList closed;
    QList<PortalBinding> binds;
    // Codes sent in the next Response signals: 0 accepts, anything else refuses. A test changes
    // them between recordings.
    uint createResponse = 0;
    uint bindResponse = 0;

private:
    // Turns a unique bus name into a path element by dropping the leading colon and replacing
    // dots: ":1.42" becomes "1_42".
    static QString element(QString unique) { return unique.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_')); }
    static QString sessionPath(const QString& sender, const QString& token)
    {
        return PortalGlobalShortcutBackend::kPath + QStringLiteral("/session/") + element(sender) + QLatin1Char('/') + token;
    }

    // Answers in the portal's two steps. The method reply carries only the request path, built
    // from the caller's name and its handle_token, for example /request/1_42/token below the
    // portal path. The actual result follows as a Response signal on that same path.
    void answer(const QDBusMessage& call, const QDBusConnection& connection, const QVariantMap& options, uint response,
        const QVariantMap& results) const
    {
        const QString request = PortalGlobalShortcutBackend::kPath + QStringLiteral("/request/") + element(call.service())
            + QLatin1Char('/') + options.value(QStringLiteral("handle_token")).toString();
        connection.send(call.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusConnection sender = connection;
        // A zero timer fires once control is back in the event loop, so the signal goes out after
        // the reply. Everything is captured by value because the call's arguments are gone by
        // then.
        QTimer::singleShot(0, [sender, request, response, results]() mutable {
            QDBusMessage signal
                = QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            signal << response << results;
            sender.send(signal);
        });
    }

    QDBusConnection m_connection;
};

// A private bus with the fake portal on it and the application's connection.
class PortalShortcutFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        portalConnection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("vantle-fake-portal"));
        ASSERT_TRUE(portalConnection.isConnected());
        portal = std::make_unique<FakeShortcutPortal>(portalConnection);
        // SubPath passes calls for child paths to the same object. The object is registered before
        // the service name, so whoever finds the name also finds the object.
        ASSERT_TRUE(portalConnection.registerVirtualObject(PortalGlobalShortcutBackend::kPath, portal.get(), QDBusConnection::SubPath));
        ASSERT_TRUE(portalConnection.registerService(PortalGlobalShortcutBackend::kService));
        client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("vantle-portal-client"));
        ASSERT_TRUE(client.isConnected());
        defaults = std::make_unique<UserDefaults>(xdg.path(QStringLiteral("preferences.json")));
        auto made = std::make_unique<PortalGlobalShortcutBackend>(
            client, QHash<QString, QString> { { kToggle, QStringLiteral("Toggle notch") } });
        // Kept as a plain pointer because the registry takes ownership on the next line; it is
        // valid only until the registry is reset.
        backend = made.get();
        registry = std::make_unique<GlobalShortcutRegistry>(*defaults, std::move(made));
        registry->onKeyUp(kToggle, [this] { ++fired; });
    }

    // Runs even when SetUp stopped at a failed assertion, so the registry may still be null here.
    // It goes first because it owns the backend, which works on the client connection.
    void TearDown() override
    {
        registry.reset();
        portalConnection.unregisterObject(PortalGlobalShortcutBackend::kPath, QDBusConnection::UnregisterTree);
        // Connections are kept by name for the whole process. One left open would be handed to the
        // next test under the same name, still tied to this test's bus. A name that was never
        // opened, as the impostor's in most tests, is ignored.
        QDBusConnection::disconnectFromBus(QStringLiteral("vantle-portal-client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("vantle-fake-portal"));
        QDBusConnection::disconnectFromBus(QStringLiteral("vantle-portal-impostor"));
    }

    // Records `shortcut` and waits until the portal answered the bind.
    bool record(const GlobalShortcut& shortcut)
    {
        // The spy has to exist before the recording starts, or an early signal would be missed.
        // The result is false both when the portal refuses and when no signal comes in time.
        QSignalSpy finished(backend, &PortalGlobalShortcutBackend::bindFinished);
        registry->setShortcut(kToggle, shortcut);
        return test::spinUntil([&] { return !finished.isEmpty(); }) && finished.constFirst().constFirst().toBool();
    }

    // A press and release from the portal on `session`; then waits until a
    // real press and release on the current session fired, so whatever came
    // before it has been delivered too. The number of firings before it.
    int pressThenSync(const std::function<void()>& press)
    {
        const int before = fired;
        press();
        portal->emitShortcut(QStringLiteral("Activated"), backend->sessionHandle(), kToggle);
        portal->emitShortcut(QStringLiteral("Deactivated"), backend->sessionHandle(), kToggle);
        const int marker = before + 1;
        // With 3 firings before, the closing press brings the count to 4 and the result is 4 - 1 -
        // 3 = 0; a stray firing makes it 5 and the result 1. A timeout gives -1, which no check
        // accepts.
        if (!test::spinUntil([&] { return fired >= marker; }))
            return -1;
        // The wait above ends at the first firing, which may be the stray one, so the closing
        // press gets time to arrive as well.
        test::spinFor(50);
        return fired - 1 - before;
    }

    // Only sends the two signals. The caller has to run the event loop before it looks at the
    // counter.
    void pressAndRelease(const QString& session) const
    {
        portal->emitShortcut(QStringLiteral("Activated"), session, kToggle);
        portal->emitShortcut(QStringLiteral("Deactivated"), session, kToggle);
    }

    const QString kToggle = QStringLiteral("toggleNotch");
    test::PrivateSessionBus bus;
    test::TemporaryXdg xdg;
    // QDBusConnection has no default constructor, so both members start with a placeholder that
    // SetUp replaces.
    QDBusConnection portalConnection { QString() };
    QDBusConnection client { QString() };
    std::unique_ptr<FakeShortcutPortal> portal;
    std::unique_ptr<UserDefaults> defaults;
    PortalGlobalShortcutBackend* backend = nullptr;
    std::unique_ptr<GlobalShortcutRegistry> registry;
    int fired = 0;
};

TEST_F(PortalShortcutFixture, BindsTheRecordingInOneSessionAndFiresOnceOnRelease)
{
    ASSERT_TRUE(record({ Qt::Key_T, Qt::ControlModifier | Qt::AltModifier }));
    ASSERT_EQ(portal->sessions.size(), 1);
    EXPECT_EQ(backend->sessionHandle(), portal->sessions.constFirst());
    ASSERT_EQ(portal->binds.size(), 1);
    const PortalBinding& binding = portal->binds.constFirst();
    EXPECT_EQ(binding.session, portal->sessions.constFirst());
    EXPECT_EQ(binding.parentWindow, QString());
    ASSERT_EQ(binding.shortcuts.size(), 1);
    EXPECT_EQ(binding.shortcuts.constFirst().first, kToggle);
    EXPECT_EQ(binding.shortcuts.constFirst().second.value(QStringLiteral("description")).toString(), QStringLiteral("Toggle notch"));
    EXPECT_EQ(binding.shortcuts.constFirst().second.value(QStringLiteral("preferred_trigger")).toString(), QStringLiteral("CTRL+ALT+t"));

    // A press alone is no key-up.
    EXPECT_EQ(pressThenSync([&] { portal->emitShortcut(QStringLiteral("Activated"), backend->sessionHandle(), kToggle); }), 0);
    // The count includes the closing press made by pressThenSync itself and is not cleared between
    // checks.
    EXPECT_EQ(fired, 1);
    // Nor a release without its press.
    EXPECT_EQ(pressThenSync([&] { portal->emitShortcut(QStringLiteral("Deactivated"), backend->sessionHandle(), kToggle); }), 0);
    // A session that is not ours.
    EXPECT_EQ(pressThenSync([&] { pressAndRelease(backend->sessionHandle() + QStringLiteral("x")); }), 0);
    // Another client sending the portal's signals with our session handle.
    QDBusConnection impostor = QDBusConnection::connectToBus(bus.address(), QStringLiteral("vantle-portal-impostor"));
    ASSERT_TRUE(impostor.isConnected());
    EXPECT_EQ(pressThenSync([&] {
        // These signals match the real ones in path, interface, member and arguments. Only the
        // sender differs, so that alone has to keep them out.
        for (const char* member : { "Activated", "Deactivated" }) {
            QDBusMessage signal = QDBusMessage::createSignal(
                PortalGlobalShortcutBackend::kPath, PortalGlobalShortcutBackend::kInterface, QString::fromLatin1(member));
            signal << QVariant::fromValue(QDBusObjectPath(backend->sessionHandle())) << kToggle << quint64(0) << QVariantMap();
            impostor.send(signal);
        }
    }),
        0);
    // Malformed arguments from the portal itself.
    EXPECT_EQ(pressThenSync([&] {
        QDBusMessage signal = QDBusMessage::createSignal(
            PortalGlobalShortcutBackend::kPath, PortalGlobalShortcutBackend::kInterface, QStringLiteral("Deactivated"));
        // Sends the id alone, without the session path that should come first.
        signal << kToggle;
        portalConnection.send(signal);
    }),
        0);
}

TEST_F(PortalShortcutFixture, SuspendIgnoresTheShortcutAndANewRecordingReplacesTheSession)
{
    ASSERT_TRUE(record({ Qt::Key_T, Qt::ControlModifier | Qt::AltModifier }));
    const QString first = backend->sessionHandle();

    registry->suspend({ kToggle });
    pressAndRelease(first);
    // pressThenSync cannot be used while suspended, since its closing press would not fire either
    // and it would time out. A fixed wait stands in for it.
    test::spinFor(100);
    EXPECT_EQ(fired, 0);
    registry->resume({ kToggle });
    test::spinFor(50);
    EXPECT_EQ(portal->sessions.size(), 1) << "the same recording needs no new session";
    // With nothing sent beforehand, this shows that the shortcut fires again after resuming, and
    // exactly once.
    EXPECT_EQ(pressThenSync([] {}), 0);

    ASSERT_TRUE(record({ Qt::Key_F5, Qt::ShiftModifier | Qt::MetaModifier }));
    ASSERT_EQ(portal->sessions.size(), 2);
    EXPECT_NE(backend->sessionHandle(), first);
    // The Close call travels over the bus, so it may reach the portal after the new bind was
    // reported.
    EXPECT_TRUE(test::spinUntil([&] { return portal->closed.contains(first); }));
    EXPECT_EQ(portal->binds.constLast().shortcuts.constFirst().second.value(QStringLiteral("preferred_trigger")).toString(),
        QStringLiteral("SHIFT+LOGO+F5"));
    // A late press on the replaced session must no longer count, even though its id is unchanged.
    EXPECT_EQ(pressThenSync([&] { pressAndRelease(first); }), 0);

    const int before = fired;
    registry->removeShortcut(kToggle);
    pressAndRelease(backend->sessionHandle());
    test::spinFor(100);
    EXPECT_EQ(fired, before);
}

TEST_F(PortalShortcutFixture, ARefusedSessionOrBindIsReportedAndTheNextRecordingAsksAgain)
{
    portal->createResponse = 1;
    EXPECT_FALSE(record({ Qt::Key_T, Qt::ControlModifier }));
    // A refused session ends the attempt, so no bind may follow it.
    EXPECT_TRUE(portal->binds.isEmpty());

    portal->createResponse = 0;
    portal->bindResponse = 2;
    EXPECT_FALSE(record({ Qt::Key_T, Qt::ControlModifier }));
    EXPECT_EQ(portal->binds.size(), 1);

    portal->bindResponse = 0;
    EXPECT_TRUE(record({ Qt::Key_T, Qt::ControlModifier }));
    // One session for each recording, the refused one included. The session whose bind was refused
    // is not used again.
    EXPECT_EQ(portal->sessions.size(), 3);
    EXPECT_EQ(pressThenSync([] {}), 0);
}

TEST_F(PortalShortcutFixture, IsServedOnlyWhereThePortalAnswers)
{
    // Blocking calls from a thread of their own: the fake answers on this one.
    auto served = std::async(std::launch::async, [&] { return PortalGlobalShortcutBackend::isServed(client); });
    // Spinning keeps this thread answering the worker's calls. Blocking on the future here would
    // leave the fake unable to reply.
    ASSERT_TRUE(test::spinUntil([&] { return served.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_TRUE(served.get());

    // A second bus without a portal. The call can be made on this thread because nothing on it has
    // to answer.
    test::PrivateSessionBus empty;
    QDBusConnection other = QDBusConnection::connectToBus(empty.address(), QStringLiteral("vantle-portal-empty"));
    EXPECT_FALSE(PortalGlobalShortcutBackend::isServed(other));
    QDBusConnection::disconnectFromBus(QStringLiteral("vantle-portal-empty"));
}

// Modifiers come in a fixed order, so Shift with Control is written CTRL+SHIFT. Letters are lower
// case and other keys use names such as slash or Page_Down. A null text marks a shortcut that must
// give no trigger: a key without a name here, or a modifier pressed as the key itself.
TEST(PortalShortcutTrigger, WritesTheDesktopNotationAndRefusesKeysWithoutAName)
{
    const struct {
        GlobalShortcut shortcut;
        const char* text;
    } cases[] = {
        { { Qt::Key_T, Qt::ControlModifier | Qt::AltModifier }, "CTRL+ALT+t" },
        { { Qt::Key_Space, Qt::MetaModifier }, "LOGO+space" },
        { { Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier }, "CTRL+SHIFT+F12" },
        { { Qt::Key_7, Qt::AltModifier }, "ALT+7" },
        { { Qt::Key_Slash, Qt::ControlModifier }, "CTRL+slash" },
        { { Qt::Key_PageDown, {} }, "Page_Down" },
        { { Qt::Key_VolumeUp, Qt::ControlModifier }, nullptr },
        { { Qt::Key_Control, Qt::ControlModifier }, nullptr },
    };
    for (const auto& entry : cases) {
        const std::optional<QString> text = PortalGlobalShortcutBackend::triggerText(entry.shortcut);
        if (entry.text)
            EXPECT_EQ(text, QString::fromLatin1(entry.text));
        else
            EXPECT_FALSE(text) << text.value_or(QString()).toStdString();
    }
}

} // namespace

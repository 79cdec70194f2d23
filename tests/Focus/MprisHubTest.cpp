/*
 * Runs MprisHub, and the music controller and card above it, against a fake player on a D-Bus bus
 * private to the test. A change travels from the player as a signal over the bus to the hub, then
 * to the controller and the card. The player lives in the test's own process, and both sides need
 * the event loop, so the tests wait with spinUntil() or await(). The last test uses the same kind
 * of bus to check that DesktopAppCatalog can start an application through it.
 */
#include "Platform/Mpris/MprisHub.h"
#include "FeatureUI/Focus/Music/FocusMusicApps.h"
#include "FeatureUI/Focus/Music/FocusMusicCardModel.h"
#include "FeatureUI/Focus/Music/FocusMusicController.h"
#include "FocusMusicFakes.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "PrivateBus.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// A media player on the private bus: answers GetAll from its property maps,
// records every other call, can answer late, and announces changes.
class FakeMprisPlayer final : public QDBusVirtualObject
{
public:
    // Being constructed does not make the player visible: the object is registered here, but the
    // service name is claimed in appear(). A test can so change the property maps first and choose
    // when the player turns up. The token also goes into the connection name, because Qt keeps its
    // connections by name.
    FakeMprisPlayer(const QString& address, const QString& token)
        : m_name(QStringLiteral("fake-player-") + token)
        , m_service(QStringLiteral("org.mpris.MediaPlayer2.") + token)
    {
        root = { { QStringLiteral("Identity"), QStringLiteral("Fake Player") },
            { QStringLiteral("DesktopEntry"), QStringLiteral("org.example.Fake") }, { QStringLiteral("CanRaise"), true } };
        player = { { QStringLiteral("PlaybackStatus"), QStringLiteral("Playing") },
            { QStringLiteral("Metadata"), metadata(QStringLiteral("One"), QStringList { "A", "B" }) },
            { QStringLiteral("CanControl"), true } };
        m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, m_name));
        m_bus->registerVirtualObject(QStringLiteral("/org/mpris/MediaPlayer2"), this);
    }
    ~FakeMprisPlayer() override { vanish(); }

    // The artist is a QVariant so that a test can pass a list, as the standard has it, or a plain
    // string.
    static QVariantMap metadata(const QString& title, const QVariant& artist)
    {
        return { { QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath("/track/1")) },
            { QStringLiteral("xesam:title"), title }, { QStringLiteral("xesam:artist"), artist },
            { QStringLiteral("xesam:url"), QStringLiteral("https://open.spotify.com/track/1") } };
    }

    bool appear() { return m_bus->registerService(m_service); }
    // Called by tests and again by the destructor; the cleared pointer makes the second call do
    // nothing.
    void vanish()
    {
        if (m_bus) {
            m_bus->unregisterService(m_service);
            QDBusConnection::disconnectFromBus(m_name);
            m_bus.reset();
        }
    }
    // Sends the signal alone and leaves the player map as it was. After a new title is announced,
    // GetAll still answers with the old one, so a title seen by the hub must have come from the
    // signal.
    void announce(const QString& interface, const QVariantMap& changed)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/mpris/MediaPlayer2"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
        signal.setArguments({ interface, changed, QStringList() });
        m_bus->send(signal);
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        QDBusMessage reply;
        // Reads are not recorded, which keeps the list of calls to the commands. An interface
        // other than the root one gets the player map.
        if (message.member() == QLatin1String("GetAll")) {
            const QString interface = message.arguments().value(0).toString();
            reply = message.createReply(QVariant::fromValue(interface == QLatin1String("org.mpris.MediaPlayer2") ? root : player));
        } else {
            // The empty reply lets the caller's command end without a failure.
            calls << message.member();
            reply = message.createReply();
        }
        if (replyDelayMs > 0) {
            // Tells Qt not to answer by itself when this function returns. The lambda holds copies
            // of the connection and the reply, since the references are no longer valid when the
            // timer fires.
            message.setDelayedReply(true);
            QTimer::singleShot(replyDelayMs, [connection, reply] { QDBusConnection(connection).send(reply); });
        } else {
            connection.send(reply);
        }
        // Reports the message as handled; otherwise Qt would answer it with an error.
        return true;
    }

    QVariantMap root;
    QVariantMap player;
    QStringList calls;
    int replyDelayMs = 0;

private:
    QString m_name;
    QString m_service;
    std::unique_ptr<QDBusConnection> m_bus;
};

// Joins a real hub to the controller, while launch() and openUrl() do nothing, so no test starts a
// program or opens a page.
class HubBackend final : public FocusMusicBackend
{
public:
    HubBackend(const QDBusConnection& bus, const FakeApplications& applications)
        : hub(bus, 400)
        , m_apps(applications.directories(), [] { return qint64(0); })
    { }
    MprisHub hub;
    [[nodiscard]] MprisPlayers& players() override { return hub; }
    [[nodiscard]] const FocusMusicApps& apps() override { return m_apps; }
    bool launch(const QString&) override { return false; }
    void openUrl(const QUrl&) override { }

private:
    FocusMusicApps m_apps;
};

// Gives nothing for an empty list and for two or more players alike, so a poll on it goes on until
// exactly one is there.
std::optional<MprisPlayer> onlyPlayer(const MprisPlayers& players)
{
    const QList<MprisPlayer> list = players.players();
    if (list.size() != 1)
        return std::nullopt;
    return list.constFirst();
}

} // namespace

TEST(MprisHubOnBus, PlayersAppearChangeTakeCommandsAndVanish)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    FakeMprisPlayer fake(bus.address(), QStringLiteral("fakeplayer"));
    ASSERT_TRUE(fake.appear());
    MprisHub hub(bus.client(), 400);
    hub.start();
    // Waits for both conditions, because the hub learns of the bus names and of a player's
    // properties through separate replies.
    ASSERT_TRUE(spinUntil([&] { return hub.availability() == MprisPlayers::Availability::Ready && onlyPlayer(hub); }));
    // A copy, kept to compare the order of changes later and to address the player by its bus
    // name.
    MprisPlayer seen = *onlyPlayer(hub);
    EXPECT_EQ(seen.token, QStringLiteral("fakeplayer"));
    EXPECT_EQ(seen.identity, QStringLiteral("Fake Player"));
    EXPECT_EQ(seen.desktopEntry, QStringLiteral("org.example.Fake"));
    EXPECT_EQ(seen.title, QStringLiteral("One"));
    // The two names of the list are joined with a comma and a space.
    EXPECT_EQ(seen.artist, QStringLiteral("A, B"));
    EXPECT_EQ(seen.url, QStringLiteral("https://open.spotify.com/track/1"));
    EXPECT_EQ(seen.playback, MprisPlayback::Playing);
    // The process behind the bus name is this test, as the fake runs inside it.
    EXPECT_EQ(seen.pid, QCoreApplication::applicationPid());
    EXPECT_TRUE(seen.canControl);

    // Some players send one artist as a plain string.
    fake.announce(QStringLiteral("org.mpris.MediaPlayer2.Player"),
        { { QStringLiteral("Metadata"), FakeMprisPlayer::metadata(QStringLiteral("Two"), QStringLiteral("Solo")) },
            { QStringLiteral("PlaybackStatus"), QStringLiteral("Paused") } });
    // Title, artist and status came in one signal, so once the title has changed the others can be
    // read without another wait.
    ASSERT_TRUE(spinUntil([&] { return onlyPlayer(hub) && onlyPlayer(hub)->title == QLatin1String("Two"); }));
    EXPECT_EQ(onlyPlayer(hub)->artist, QStringLiteral("Solo"));
    EXPECT_EQ(onlyPlayer(hub)->playback, MprisPlayback::Paused);
    EXPECT_GT(onlyPlayer(hub)->changeOrder, seen.changeOrder);

    // Each command is awaited before the next is sent, which fixes the order of the recorded
    // calls. An empty result means no failure.
    for (MprisCommand command : { MprisCommand::PlayPause, MprisCommand::Next, MprisCommand::Previous, MprisCommand::Raise })
        EXPECT_EQ(await(hub.command(seen.busName, command)), std::nullopt);
    EXPECT_EQ(fake.calls, (QStringList { "PlayPause", "Next", "Previous", "Raise" }));

    // Changed without an announcement, so it takes a fresh read to see it.
    fake.player.insert(QStringLiteral("CanControl"), false);
    const MprisReadResult reread = await(hub.read(seen.busName));
    ASSERT_TRUE(reread.player);
    EXPECT_FALSE(reread.player->canControl);

    // A number where a text belongs makes the whole read fail with BadReply; it is not taken as an
    // unknown status. The proper value is put back afterwards, so that the next read can fail for
    // its lateness alone.
    fake.player.insert(QStringLiteral("PlaybackStatus"), 7);
    const MprisReadResult bad = await(hub.read(seen.busName));
    ASSERT_TRUE(bad.failure);
    EXPECT_EQ(bad.failure->kind, MprisFailure::Kind::BadReply);
    fake.player.insert(QStringLiteral("PlaybackStatus"), QStringLiteral("Playing"));

    // An answer after 1500 ms comes later than the hub, built with 400, is willing to wait.
    fake.replyDelayMs = 1500;
    const MprisReadResult late = await(hub.read(seen.busName));
    ASSERT_TRUE(late.failure);
    EXPECT_EQ(late.failure->kind, MprisFailure::Kind::NoReply);
    fake.replyDelayMs = 0;

    fake.vanish();
    EXPECT_TRUE(spinUntil([&] { return hub.players().isEmpty(); }));
    hub.stop();
}

TEST(MprisHubOnBus, AChangeReachesTheCard)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    FakeApplications applications;
    auto made = std::make_unique<HubBackend>(bus.client(), applications);
    FocusMusicController music(std::move(made));
    FocusMusicCardModel card;
    card.setController(&music);
    music.setSource(FocusMusicSource::SpotifyWeb);
    music.startPolling();
    // The idle state is reached before the player exists, so the card has to pick up a player that
    // arrives while polling is under way.
    ASSERT_TRUE(spinUntil([&] { return music.status().kind == FocusMusicStatus::Kind::Idle; }));

    // The name is that of a browser and the track address in metadata() is a Spotify page, so the
    // player fits the SpotifyWeb source.
    FakeMprisPlayer fake(bus.address(), QStringLiteral("firefox.instance_1_5"));
    ASSERT_TRUE(fake.appear());
    ASSERT_TRUE(spinUntil([&] { return card.primaryLine() == QLatin1String("One"); }));
    EXPECT_EQ(card.secondaryLine(), QStringLiteral("A, B"));
    // The map behind GetAll still says "One", so "Three" on the card shows that the signal itself
    // got through.
    fake.announce(QStringLiteral("org.mpris.MediaPlayer2.Player"),
        { { QStringLiteral("Metadata"), FakeMprisPlayer::metadata(QStringLiteral("Three"), QStringList { "C" }) } });
    EXPECT_TRUE(spinUntil([&] { return card.primaryLine() == QLatin1String("Three"); }));
    fake.vanish();
    EXPECT_TRUE(spinUntil([&] { return music.status().kind == FocusMusicStatus::Kind::Idle; }));
    music.stopPolling();
}

// The player runs from a folder of its own: no desktop file names it. From
// the card's first line on, it is open and never said to be missing.
TEST(MprisHubOnBus, APlayerOnTheBusIsOpenWithoutItsDesktopEntry)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    FakeMprisPlayer fake(bus.address(), QStringLiteral("spotify"));
    // Set before appear(), so the hub's first read already carries it.
    fake.root.insert(QStringLiteral("DesktopEntry"), QStringLiteral("spotify"));
    ASSERT_TRUE(fake.appear());
    FakeApplications applications;
    FocusMusicController music(std::make_unique<HubBackend>(bus.client(), applications));
    FocusMusicCardModel card;
    card.setController(&music);
    QStringList lines;
    // Collects the second line at each status change, connected before the source is set, so that
    // a wrong message shown for a moment is caught as well as one that stays.
    QObject::connect(&music, &FocusMusicController::statusChanged, &music, [&] { lines << card.secondaryLine(); });
    music.setSource(FocusMusicSource::Spotify);
    music.startPolling();
    ASSERT_TRUE(spinUntil([&] { return card.primaryLine() == QLatin1String("One"); })) << lines.join(u'\n').toStdString();
    EXPECT_EQ(card.secondaryLine(), QStringLiteral("A, B"));
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(QLatin1String("isn't installed"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("isn't open"))) << line.toStdString();
    }
    music.stopPolling();
}

TEST(MprisHubOnBus, NoBusIsUnavailable)
{
    // No connection was ever opened under this name, so the hub gets an unconnected one and
    // reports it right after start(), with no wait.
    MprisHub hub(QDBusConnection(QStringLiteral("not-connected")));
    hub.start();
    EXPECT_EQ(hub.availability(), MprisPlayers::Availability::Unavailable);
}

TEST(DesktopAppLaunchOnBus, ActivatableApplicationsStartThroughTheBus)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    FakeApplications applications;
    // With this key the application is started by a call to its bus service and not by running a
    // command. The object path below is the application id with its dots turned into slashes.
    applications.add(QStringLiteral("org.example.Activatable"), QStringLiteral("DBusActivatable=true"));
    FakeBusService service(bus.address(), QStringLiteral("org.example.Activatable"), QStringLiteral("/org/example/Activatable"),
        [](const QString&) { return QVariant(QString()); });
    ASSERT_TRUE(service.registered());
    const DesktopAppCatalog catalog(applications.directories());
    EXPECT_TRUE(catalog.launch(QStringLiteral("org.example.Activatable"), bus.client()));
    // launch() can return before the service has handled the call, hence the wait.
    EXPECT_TRUE(spinUntil([&] { return !service.members().empty(); }));
    EXPECT_EQ(service.members(), std::vector<QString> { QStringLiteral("Activate") });
    // An id with path parts in it is refused and does not lead out of the application folders.
    EXPECT_FALSE(catalog.launch(QStringLiteral("../evil"), bus.client()));
}

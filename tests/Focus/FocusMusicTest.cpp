/*
 * Checks the focus page's music card from the bottom up: source names and card texts, matching
 * players to a service, the controller's polling and commands, and the catalog of installed
 * applications. Most controller tests go through MusicRig, which puts a controller over fake
 * players and a timeline moved by hand. A test fills the player list, picks a source, then
 * refreshes, sends a command or advances the time and compares the status. The order of those
 * steps is often the point, since readings that race a command or a source change must be dropped.
 */
#include "FeatureUI/Focus/Music/FocusMusicCardModel.h"
#include "FeatureUI/Focus/Music/FocusMusicCardText.h"
#include "FeatureUI/Focus/Music/FocusMusicController.h"
#include "FeatureUI/Focus/Music/FocusMusicOwner.h"
#include "FeatureUI/Focus/Music/FocusMusicSource.h"
#include "FocusMusicFakes.h"
#include "Platform/Mpris/CgroupDesktopID.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;
using Kind = FocusMusicStatus::Kind;

namespace {

// Owns a controller with its fakes. The backend pointer is borrowed from the controller and is
// valid as long as the controller lives.
struct MusicRig {
    FakeApplications applications;
    std::shared_ptr<FakeFocusTimeline> timeline = std::make_shared<FakeFocusTimeline>();
    FakeMusicBackend* backend = nullptr;
    std::unique_ptr<FocusMusicController> controller;

    explicit MusicRig(const QStringList& installed = { QStringLiteral("spotify") })
    {
        // Added before the backend is built, because its catalog does not pick up later files.
        for (const QString& id : installed)
            applications.add(id);
        auto made = std::make_unique<FakeMusicBackend>(applications);
        // Taken before the move, which leaves made empty.
        backend = made.get();
        controller = std::make_unique<FocusMusicController>(std::move(made), timeline);
    }
    // A command's settle wait holds the timeline and only the timeline can
    // wake it: run it out once the controller is gone, so that wait ends.
    ~MusicRig()
    {
        controller.reset();
        // A minute is far beyond the half second a command waits before reading back.
        timeline->advance(60'000);
    }
    FakeMprisPlayers& players() { return backend->fake; }
};

} // namespace

TEST(FocusMusicSources, RawValuesAndTitles)
{
    // The stored text "youTubeMusic" means the web player, so the enumerator's name is not a valid
    // value. Matching is case-sensitive too: "Spotify" is refused.
    EXPECT_EQ(FocusMusic::sourceFromRawValue(QStringLiteral("youTubeMusic")), FocusMusicSource::YouTubeMusicWeb);
    EXPECT_EQ(FocusMusic::sourceFromRawValue(QStringLiteral("youTubeMusicWeb")), std::nullopt);
    EXPECT_EQ(FocusMusic::sourceFromRawValue(QString()), std::nullopt);
    EXPECT_EQ(FocusMusic::sourceFromRawValue(QStringLiteral("Spotify")), std::nullopt);
    EXPECT_EQ(FocusMusic::serviceFromRawValue(QStringLiteral("youTubeMusic")), FocusMusicService::YouTubeMusic);
    EXPECT_EQ(FocusMusic::menuTitle(FocusMusicSource::AppleMusic), QStringLiteral("Apple Music"));
    EXPECT_EQ(FocusMusic::menuTitle(FocusMusicSource::Spotify), QStringLiteral("Spotify App"));
    EXPECT_EQ(FocusMusic::menuTitle(FocusMusicSource::YouTubeMusicWeb), QStringLiteral("YouTube Music Web Player"));
    // Apple Music has no web player here, so it has neither an address nor a browser app id.
    EXPECT_EQ(FocusMusic::webPrefix(FocusMusicService::AppleMusic), std::nullopt);
    EXPECT_EQ(FocusMusic::chromeAppID(FocusMusicService::AppleMusic), std::nullopt);
    EXPECT_EQ(FocusMusic::webPrefix(FocusMusicService::Spotify), QStringLiteral("https://open.spotify.com/"));
    for (FocusMusicSource source : FocusMusic::allSources()) {
        // Counts the services that claim the source. A source listed under two services would give
        // 2, and a forgotten one 0.
        int owners = 0;
        for (FocusMusicService service : FocusMusic::allServices())
            owners += int(FocusMusic::sources(service).count(source));
        EXPECT_EQ(owners, 1) << FocusMusic::rawValue(source).toStdString();
        EXPECT_TRUE(FocusMusic::sources(FocusMusic::service(source)).contains(source));
        // The raw value must lead back to the same source, or a stored choice would change when it
        // is read again.
        EXPECT_EQ(FocusMusic::sourceFromRawValue(FocusMusic::rawValue(source)), source);
    }
}

TEST(FocusMusicCardTextRows, LinesByStatusAndSource)
{
    struct Row {
        FocusMusicStatus status;
        FocusMusicSource source;
        QString primary;
        QString secondary;
    };
    const QString dot = QStringLiteral(" \u00B7 ");
    // A track without title or artist falls back to the service name with "Playing" or "Paused".
    // With an artist, only the paused state is spelled out, after the dot. The idle rows use the
    // longer name of the source, "Spotify Web Player", where the other rows without a title use
    // the service name.
    const std::vector<Row> rows {
        { FocusMusicStatus::track("Song", "Artist", true), FocusMusicSource::Spotify, "Song", "Artist" },
        { FocusMusicStatus::track("Song", "Artist", false), FocusMusicSource::Spotify, "Song", "Artist" + dot + "Paused" },
        { FocusMusicStatus::track("", "", true), FocusMusicSource::Spotify, "Spotify", "Playing" },
        { FocusMusicStatus::track("", "", false), FocusMusicSource::SpotifyWeb, "Spotify", "Paused" },
        { FocusMusicStatus::notPermitted("Firefox"), FocusMusicSource::YouTubeMusicWeb, "YouTube Music",
            "Allow Vantle to control Firefox in Vantle's Settings > Permissions." },
        { FocusMusicStatus::failed("Boom"), FocusMusicSource::Spotify, "Spotify", "Boom" },
        { FocusMusicStatus::of(Kind::Unknown), FocusMusicSource::Spotify, "Spotify", QStringLiteral("Connecting\u2026") },
        { FocusMusicStatus::of(Kind::NotInstalled), FocusMusicSource::AppleMusic, "Apple Music",
            "Apple Music isn't installed on this computer." },
        { FocusMusicStatus::of(Kind::NotInstalled), FocusMusicSource::Spotify, "Spotify", "Spotify isn't installed on this computer." },
        { FocusMusicStatus::of(Kind::NotInstalled), FocusMusicSource::YouTubeMusicApp, "YouTube Music",
            "No YouTube Music app on this computer." },
        { FocusMusicStatus::of(Kind::NotInstalled), FocusMusicSource::SpotifyWeb, "Spotify", "No Spotify app on this computer." },
        { FocusMusicStatus::of(Kind::NotRunning), FocusMusicSource::Spotify, "Spotify", "Spotify isn't open." },
        { FocusMusicStatus::of(Kind::Stopped), FocusMusicSource::Spotify, "Spotify", "Nothing playing. Press play to start." },
        { FocusMusicStatus::of(Kind::Idle), FocusMusicSource::SpotifyWeb, "Spotify Web Player", "Play something in your browser." },
        { FocusMusicStatus::of(Kind::Idle), FocusMusicSource::YouTubeMusicApp, "YouTube Music App", "Nothing playing in YouTube Music." },
    };
    for (const Row& row : rows) {
        const FocusMusicCardText::Lines lines = FocusMusicCardText::lines(row.status, row.source);
        EXPECT_EQ(lines.primary, row.primary);
        EXPECT_EQ(lines.secondary, row.secondary);
    }
}

TEST(FocusMusicCardTextRows, TransportOrNextStep)
{
    using Step = FocusMusicCardText::NextStep;
    struct Row {
        FocusMusicStatus status;
        FocusMusicSource source;
        bool transport;
        Step step;
    };
    // The transport buttons show for a track and for a stopped player; the other states in this
    // table hide them. A missing app leads to the web player when its service has one, so Apple
    // Music offers no step, and neither does a source that is a web player already.
    const std::vector<Row> rows {
        { FocusMusicStatus::track("a", "b", true), FocusMusicSource::Spotify, true, Step::None },
        { FocusMusicStatus::of(Kind::Stopped), FocusMusicSource::Spotify, true, Step::None },
        { FocusMusicStatus::notPermitted("x"), FocusMusicSource::Spotify, false, Step::Settings },
        { FocusMusicStatus::of(Kind::NotInstalled), FocusMusicSource::Spotify, false, Step::UseWeb },
        { FocusMusicStatus::of(Kind::NotInstalled), FocusMusicSource::YouTubeMusicApp, false, Step::UseWeb },
        { FocusMusicStatus::of(Kind::NotInstalled), FocusMusicSource::AppleMusic, false, Step::None },
        { FocusMusicStatus::of(Kind::NotInstalled), FocusMusicSource::SpotifyWeb, false, Step::None },
        { FocusMusicStatus::of(Kind::NotRunning), FocusMusicSource::Spotify, false, Step::Open },
        { FocusMusicStatus::of(Kind::Idle), FocusMusicSource::YouTubeMusicWeb, false, Step::Open },
        { FocusMusicStatus::of(Kind::Unknown), FocusMusicSource::Spotify, false, Step::None },
        { FocusMusicStatus::failed("x"), FocusMusicSource::Spotify, false, Step::None },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FocusMusicCardText::showsTransport(row.status), row.transport);
        EXPECT_EQ(FocusMusicCardText::nextStep(row.status, row.source), row.step);
    }
    EXPECT_EQ(FocusMusicCardText::webAlternative(FocusMusicSource::Spotify), FocusMusicSource::SpotifyWeb);
}

TEST(FocusMusicOwnerRules, PlayersMatchTheirService)
{
    FakeApplications applications;
    // Handling https links is what makes this application count as a browser in the "link handler"
    // row below.
    applications.add(QStringLiteral("org.example.Browser"), QStringLiteral("MimeType=text/html;x-scheme-handler/https;"));
    const FocusMusicApps apps(applications.directories(), [] { return qint64(0); });
    struct Row {
        const char* name;
        MprisPlayer player;
        FocusMusicService service;
        bool matched;
    };
    // Takes the player by value, so the change is made to a copy and base stays as it is for the
    // next row.
    const auto with = [](MprisPlayer player, auto change) {
        change(player);
        return player;
    };
    // The token "other" belongs to no service, as the last row shows, so a match on this base
    // comes from the field the row sets.
    const MprisPlayer base = musicPlayer(QStringLiteral("other"), MprisPlayback::Playing);
    // An application is recognised by its token, cgroup id, desktop entry or identity. A browser
    // is judged by the page address: open.spotify.com matches Spotify and another site does not.
    // With no address the browser still matches, since nothing speaks against it, except for Apple
    // Music, which has no web player.
    const std::vector<Row> rows {
        { "spotify token", musicPlayer(QStringLiteral("spotify"), MprisPlayback::Playing), FocusMusicService::Spotify, true },
        { "spotify flatpak by cgroup", with(base, [](MprisPlayer& p) { p.cgroupDesktopID = "com.spotify.Client"; }),
            FocusMusicService::Spotify, true },
        { "spotify snap desktop entry", with(base, [](MprisPlayer& p) { p.desktopEntry = "spotify_spotify"; }), FocusMusicService::Spotify,
            true },
        { "ytm identity", with(base, [](MprisPlayer& p) { p.identity = "YouTube Music"; }), FocusMusicService::YouTubeMusic, true },
        { "spotify app is not youtube", musicPlayer(QStringLiteral("spotify"), MprisPlayback::Playing), FocusMusicService::YouTubeMusic,
            false },
        { "web app by id", with(base, [](MprisPlayer& p) { p.cgroupDesktopID = "chrome-cinhimbnkkaeohfgghhklpknlkffjgod-Default"; }),
            FocusMusicService::YouTubeMusic, true },
        { "browser on the player",
            with(musicPlayer(QStringLiteral("chromium.instance42"), MprisPlayback::Playing),
                [](MprisPlayer& p) { p.url = "https://open.spotify.com/track/1"; }),
            FocusMusicService::Spotify, true },
        { "browser on another site",
            with(musicPlayer(QStringLiteral("firefox.instance_1_9"), MprisPlayback::Playing),
                [](MprisPlayer& p) { p.url = "https://www.example.org/video"; }),
            FocusMusicService::Spotify, false },
        { "browser without address", musicPlayer(QStringLiteral("firefox.instance_1_9"), MprisPlayback::Playing),
            FocusMusicService::YouTubeMusic, true },
        { "link handler is a browser",
            with(base,
                [](MprisPlayer& p) {
                    p.desktopEntry = "org.example.Browser";
                    p.url = "https://music.youtube.com/watch";
                }),
            FocusMusicService::YouTubeMusic, true },
        { "browser never plays apple music", musicPlayer(QStringLiteral("firefox"), MprisPlayback::Playing), FocusMusicService::AppleMusic,
            false },
        { "unknown player", base, FocusMusicService::Spotify, false },
    };
    for (const Row& row : rows)
        EXPECT_EQ(FocusMusicOwner::matches(row.player, row.service, apps), row.matched) << row.name;
}

TEST(FocusMusicOwnerRules, LatestPlayingElsePaused)
{
    FakeApplications applications;
    // No application is installed here: the chromium token is enough to be taken for a browser.
    const FocusMusicApps apps(applications.directories(), [] { return qint64(0); });
    // The order goes into both the bus name and changeOrder, so the players differ and their
    // latest change is known. They have no address and so are candidates for Spotify.
    const auto browser = [](quint64 order, MprisPlayback playback, const QString& title) {
        return musicPlayer(QStringLiteral("chromium.instance") + QString::number(order), playback, title, {}, order);
    };
    // Of the two paused players the one with order 3 beats the one with order 1. The stopped
    // player is not chosen.
    const QList<MprisPlayer> paused { browser(1, MprisPlayback::Paused, "a"), browser(3, MprisPlayback::Paused, "b"),
        browser(2, MprisPlayback::Stopped, "c") };
    EXPECT_EQ(FocusMusicOwner::current(paused, FocusMusicService::Spotify, apps)->title, QStringLiteral("b"));
    QList<MprisPlayer> playing = paused;
    // Two playing ones join, with orders 0 and 5, and the later change wins.
    playing << browser(0, MprisPlayback::Playing, "d") << browser(5, MprisPlayback::Playing, "e");
    EXPECT_EQ(FocusMusicOwner::current(playing, FocusMusicService::Spotify, apps)->title, QStringLiteral("e"));
    // A stopped player alone gives no current player at all.
    EXPECT_FALSE(FocusMusicOwner::current({ browser(1, MprisPlayback::Stopped, "x") }, FocusMusicService::Spotify, apps));
}

TEST(CgroupDesktopIDLines, UnitsNameTheApplication)
{
    struct Row {
        const char* text;
        std::optional<QString> id;
    };
    // The id sits between the launcher's prefix and the trailing number or the part after @, so
    // app-gnome-org.example.Editor-1234.scope gives org.example.Editor. An escaped dash, \x2d, is
    // turned back, and a snap unit gives the two names joined by an underscore. Ids such as ".."
    // or "a$b" are refused, and a session scope names no application.
    const std::vector<Row> rows {
        { "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-org.example.Editor-1234.scope\n",
            QStringLiteral("org.example.Editor") },
        { "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-flatpak-com.spotify.Client-88.scope\n",
            QStringLiteral("com.spotify.Client") },
        { "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-org.example.Tool@b3f.service\n",
            QStringLiteral("org.example.Tool") },
        { "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-kde-google\\x2dchrome-77.scope\n",
            QStringLiteral("google-chrome") },
        { "0::/user.slice/user-1000.slice/user@1000.service/app.slice/snap.spotify.spotify-0c7b2b1e.scope\n",
            QStringLiteral("spotify_spotify") },
        { "12:pids:/user.slice\n0::/user.slice/user-1000.slice/session-2.scope\n", std::nullopt },
        { "1:name=systemd:/user.slice/app-gnome-firefox-9.scope\n", QStringLiteral("firefox") },
        { "0::/app-gnome-..-1.scope\n", std::nullopt },
        { "0::/app-gnome-a$b-1.scope\n", std::nullopt },
        { "garbage", std::nullopt },
        { "", std::nullopt },
    };
    for (const Row& row : rows)
        EXPECT_EQ(desktopIDFromCgroup(QByteArray(row.text)), row.id) << row.text;
}

TEST(FocusMusicControllerPolling, ClientsCountAndEqualSourceDoesNothing)
{
    MusicRig rig;
    FocusMusicController& music = *rig.controller;
    // A stop without a start must leave the count at 0. If it went to -1, the next start would not
    // begin polling.
    music.stopPolling();
    EXPECT_EQ(music.pollClients(), 0);
    music.startPolling();
    music.startPolling();
    // Two starts and one stop leave one client, so polling goes on until the second stop.
    music.stopPolling();
    EXPECT_TRUE(music.isPolling());
    music.stopPolling();
    EXPECT_FALSE(music.isPolling());
    // After the last stop no wait for a next poll may be left on the timeline.
    EXPECT_EQ(rig.timeline->pending(), 0);

    // An unknown id leaves the controller without a source instead of picking a default.
    music.setSourceID(QStringLiteral("bogus"));
    EXPECT_EQ(music.source(), std::nullopt);
    EXPECT_EQ(music.status().kind, Kind::Unknown);
    music.setSourceID(QStringLiteral("youTubeMusic"));
    EXPECT_EQ(music.source(), FocusMusicSource::YouTubeMusicWeb);
    // Serves as a marker: choosing the same source again must neither reset this status to Unknown
    // nor emit a signal.
    music.setStatus(FocusMusicStatus::of(Kind::Idle));
    QSignalSpy statusChanges(&music, &FocusMusicController::statusChanged);
    music.setSource(FocusMusicSource::YouTubeMusicWeb);
    EXPECT_EQ(statusChanges.count(), 0);
    EXPECT_EQ(music.status().kind, Kind::Idle);
}

TEST(FocusMusicControllerPolling, PollsEveryTwoSecondsAndOnPlayerChanges)
{
    MusicRig rig;
    FocusMusicController& music = *rig.controller;
    rig.players().list = { musicPlayer(QStringLiteral("spotify"), MprisPlayback::Playing, "One", "A") };
    music.setSource(FocusMusicSource::Spotify);
    music.startPolling();
    // Starting to poll reads at once, without the timeline moving.
    spinUntil([&] { return music.status().kind == Kind::Track; }, 1000);
    EXPECT_EQ(music.status(), FocusMusicStatus::track("One", "A", true));
    EXPECT_EQ(rig.players().reads, 1);
    // The interval is 2000 ms, so 1999 ms bring no new read and the one after does.
    rig.timeline->advance(1999);
    EXPECT_EQ(rig.players().reads, 1);
    rig.timeline->advance(1);
    EXPECT_EQ(rig.players().reads, 2);

    // A web source follows the players' change signals between polls.
    music.setSource(FocusMusicSource::SpotifyWeb);
    // The list is replaced before the signal, because the controller looks at it while handling
    // the signal. The status then changes without the timeline moving.
    rig.players().list = { musicPlayer(QStringLiteral("firefox.instance_1_2"), MprisPlayback::Paused, "Web", "B") };
    rig.players().change();
    EXPECT_EQ(music.status(), FocusMusicStatus::track("Web", "B", false));
    music.stopPolling();
    // With polling stopped the signal has to be ignored. If it were followed, the empty list would
    // replace the "Web" track.
    rig.players().list.clear();
    rig.players().change();
    EXPECT_EQ(music.status(), FocusMusicStatus::track("Web", "B", false));
}

TEST(FocusMusicControllerStaleness, ReadingsThatRaceACommandAreDropped)
{
    MusicRig rig;
    FocusMusicController& music = *rig.controller;
    rig.players().list = { musicPlayer(QStringLiteral("spotify"), MprisPlayback::Playing, "Old", "A") };
    music.setSource(FocusMusicSource::Spotify);

    // A poll began before the command and lands after it: dropped.
    rig.players().holdReads = true;
    auto early = music.refresh();
    rig.timeline->advance(100);
    auto command = music.send(FocusMusicCommand::PlayPause);
    ASSERT_EQ(rig.players().commands.size(), 1u);
    // Changed before the release, so the held read carries a believable answer. The status staying
    // Unknown shows that it was dropped for its timing, not its content.
    rig.players().list[0].playback = MprisPlayback::Paused;
    rig.players().release();
    EXPECT_EQ(music.status().kind, Kind::Unknown);

    // A poll 0.3 s after the confirmed command: dropped.
    rig.timeline->advance(300);
    rig.players().holdReads = false;
    // This read is no longer held and finishes at once, yet its result must not reach the status.
    auto late = music.refresh();
    EXPECT_EQ(music.status().kind, Kind::Unknown);

    // The command's own read-back 0.5 s after confirmation lands.
    rig.timeline->advance(200);
    EXPECT_EQ(music.status(), FocusMusicStatus::track("Old", "A", false));
}

// The first command is sent at 0 ms and the second at 200 ms, so their read-backs are due at 500
// and 700 ms.
TEST(FocusMusicControllerStaleness, OnlyTheLastOfTwoCommandsReadsBack)
{
    MusicRig rig;
    FocusMusicController& music = *rig.controller;
    rig.players().list = { musicPlayer(QStringLiteral("spotify"), MprisPlayback::Playing, "One", "A") };
    music.setSource(FocusMusicSource::Spotify);
    auto first = music.send(FocusMusicCommand::PlayPause);
    rig.timeline->advance(200);
    auto second = music.send(FocusMusicCommand::NextTrack);
    // Changed after both commands, so the reading that lands can be told from the state at the
    // start.
    rig.players().list[0].title = QStringLiteral("Two");
    rig.timeline->advance(300); // the first read-back begins inside the second settle window
    EXPECT_EQ(music.status().kind, Kind::Unknown);
    // The first read-back did reach the player at 500 ms, but its result was dropped because the
    // second command was still settling.
    EXPECT_EQ(rig.players().reads, 1);
    rig.timeline->advance(200);
    // At 700 ms the second read-back lands, and with it the new title.
    EXPECT_EQ(music.status(), FocusMusicStatus::track("Two", "A", true));
    ASSERT_EQ(rig.players().commands.size(), 2u);
    EXPECT_EQ(rig.players().commands[1].second, MprisCommand::Next);
}

TEST(FocusMusicControllerStaleness, SourceChangeDropsTheOldReading)
{
    MusicRig rig;
    FocusMusicController& music = *rig.controller;
    rig.players().list = { musicPlayer(QStringLiteral("spotify"), MprisPlayback::Playing, "App", "A") };
    music.setSource(FocusMusicSource::Spotify);
    // Keeps the first poll open across the change of source.
    rig.players().holdReads = true;
    music.startPolling();
    music.setSource(FocusMusicSource::SpotifyWeb);
    EXPECT_EQ(music.status().kind, Kind::Track); // the desktop app plays the service, whatever the kind of source
    // The held read looks up the list on release and so returns this title. If the old reading
    // were accepted, the card would show "Stale" instead of "App".
    rig.players().list[0].title = QStringLiteral("Stale");
    rig.players().release();
    EXPECT_EQ(music.status().title, QStringLiteral("App"));
    music.stopPolling();
}

TEST(FocusMusicControllerReads, OwnPlayerStatuses)
{
    struct Row {
        const char* name;
        QStringList installed;
        QList<MprisPlayer> players;
        std::optional<MprisFailure> failure;
        FocusMusicStatus expected;
    };
    const MprisPlayer spotify = musicPlayer(QStringLiteral("spotify"), MprisPlayback::Paused, "T", "A");
    // A player on the bus counts even without a desktop file, and a missing player is told apart
    // by whether the application is installed. A player that leaves during the read shows as not
    // running, not as a failure. Denied access gets a status of its own, and the other failures
    // carry a text, for Kind::Other the one from the bus.
    const std::vector<Row> rows {
        { "not installed", {}, {}, std::nullopt, FocusMusicStatus::of(Kind::NotInstalled) },
        { "on the bus without a desktop entry", {}, { spotify }, std::nullopt, FocusMusicStatus::track("T", "A", false) },
        { "not running", { "spotify" }, {}, std::nullopt, FocusMusicStatus::of(Kind::NotRunning) },
        { "paused", { "spotify" }, { spotify }, std::nullopt, FocusMusicStatus::track("T", "A", false) },
        { "stopped", { "com.spotify.Client" }, { musicPlayer(QStringLiteral("spotify"), MprisPlayback::Stopped, "T") }, std::nullopt,
            FocusMusicStatus::of(Kind::Stopped) },
        { "no reply", { "spotify" }, { spotify }, MprisFailure { MprisFailure::Kind::NoReply, {} },
            FocusMusicStatus::failed("The player didn't respond") },
        { "gone", { "spotify" }, { spotify }, MprisFailure { MprisFailure::Kind::ServiceUnknown, {} },
            FocusMusicStatus::of(Kind::NotRunning) },
        { "denied", { "spotify" }, { spotify }, MprisFailure { MprisFailure::Kind::AccessDenied, {} },
            FocusMusicStatus::notPermitted("Spotify") },
        { "bad reply", { "spotify" }, { spotify }, MprisFailure { MprisFailure::Kind::BadReply, {} },
            FocusMusicStatus::failed("Unexpected reply from Spotify") },
        { "other", { "spotify" }, { spotify }, MprisFailure { MprisFailure::Kind::Other, "Bus broke" },
            FocusMusicStatus::failed("Bus broke") },
    };
    for (const Row& row : rows) {
        // A new rig for each row, because the installed applications are fixed once the backend is
        // built.
        MusicRig rig(row.installed);
        rig.players().list = row.players;
        rig.players().readFailure = row.failure;
        rig.controller->setSource(FocusMusicSource::Spotify);
        await(rig.controller->refresh());
        EXPECT_EQ(rig.controller->status(), row.expected) << row.name;
    }
    // The default rig has Spotify installed, which must not count for Apple Music.
    MusicRig apple;
    apple.controller->setSource(FocusMusicSource::AppleMusic);
    await(apple.controller->refresh());
    EXPECT_EQ(apple.controller->status().kind, Kind::NotInstalled);
    // Before the players were listed the card claims nothing.
    for (const QStringList& installed : { QStringList {}, QStringList { "spotify" } }) {
        MusicRig unlisted(installed);
        // While the players are still being listed, an empty list does not show that Spotify is
        // closed. The status must therefore stay Unknown whether or not the application is
        // installed.
        unlisted.players().state = MprisPlayers::Availability::Starting;
        unlisted.controller->setSource(FocusMusicSource::Spotify);
        await(unlisted.controller->refresh());
        EXPECT_EQ(unlisted.controller->status().kind, Kind::Unknown) << installed.join(u',').toStdString();
    }
}

TEST(FocusMusicControllerReads, ReaderBackedFallbacks)
{
    struct Row {
        const char* name;
        FocusMusicSource source;
        QStringList installed;
        QList<MprisPlayer> players;
        MprisPlayers::Availability availability;
        Kind expected;
    };
    // The token says nothing about the service, so this player is recognised by its desktop entry.
    const MprisPlayer ytmStopped = [] {
        MprisPlayer player = musicPlayer(QStringLiteral("other"), MprisPlayback::Stopped);
        player.desktopEntry = QStringLiteral("youtube-music");
        return player;
    }();
    // With no player found, a web source is Idle, since there is no application to miss. An app
    // source is NotInstalled or NotRunning, depending on the desktop files. A stopped YouTube
    // Music app also reads as Idle, where Spotify's own player reads as Stopped.
    const std::vector<Row> rows {
        { "starting", FocusMusicSource::SpotifyWeb, {}, {}, MprisPlayers::Availability::Starting, Kind::Unknown },
        { "no bus", FocusMusicSource::SpotifyWeb, {}, {}, MprisPlayers::Availability::Unavailable, Kind::Failed },
        { "web idle", FocusMusicSource::YouTubeMusicWeb, {}, {}, MprisPlayers::Availability::Ready, Kind::Idle },
        { "app missing", FocusMusicSource::YouTubeMusicApp, {}, {}, MprisPlayers::Availability::Ready, Kind::NotInstalled },
        { "app closed", FocusMusicSource::YouTubeMusicApp, { "youtube-music" }, {}, MprisPlayers::Availability::Ready, Kind::NotRunning },
        { "app idle", FocusMusicSource::YouTubeMusicApp, { "youtube-music" }, { ytmStopped }, MprisPlayers::Availability::Ready,
            Kind::Idle },
        { "app open without a desktop entry", FocusMusicSource::YouTubeMusicApp, {}, { ytmStopped }, MprisPlayers::Availability::Ready,
            Kind::Idle },
    };
    for (const Row& row : rows) {
        MusicRig rig(row.installed);
        rig.players().list = row.players;
        rig.players().state = row.availability;
        rig.controller->setSource(row.source);
        await(rig.controller->refresh());
        EXPECT_EQ(rig.controller->status().kind, row.expected) << row.name;
    }
}

TEST(FocusMusicControllerCommands, FailuresShowAtOnce)
{
    MusicRig rig;
    FocusMusicController& music = *rig.controller;
    MprisPlayer spotify = musicPlayer(QStringLiteral("spotify"), MprisPlayback::Playing, "T", "A");
    // The player itself says that it takes no commands, so the controller has to fail without
    // sending one, as the empty command list confirms.
    spotify.canControl = false;
    rig.players().list = { spotify };
    music.setSource(FocusMusicSource::Spotify);
    await(music.send(FocusMusicCommand::NextTrack));
    EXPECT_EQ(music.status(), FocusMusicStatus::failed(FocusMusicController::kCannotControl));
    EXPECT_TRUE(rig.players().commands.empty());

    rig.players().list[0].canControl = true;
    // This time the command goes out and the reply is missing, which gives a different text from a
    // refusal.
    rig.players().commandFailure = MprisFailure { MprisFailure::Kind::NoReply, {} };
    await(music.send(FocusMusicCommand::PlayPause));
    EXPECT_EQ(music.status(), FocusMusicStatus::failed(FocusMusicController::kNoResponse));

    music.setSource(FocusMusicSource::SpotifyWeb);
    // A web source with no player has nothing to send to and fails like a player that cannot be
    // controlled.
    rig.players().list.clear();
    await(music.send(FocusMusicCommand::PlayPause));
    EXPECT_EQ(music.status(), FocusMusicStatus::failed(FocusMusicController::kCannotControl));
}

TEST(FocusMusicControllerCommands, OpenLaunchesRaisesOrOpensTheAddress)
{
    // Two YouTube Music apps are installed and the second one is running, so the test can tell
    // which of them open() prefers.
    MusicRig rig({ QStringLiteral("youtube-music"), QStringLiteral("app.ytmdesktop.ytmdesktop") });
    FocusMusicController& music = *rig.controller;
    MprisPlayer second = musicPlayer(QStringLiteral("other"), MprisPlayback::Stopped);
    second.desktopEntry = QStringLiteral("app.ytmdesktop.ytmdesktop");
    rig.players().list = { second };
    // Without a source there is nothing to open, so nothing is launched.
    music.open();
    EXPECT_TRUE(rig.backend->launched.isEmpty());
    music.setSource(FocusMusicSource::YouTubeMusicApp);
    music.open();
    // The running app is chosen over the other installed one, which avoids starting a second
    // player.
    EXPECT_EQ(rig.backend->launched, QStringList { QStringLiteral("app.ytmdesktop.ytmdesktop") });

    music.setSource(FocusMusicSource::YouTubeMusicWeb);
    music.startPolling();
    music.open();
    // No browser plays the service yet, so its web address is opened.
    EXPECT_EQ(rig.backend->opened, QList<QUrl> { QUrl(QStringLiteral("https://music.youtube.com/")) });

    MprisPlayer tab = musicPlayer(QStringLiteral("chromium.instance7"), MprisPlayback::Paused, "Song");
    tab.url = QStringLiteral("https://music.youtube.com/watch?v=1");
    rig.players().list << tab;
    // No change signal was sent for the new tab, so open() has to find it in the current list. A
    // tab that exists, even a paused one, is raised instead of opening the address again.
    music.open();
    spinUntil([&] { return !rig.players().commands.empty(); }, 1000);
    ASSERT_EQ(rig.players().commands.size(), 1u);
    EXPECT_EQ(rig.players().commands[0], std::make_pair(tab.busName, MprisCommand::Raise));
    // Still the one address from before, so the tab was not opened a second time.
    EXPECT_EQ(rig.backend->opened.size(), 1);
    music.stopPolling();
}

TEST(FocusMusicCardModelFlip, PlayPauseFlipsBeforeTheCommand)
{
    MusicRig rig;
    rig.players().list = { musicPlayer(QStringLiteral("spotify"), MprisPlayback::Playing, "T", "A") };
    rig.controller->setSource(FocusMusicSource::Spotify);
    // Set directly, so the card has a track to flip without a read.
    rig.controller->setStatus(FocusMusicStatus::track("T", "A", true));
    FocusMusicCardModel card;
    card.setController(rig.controller.get());
    EXPECT_TRUE(card.isPlaying());
    // The timeline does not move in this test, so the paused state seen next comes from the flip
    // and not from a read-back.
    card.playPause();
    EXPECT_FALSE(card.isPlaying());
    EXPECT_EQ(card.secondaryLine(), QStringLiteral("A \u00B7 Paused"));
    ASSERT_EQ(rig.players().commands.size(), 1u);
    // The card follows a status set on the controller and offers the web player by its raw value,
    // the form setSourceID() takes.
    rig.controller->setStatus(FocusMusicStatus::of(Kind::NotInstalled));
    EXPECT_EQ(card.nextStep(), FocusMusicCardModel::NextStep::UseWeb);
    EXPECT_EQ(card.webAlternative(), QStringLiteral("spotifyWeb"));
    EXPECT_EQ(card.nextStepHelp(), QStringLiteral("Use the Spotify Web Player instead"));
}

TEST(FocusMusicAppsCatalog, ReReadsOnAWorkerAndKeepsAnsweringMeanwhile)
{
    FakeApplications applications;
    // The catalog's age is measured with this variable, so raising it makes the catalog old
    // without waiting.
    qint64 now = 0;
    // Atomic because the reader below writes both from a worker thread while the test reads them.
    std::atomic<QThread*> readOn = nullptr;
    std::atomic<int> reads = 0;
    const FocusMusicApps apps(
        applications.directories(), [&now] { return now; },
        [&readOn, &reads](const QStringList& folders) {
            readOn = QThread::currentThread();
            ++reads;
            return DesktopAppCatalog(folders);
        });
    // Added after the catalog was built, so a new read is needed before Spotify shows up.
    applications.add(QStringLiteral("spotify"));

    // One millisecond short of the lifetime; the next step reaches it exactly, which is enough to
    // start a read.
    now = FocusMusicApps::kCatalogLifetimeMs - 1;
    EXPECT_TRUE(apps.installed(FocusMusicService::Spotify).isEmpty()); // still fresh: nothing read
    EXPECT_EQ(reads.load(), 0);

    now = FocusMusicApps::kCatalogLifetimeMs;
    EXPECT_TRUE(apps.installed(FocusMusicService::Spotify).isEmpty()); // the old catalog answers while the worker reads
    EXPECT_TRUE(apps.isReading());
    (void)apps.installed(FocusMusicService::Spotify); // one read at a time
    // Spins the event loop, as the finished catalog is handed back to this thread.
    ASSERT_TRUE(spinUntil([&apps] { return !apps.isReading(); }));
    EXPECT_EQ(reads.load(), 1);
    ASSERT_NE(readOn.load(), nullptr);
    // The folders must not be read on the calling thread, where slow storage would stall the
    // interface.
    EXPECT_NE(readOn.load(), QThread::currentThread());
    EXPECT_EQ(apps.installed(FocusMusicService::Spotify), QStringList { QStringLiteral("spotify") });
    EXPECT_FALSE(apps.isReading()); // the new catalog's lifetime starts when it lands
}

TEST(FocusMusicAppsCatalog, AReadEndingAfterTheAppsWentIsDropped)
{
    FakeApplications applications;
    qint64 now = 0;
    // Both flags live outside the inner block, because the worker still uses them after apps is
    // gone.
    std::atomic<bool> release = false;
    std::atomic<bool> finished = false;
    {
        const FocusMusicApps apps(
            applications.directories(), [&now] { return now; },
            [&release, &finished](const QStringList& folders) {
                // Holds the worker until the block below has ended, so the read is sure to finish
                // after its owner. The owner's destructor must not wait for the worker, or the
                // test would hang here.
                while (!release)
                    QThread::msleep(1);
                finished = true;
                return DesktopAppCatalog(folders);
            });
        // Reaches the lifetime, so the next question starts the read that is then left behind.
        now = FocusMusicApps::kCatalogLifetimeMs;
        (void)apps.installed(FocusMusicService::Spotify);
        EXPECT_TRUE(apps.isReading());
    }
    release = true;
    EXPECT_TRUE(spinUntil([&finished] { return finished.load(); }));
    QCoreApplication::processEvents(); // the late result finds no receiver
}

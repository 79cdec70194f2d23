import QtQuick
import QtTest
import Vantle.Focus
import Vantle.FocusTest

Item {
    id: root
    width: 800
    height: 300

    // FocusMusicController.StatusKind
    readonly property int track: 0
    readonly property int notPermitted: 1
    readonly property int unknown: 3
    readonly property int notInstalled: 4
    readonly property int stopped: 6
    readonly property int idle: 7

    Component {
        id: sectionComponent
        FocusMusicSection {}
    }
    SignalSpy {
        id: chosen
        signalName: "sourceChosen"
    }
    SignalSpy {
        id: settings
        signalName: "openSettingsRequested"
    }

    TestCase {
        name: "FocusMusicSection"
        when: windowShown

        function card(source, kind, title, artist, playing, text, compact) {
            const section = createTemporaryObject(sectionComponent, root, {
                controller: FocusTest.music(source, kind, title || "", artist || "", playing || false, text || ""),
                compact: compact || false
            });
            chosen.clear();
            chosen.target = section;
            settings.clear();
            settings.target = section;
            return section;
        }

        function test_invitation_picks_sources() {
            const section = card("", unknown, "", "", false, "", true);
            const invitation = findChild(section, "musicInvitation");
            verify(invitation.visible);
            verify(invitation.height <= 56);
            verify(!findChild(section, "musicPlayer").parent.visible);
            mouseClick(findChild(section, "musicPicker_appleMusic"));
            compare(chosen.count, 1);
            compare(chosen.signalArguments[0][0], "appleMusic");
            const spotify = findChild(section, "musicPicker_spotify");
            mouseClick(spotify);
            compare(chosen.count, 1);
            const menu = spotify.menu;
            tryVerify(() => menu.opened);
            compare(menu.count, 2);
            compare(menu.itemAt(0).text, "Spotify App");
            compare(menu.itemAt(1).text, "Spotify Web Player");
            menu.itemAt(1).triggered();
            compare(chosen.signalArguments[1][0], "spotifyWeb");
        }

        function test_play_pause_flips_before_the_player_answers() {
            const section = card("spotify", track, "Song", "Artist", true);
            const player = findChild(section, "musicPlayer");
            compare(player.width, 440);
            compare(player.height, 64);
            const button = findChild(section, "musicPlayPause");
            compare(button.symbol, "pause.fill");
            compare(findChild(section, "musicPrimaryLine").text, "Song");
            compare(findChild(section, "musicSecondaryLine").text, "Artist");
            mouseClick(button);
            compare(button.symbol, "play.fill");
            compare(findChild(section, "musicSecondaryLine").text, "Artist \u00B7 Paused");
            compare(FocusTest.musicCommands(), 1);
        }

        function test_next_steps_data() {
            return [
                { tag: "stopped", source: "spotify", kind: stopped, transport: true, step: "" },
                { tag: "unknown", source: "spotify", kind: unknown, transport: false, step: "" },
                { tag: "apple missing", source: "appleMusic", kind: notInstalled, transport: false, step: "" },
                { tag: "spotify missing", source: "spotify", kind: notInstalled, transport: false, step: "Use Web" },
                { tag: "web idle", source: "youTubeMusic", kind: idle, transport: false, step: "Open" },
                { tag: "refused", source: "spotifyWeb", kind: notPermitted, transport: false, step: "Settings" },
            ];
        }
        function test_next_steps(data) {
            const section = card(data.source, data.kind, "", "", false, "Firefox");
            compare(findChild(section, "musicTransport").visible, data.transport);
            const step = findChild(section, "musicNextStep");
            compare(step.visible, data.step.length > 0);
            if (data.step.length > 0)
                compare(step.text, data.step);
            if (data.transport)
                compare(findChild(section, "musicPlayPause").symbol, "play.fill");
        }

        function test_next_step_actions() {
            let section = card("spotify", notInstalled);
            mouseClick(findChild(section, "musicNextStep"));
            compare(chosen.count, 1);
            compare(chosen.signalArguments[0][0], "spotifyWeb");
            section = card("spotifyWeb", notPermitted, "", "", false, "Firefox");
            compare(findChild(section, "musicSecondaryLine").text,
                "Allow Vantle to control Firefox in Vantle's Settings > Permissions.");
            mouseClick(findChild(section, "musicNextStep"));
            compare(settings.count, 1);
            compare(chosen.count, 0);
        }

        function test_source_menu_disconnects() {
            const section = card("spotify", stopped, "", "", false, "", true);
            compare(findChild(section, "musicPlayer").width, 400);
            compare(findChild(section, "musicPlayer").height, 56);
            mouseClick(findChild(section, "musicSourceMenuButton"));
            const menu = findChild(section, "musicSourceMenu");
            tryVerify(() => menu.opened);
            verify(findChild(section, "musicSource_spotify").checked);
            findChild(section, "musicDisconnect").triggered();
            compare(chosen.count, 1);
            compare(chosen.signalArguments[0][0], "");
        }
    }
}

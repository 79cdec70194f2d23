import QtQuick
import Vantle.Focus
import Vantle.Services
import Vantle.Theming
import Vantle.Notch

// The focus tab: the focus session's dial over the compact music card. The
// dial takes the height the card leaves, with its presets and reset shown
// only while the tab is tall enough. Each appearance hands the last set
// length to an idle or finished timer (a running or paused one is left
// alone), sets the stored music source and takes one polling claim, which
// the tab gives back when it goes. Its components are not bound to this
// file: the panel makes the tab where Qt 6.4 refuses a bound one.
Item {
    id: root

    // The service container.
    property var services
    // The focus session's timer.
    property var timer
    // The panel's actions (openPermissionSettings).
    property var actions
    // The music controller (the focus session's by default); none leaves the dial alone.
    property FocusMusicController music: services && services.focus ? services.focus.music : null
    property Component musicSection: music ? compactMusicSection : null

    readonly property real s: Theme.metrics.space(3)
    readonly property bool showsControls: tab.showsControls(height, s)
    readonly property alias tab: tab

    // The card's settings step: Vantle's permissions page.
    signal openSettingsRequested

    NotchFocusTab {
        id: tab
        timer: root.timer
    }

    Component.onCompleted: {
        if (root.music) {
            root.music.source = tab.musicSource;
            root.music.startPolling();
        }
        tab.appear();
    }
    Component.onDestruction: {
        if (root.music)
            root.music.stopPolling();
    }

    function selectMusic(source: string) {
        tab.musicSource = source;
        if (root.music)
            root.music.source = source;
    }

    // Not bound to this file (see above), so the linter cannot tell the ids
    // apart from globals here.
    Component {
        id: compactMusicSection
        FocusMusicSection {
            // qmllint disable unqualified
            controller: root.music
            // qmllint enable unqualified
            compact: true
            onSourceChosen: source => root.selectMusic(source)
            onOpenSettingsRequested: {
                // qmllint disable unqualified
                root.openSettingsRequested();
                if (root.actions)
                    root.actions.openPermissionSettings();
                else
                    Navigation.openSettingsSection("permissions");
                // qmllint enable unqualified
            }
        }
    }

    Column {
        anchors.fill: parent
        spacing: root.s

        FocusTimerDial {
            objectName: "notchFocusDial"
            width: parent.width
            height: Math.max(0, parent.height - (music.item ? music.height + root.s : 0))
            timer: root.timer
            minutes: tab.timerMinutes
            showsControls: root.showsControls
            onMinutesChosen: chosen => tab.timerMinutes = chosen
        }

        Loader {
            id: music
            objectName: "notchFocusMusic"
            width: parent.width
            active: root.musicSection !== null
            sourceComponent: root.musicSection
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Focus
import Vantle.Theming
import Vantle.Notch

// The focus tab: the focus session's dial, which takes the height the music
// section leaves, with its presets and reset shown only while the tab is
// tall enough. Each appearance hands the last set length to an idle or
// finished timer; the tab never touches a running or paused one.
Item {
    id: root

    // The service container.
    property var services
    property alias timer: tab.timer
    // The music section, made by the focus music feature; empty leaves the dial alone.
    property Component musicSection: null

    readonly property real s: Theme.metrics.space(3)
    readonly property bool showsControls: NotchFocusTab.showsControls(height, s)
    readonly property alias tab: tab

    NotchFocusTab {
        id: tab
    }

    Component.onCompleted: tab.appear()

    Column {
        anchors.fill: parent
        spacing: root.s

        FocusTimerDial {
            objectName: "notchFocusDial"
            width: parent.width
            height: Math.max(0, parent.height - (music.item ? music.height + root.s : 0))
            timer: tab.timer
            minutes: tab.timerMinutes
            showsControls: root.showsControls
            onMinutesChosen: chosen => tab.timerMinutes = chosen
        }

        Loader {
            id: music
            width: parent.width
            active: root.musicSection !== null
            sourceComponent: root.musicSection
        }
    }
}

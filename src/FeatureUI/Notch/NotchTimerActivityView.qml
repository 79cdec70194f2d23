pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Focus
import Vantle.Notch
import Vantle.Theming

// The focus timer beside the collapsed notch: the ring in the left wing and
// the countdown in the right one, in white on the black notch. Ticks on
// whole seconds from the timer's anchor; takes no clicks and is not read out.
Item {
    id: root

    property FocusTimer timer
    property real notchWidth: 0

    readonly property real sideWidth: 66
    readonly property bool isPaused: root.timer !== null && root.timer.phase === FocusTimer.Paused
    readonly property real remaining: root.timer ? root.timer.remaining(ticker.date) : 0
    readonly property real progress: {
        if (!root.timer || root.timer.duration <= 0)
            return 0;
        const p = 1 - root.remaining / root.timer.duration;
        return isNaN(p) ? 0 : Math.max(0, Math.min(1, p));
    }

    objectName: "notchTimerActivity"
    implicitWidth: root.notchWidth + 2 * root.sideWidth
    width: implicitWidth
    enabled: false
    Accessible.ignored: true

    CountdownTicker {
        id: ticker
        anchor: root.timer ? root.timer.tickAnchor : new Date(0)
        active: root.visible && root.timer !== null && root.timer.phase === FocusTimer.Running
    }

    Item {
        x: 0
        width: root.sideWidth
        height: parent.height
        NotchTimerRing {
            x: (parent.width - width) / 2 + Theme.metrics.space(2) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.metrics.iconSize
            height: Theme.metrics.iconSize
            progress: root.progress
            isPaused: root.isPaused
            duration: root.timer ? root.timer.duration : 0
        }
    }

    TabularDigits {
        objectName: "notchTimerActivityCountdown"
        x: root.sideWidth + root.notchWidth
        width: root.sideWidth - Theme.metrics.space(2)
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        text: FocusDialRules.format(root.remaining)
        fontFamily: Theme.typography.headline.family
        pixelSize: Theme.typography.headline.pixelSize > 0 ? Theme.typography.headline.pixelSize : Theme.typography.headline.pointSize * 4 / 3
        fontWeight: Theme.typography.headline.weight
        color: "white"
        minimumScale: 0.7
        horizontalAlignment: Text.AlignRight
    }
}

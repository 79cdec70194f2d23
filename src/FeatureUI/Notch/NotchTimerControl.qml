pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Vantle.Design
import Vantle.Focus
import Vantle.Theming

// The running or paused focus timer in the panel's tab row: a timer symbol,
// the countdown, pause or resume, and stop; nothing at all while the timer
// is idle or finished (it is started elsewhere).
Item {
    id: root

    property FocusTimer timer

    readonly property bool isActive: root.timer !== null && root.timer.isActive
    readonly property bool isPaused: root.timer !== null && root.timer.phase === FocusTimer.Paused
    readonly property real remaining: root.timer ? root.timer.remaining(ticker.date) : 0

    objectName: "notchTimerControl"
    implicitWidth: root.isActive ? row.implicitWidth + Theme.metrics.space(3) + Theme.metrics.space(1) : 0
    implicitHeight: Theme.metrics.rowHeight
    visible: root.isActive || fade.running
    opacity: root.isActive ? 1 : 0
    scale: root.isActive ? 1 : 0.9

    Behavior on opacity {
        enabled: !Theme.motion.reduceMotion
        NumberAnimation {
            id: fade
            duration: Motion.duration(Theme.motion.quick)
            easing: Motion.easing(Theme.motion.quick)
        }
    }
    Behavior on scale {
        enabled: !Theme.motion.reduceMotion
        NumberAnimation {
            duration: Motion.duration(Theme.motion.quick)
            easing: Motion.easing(Theme.motion.quick)
        }
    }

    CountdownTicker {
        id: ticker
        anchor: root.timer ? root.timer.tickAnchor : new Date(0)
        active: root.visible && root.timer !== null && root.timer.phase === FocusTimer.Running
    }

    VantleGlass {
        anchors.fill: parent
        shape: VantleGlass.Capsule
        interactive: true
    }

    Row {
        id: row
        x: Theme.metrics.space(3)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(2)

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "timer"
            pointSize: Theme.metrics.iconSize * 0.8
            color: Theme.colors.accent
        }
        TabularDigits {
            objectName: "notchTimerCountdown"
            anchors.verticalCenter: parent.verticalCenter
            width: implicitWidth
            text: FocusDialRules.format(root.remaining)
            fontFamily: Theme.typography.bodyEmphasized.family
            pixelSize: Theme.typography.bodyEmphasized.pixelSize > 0 ? Theme.typography.bodyEmphasized.pixelSize : Theme.typography.bodyEmphasized.pointSize * 4 / 3
            fontWeight: Theme.typography.bodyEmphasized.weight
            color: Theme.colors.textPrimary
            minimumScale: 0.75
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.metrics.space(1)

            NotchTimerButton {
                objectName: "notchTimerPauseResume"
                symbol: root.isPaused ? "play.fill" : "pause.fill"
                label: root.isPaused ? "Resume timer" : "Pause timer"
                // Goes by the look the click saw: resume() itself acts only while still paused.
                onClicked: root.isPaused ? root.timer.resume() : root.timer.pause()
            }
            NotchTimerButton {
                objectName: "notchTimerStop"
                symbol: "stop.fill"
                label: "Stop timer"
                onClicked: root.timer.reset()
            }
        }
    }

    component NotchTimerButton: PlainHandButton {
        id: button

        property string symbol
        property string label

        width: Theme.metrics.rowHeight * 0.75
        height: Theme.metrics.rowHeight * 0.75
        opacity: 1
        containmentMask: ShapeMask {
            shape: ShapeMask.Circle
            width: button.width
            height: button.height
        }
        Accessible.name: button.label
        Basic.ToolTip.visible: button.hovered
        Basic.ToolTip.delay: 700
        Basic.ToolTip.text: button.label

        background: Rectangle {
            radius: width / 2
            color: button.down ? Qt.rgba(Theme.colors.textPrimary.r, Theme.colors.textPrimary.g, Theme.colors.textPrimary.b, 0.12)
                : button.hovered ? Qt.rgba(Theme.colors.textPrimary.r, Theme.colors.textPrimary.g, Theme.colors.textPrimary.b, 0.07)
                : "transparent"
        }
        contentItem: Item {
            Symbol {
                anchors.centerIn: parent
                name: button.symbol
                pointSize: Theme.metrics.iconSize * 0.7
                color: Theme.colors.textSecondary
            }
        }
    }
}

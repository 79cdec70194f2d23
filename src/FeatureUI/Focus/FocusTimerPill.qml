pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Vantle.Design
import Vantle.Focus
import Vantle.Theming

// The running or paused countdown in the main window's top bar; a click
// opens focus mode (the owner sets the navigation flag in `opened`).
PlainHandButton {
    id: root

    property FocusTimer timer
    signal opened

    readonly property bool isPaused: root.timer !== null && root.timer.phase === FocusTimer.Paused
    readonly property color foreground: root.isPaused ? Theme.colors.textSecondary : Theme.colors.accent
    readonly property string countdown: FocusDialRules.format(root.timer ? root.timer.remaining(ticker.date) : 0)
    // What the name and the tooltip say: built as the pill is reached (the
    // keys, the pointer) and on every tick while it is, not on every tick
    // of a pill nobody reads.
    property string builtCountdown: ""
    readonly property bool read: root.activeFocus || root.hovered
    onReadChanged: root.builtCountdown = root.countdown
    onCountdownChanged: if (root.read) root.builtCountdown = root.countdown

    objectName: "focusTimerPill"
    implicitHeight: Theme.metrics.rowHeight
    implicitWidth: content.implicitWidth + 2 * Theme.metrics.space(3)
    Component.onCompleted: root.builtCountdown = root.countdown
    Basic.ToolTip.visible: hovered
    Basic.ToolTip.delay: 700
    Basic.ToolTip.text: qsTr("Focus timer, %1 left. Click to open Focus mode.").arg(root.builtCountdown)
    Accessible.name: qsTr("Focus timer, %1 left. Open Focus mode").arg(root.builtCountdown)
    onClicked: root.opened()

    CountdownTicker {
        id: ticker
        anchor: root.timer ? root.timer.tickAnchor : new Date(0)
        active: root.visible && root.timer !== null && root.timer.phase === FocusTimer.Running
    }

    background: VantleGlass {
        shape: VantleGlass.Capsule
        interactive: true
    }
    contentItem: Item { // qmllint disable deferred-property-id
        Row {
            id: content
            anchors.centerIn: parent
            spacing: Theme.metrics.space(2)
            Symbol {
                objectName: "pillSymbol"
                anchors.verticalCenter: parent.verticalCenter
                name: root.isPaused ? "pause.fill" : "timer"
                pointSize: Theme.metrics.iconSize * 0.75
                color: root.foreground
            }
            TabularDigits {
                objectName: "pillCountdown"
                anchors.verticalCenter: parent.verticalCenter
                text: root.countdown
                fontFamily: Theme.typography.callout.family
                pixelSize: Theme.typography.callout.pixelSize > 0 ? Theme.typography.callout.pixelSize : Theme.typography.callout.pointSize * 4 / 3
                fontWeight: Theme.typography.callout.weight
                color: root.foreground
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Vantle.Design
import Vantle.Focus
import Vantle.Theming

// The focus page's header: pin and appearance in the middle, tasks and exit
// at the right edge.
Item {
    id: root

    required property FocusPageLayout layout
    property bool isPinned: false
    property Component appearanceToggle: null

    signal pinnedChosen(bool pinned)
    signal showsTasksChosen(bool shows)
    // Just before the tasks toggle flips the card: only that change slides it.
    signal tasksToggleStarted
    signal exitRequested

    implicitHeight: Theme.metrics.rowHeight
    height: implicitHeight

    component GlassCircleButton: PlainHandButton {
        id: circle
        property string symbol
        property real symbolScale: 1
        property color tint: Theme.colors.textPrimary
        property string tip
        implicitWidth: Theme.metrics.rowHeight
        implicitHeight: Theme.metrics.rowHeight
        FocusStage.staged: true
        Basic.ToolTip.visible: hovered
        Basic.ToolTip.delay: 700
        Basic.ToolTip.text: circle.tip
        background: VantleGlass {
            shape: VantleGlass.Circle
            interactive: true
        }
        contentItem: Item {
            Symbol {
                anchors.centerIn: parent
                name: circle.symbol
                pointSize: Theme.metrics.iconSize * circle.symbolScale
                color: circle.tint
                animatesReplace: true
            }
        }
    }

    Row {
        id: centre
        anchors.centerIn: parent
        spacing: Theme.metrics.space(3)

        GlassCircleButton {
            objectName: "focusPinToggle"
            symbol: root.isPinned ? "pin.fill" : "pin"
            symbolScale: 1.05
            tint: root.isPinned ? Theme.colors.accent : Theme.colors.textPrimary
            tip: root.isPinned ? qsTr("Unpin (stop floating over other apps)") : qsTr("Pin on Top of All Apps")
            Accessible.name: root.isPinned ? qsTr("Unpin Focus window") : qsTr("Pin Focus window on top of all apps")
            onClicked: root.pinnedChosen(!root.isPinned)
        }
        Loader {
            objectName: "focusAppearanceSlot"
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.appearanceToggle
            FocusStage.staged: true
        }
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(3)

        GlassCircleButton {
            objectName: "focusTasksToggle"
            visible: root.layout.tasksToggleShown
            symbol: "sidebar.right"
            symbolScale: 1.15
            tint: root.layout.tasksWanted ? Theme.colors.accent : Theme.colors.textPrimary
            tip: root.layout.tasksWanted ? qsTr("Hide Tasks") : qsTr("Show Tasks")
            Accessible.name: root.layout.tasksWanted ? qsTr("Hide tasks") : qsTr("Show tasks")
            onClicked: {
                root.tasksToggleStarted();
                root.showsTasksChosen(root.layout.toggleTasks());
            }
        }
        PlainHandButton {
            id: exit
            objectName: "focusExitButton"
            readonly property bool titled: root.layout.exitTitled
            implicitHeight: Theme.metrics.rowHeight
            implicitWidth: Math.max(Theme.metrics.rowHeight, exitRow.implicitWidth + (titled ? 2 * Theme.metrics.space(4) : 0))
            FocusStage.staged: true
            Accessible.name: qsTr("Exit Focus mode")
            Basic.ToolTip.visible: hovered
            Basic.ToolTip.delay: 700
            Basic.ToolTip.text: qsTr("Exit Focus (Esc)")
            onClicked: root.exitRequested()
            background: VantleGlass {
                shape: VantleGlass.Capsule
                interactive: true
            }
            contentItem: Item { // qmllint disable deferred-property-id
                Row {
                    id: exitRow
                    anchors.centerIn: parent
                    spacing: Theme.metrics.space(2)
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "xmark"
                        pointSize: Theme.metrics.iconSize * 0.85
                        color: Theme.colors.textPrimary
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: exit.titled
                        text: qsTr("Exit Focus")
                        textFormat: Text.PlainText
                        color: Theme.colors.textPrimary
                        font: Fonts.weighted(Theme.typography.callout, Font.Medium)
                    }
                }
            }
        }
    }
}

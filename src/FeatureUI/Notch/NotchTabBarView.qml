pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Vantle.Design
import Vantle.Notch
import Vantle.Theming

// The row of tab buttons in the middle of the panel's tab row. A capsule
// behind the selected tab glides to a newly selected one when the change
// comes inside a Transaction (a click does, a reduced-motion swipe does not);
// Ctrl with the position number (9 from the ninth on) selects a tab.
Item {
    id: root

    required property NotchPanelModel model
    property real controlHeight: Theme.metrics.rowHeight

    readonly property var tabSwitchAnimation: Motion.curve(Easing.OutQuad, 0.16)
    readonly property int selectedIndex: root.model && root.model.visibleTabs.length > 0 ? root.model.visibleIndex(root.model.selectedTab) : -1

    readonly property real spacing: Theme.metrics.space(1)

    objectName: "notchTabBar"
    implicitWidth: buttons.implicitWidth
    implicitHeight: root.controlHeight

    function select(tab: string) {
        // Under reduced motion the capsule still moves, with the quick animation.
        const animation = Theme.motion.reduceMotion ? Theme.motion.quick : root.tabSwitchAnimation;
        Transaction.animate(animation, () => root.model.selectTabNamed(tab));
    }

    // The capsule is one item moved between buttons, so it glides.
    Rectangle {
        id: capsule
        objectName: "notchTabSelection"
        visible: root.selectedIndex >= 0
        x: root.selectedIndex * (root.controlHeight * 1.5 + root.spacing)
        y: 0
        width: root.controlHeight * 1.5
        height: root.controlHeight
        radius: height / 2
        color: Theme.colors.surfaceElevated
        property bool settled: false
        Component.onCompleted: capsule.settled = true

        Behavior on x {
            enabled: capsule.settled && Transaction.active
            NumberAnimation {
                duration: Transaction.duration
                easing: Transaction.easing
            }
        }
    }

    Row {
        id: buttons
        spacing: root.spacing

    Repeater {
        objectName: "notchTabButtons"
        model: root.model ? root.model.visibleTabRows : null

        PlainHandButton {
            id: button

            required property string tab
            required property int index
            readonly property string modelData: button.tab
            readonly property bool isSelected: root.model.selectedTab === button.modelData
            readonly property string digit: NotchTabInfo.positionKey(button.index)

            objectName: "notchTab_" + button.modelData
            width: root.controlHeight * 1.5
            height: root.controlHeight
            containmentMask: ShapeMask {
                shape: ShapeMask.Capsule
                width: button.width
                height: button.height
            }
            Accessible.name: NotchTabInfo.title(button.modelData)
            Accessible.selected: button.isSelected
            Basic.ToolTip.visible: button.hovered
            Basic.ToolTip.delay: 700
            Basic.ToolTip.text: qsTr("%1 (Ctrl+%2)").arg(NotchTabInfo.title(button.modelData)).arg(button.digit)
            onClicked: root.select(button.modelData)

            contentItem: Item {
                Symbol {
                    anchors.centerIn: parent
                    name: NotchTabInfo.symbol(button.modelData)
                    pointSize: Theme.metrics.iconSize
                    color: button.isSelected ? Theme.palette.color(NotchTabInfo.hue(button.modelData)) : Theme.colors.textSecondary
                }
            }

            Shortcut {
                sequence: "Ctrl+" + button.digit
                // The tabs from the ninth on share Ctrl+9: only the ninth answers it.
                enabled: button.index <= 8
                onActivated: root.select(button.modelData)
            }
        }
    }
    }
}

pragma ComponentBehavior: Bound
import Vantle.Services
import Vantle.Theming
import Vantle.Design
import QtQuick

// The button at the top of the sidebar that folds it to its narrow form and
// back. It owns no navigation state: it flips the navigation's flag and draws
// itself from that flag and from the pointer over it.
PlainHandButton {
    id: root

    // The sidebar's scope: dark in every window.
    readonly property ThemeView theme: ThemeScope.theme
    readonly property bool collapsed: Navigation.sidebarCollapsed
    // Follows the pointer with the theme's quick animation.
    property real hoverAmount: root.hovered ? 1 : 0

    objectName: "sidebarToggleButton"
    implicitHeight: root.theme.metrics.rowHeight
    implicitWidth: collapsed ? root.theme.metrics.rowHeight + 4 : root.theme.metrics.iconSize * 1.4 + 2 * root.theme.metrics.space(3)
    // The name assistive tools read, through the control's own text (drawn
    // by nothing here): the control hands it over, as a Button, once an
    // assistive tool turns accessibility on, and makes no accessible object
    // before that.
    text: collapsed ? qsTr("Expand sidebar") : qsTr("Collapse sidebar")
    readonly property string toolTip: collapsed ? qsTr("Expand Sidebar") : qsTr("Collapse Sidebar")

    Behavior on hoverAmount {
        NumberAnimation {
            duration: Motion.duration(root.theme.motion.quick)
            easing: Motion.easing(root.theme.motion.quick)
        }
    }

    hoverEnabled: true
    HoverToolTip {
        objectName: "toggleToolTip"
        text: root.toolTip
        shown: root.hovered
    }

    onClicked: Transaction.animate(root.theme.motion.expand, () => Navigation.toggleSidebar())

    // Fill and symbol are the button's own children, not its background and
    // content: a control makes those through deferred creation.
    Rectangle {
        objectName: "toggleFill"
        width: root.width
        height: root.height
        radius: root.theme.metrics.cornerRadiusMedium
        color: root.theme.colors.sidebarSelection
        opacity: 0.45 * root.hoverAmount
    }
    Symbol {
        objectName: "toggleSymbol"
        anchors.centerIn: parent
        name: "sidebar.left"
        pointSize: root.theme.metrics.iconSize
        color: root.theme.colors.sidebarText
        opacity: 0.7 + 0.3 * root.hoverAmount
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Services
import Vantle.Theming

// The button at the top of the sidebar that folds it to its narrow form and
// back. It owns no navigation state: it flips the navigation's flag and draws
// itself from that flag and from the pointer over it.
PlainHandButton {
    id: root

    readonly property bool collapsed: Navigation.sidebarCollapsed
    readonly property bool hoveredNow: hover.hovered
    // Follows the pointer with the theme's quick animation.
    property real hoverAmount: hover.hovered ? 1 : 0

    objectName: "sidebarToggleButton"
    implicitHeight: Theme.metrics.rowHeight
    implicitWidth: collapsed ? Theme.metrics.rowHeight + 4 : Theme.metrics.iconSize * 1.4 + 2 * Theme.metrics.space(3)
    Accessible.role: Accessible.Button
    Accessible.name: collapsed ? qsTr("Expand sidebar") : qsTr("Collapse sidebar")
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: collapsed ? qsTr("Expand Sidebar") : qsTr("Collapse Sidebar")

    Behavior on hoverAmount {
        NumberAnimation {
            duration: Motion.duration(Theme.motion.quick)
            easing: Motion.easing(Theme.motion.quick)
        }
    }

    HoverHandler {
        id: hover
    }

    onClicked: Transaction.animate(Theme.motion.expand, () => Navigation.toggleSidebar())

    background: Rectangle {
        objectName: "toggleFill"
        radius: Theme.metrics.cornerRadiusMedium
        color: Theme.colors.sidebarSelection
        opacity: 0.45 * root.hoverAmount
    }

    contentItem: Item {
        Symbol {
            objectName: "toggleSymbol"
            anchors.centerIn: parent
            name: "sidebar.left"
            pointSize: Theme.metrics.iconSize
            color: Theme.colors.sidebarText
            opacity: 0.7 + 0.3 * root.hoverAmount
        }
    }
}

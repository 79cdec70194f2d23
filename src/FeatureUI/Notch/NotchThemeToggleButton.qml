pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Vantle.Design
import Vantle.Theming

// The round button that flips the application between light and dark. The
// symbol names the appearance in effect, the help the one a click gives.
PlainHandButton {
    id: root

    property real diameter: Theme.metrics.rowHeight

    readonly property bool isDark: Theme.appearance === "dark"

    objectName: "notchThemeToggle"
    implicitWidth: root.diameter
    implicitHeight: root.diameter
    containmentMask: ShapeMask {
        shape: ShapeMask.Circle
        width: root.width
        height: root.height
    }
    Accessible.name: root.isDark ? qsTr("Switch to Light appearance") : qsTr("Switch to Dark appearance")
    Basic.ToolTip.visible: root.hovered
    Basic.ToolTip.delay: 700
    Basic.ToolTip.text: root.isDark ? qsTr("Switch to Light") : qsTr("Switch to Dark")
    onClicked: {
        if (Theme.engine)
            Theme.engine.toggleLightDark();
    }

    background: VantleGlass {
        shape: VantleGlass.Circle
        interactive: true
    }
    contentItem: Item {
        Symbol {
            objectName: "notchThemeToggleSymbol"
            anchors.centerIn: parent
            name: root.isDark ? "moon.stars" : "sun.max"
            pointSize: Theme.metrics.iconSize
            color: Theme.colors.textPrimary
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming

// A divider paragraph: a thin line, with a delete button at its end while
// the pointer is over the row, and a menu offering the same deletion.
Item {
    id: root

    signal deleteRequested()

    readonly property bool isHovered: hover.hovered
    implicitHeight: 20
    Accessible.role: Accessible.Separator
    Accessible.name: qsTr("Divider")

    HoverHandler {
        id: hover
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }

    Rectangle {
        objectName: "dividerLine"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - (remove.opacity > 0 ? remove.width + Theme.metrics.space(2) : 0)
        height: 1
        color: Theme.colors.textTertiary
        opacity: 0.45
        Behavior on width {
            NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
        }
    }

    PlainHandButton {
        id: remove
        objectName: "dividerDelete"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        opacity: root.isHovered ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
        }
        ToolTip.text: qsTr("Delete divider")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        Accessible.name: qsTr("Delete divider")
        contentItem: Symbol {
            name: "xmark.circle.fill"
            pointSize: 14
            color: Theme.colors.textTertiary
        }
        onClicked: root.deleteRequested()
    }

    Menu {
        id: menu
        MenuItem {
            text: qsTr("Delete Divider")
            onTriggered: root.deleteRequested()
        }
    }
}

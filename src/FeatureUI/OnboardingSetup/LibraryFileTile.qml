import QtQuick
import Vantle.Design
import Vantle.Theming

// The notes library as a capsule the user can drag out: into a file
// manager to find it, or onto a terminal for its path. Carries the file's
// address as a URI list; the tooltip shows the path.
Item {
    id: root

    property string path
    property url fileUrl
    readonly property bool isHovered: hover.hovered
    readonly property var ease: Motion.easeOut(0.16)

    implicitWidth: content.implicitWidth + 2 * Theme.metrics.space(4)
    implicitHeight: content.implicitHeight + 2 * Theme.metrics.space(2)
    scale: root.isHovered ? 1.03 : 1
    Behavior on scale { NumberAnimation { duration: Motion.duration(root.ease); easing: Motion.easing(root.ease) } }

    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("The notes library file, draggable into your file manager or a terminal")

    Drag.active: drag.active
    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.CopyAction
    Drag.mimeData: ({ "text/uri-list": String(root.fileUrl) + "\r\n" })

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.colors.surfaceElevated
    }
    DashedRoundedRect {
        objectName: "tileBorder"
        anchors.fill: parent
        radius: height / 2
        dash: [5, 4]
        strokeColor: root.isHovered ? Theme.colors.accent : Theme.colors.cardBorder
        strokeWidth: root.isHovered ? 1.5 : 1
        Behavior on strokeColor { ColorAnimation { duration: Motion.duration(root.ease) } }
        Behavior on strokeWidth { NumberAnimation { duration: Motion.duration(root.ease) } }
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.metrics.space(3)
        IconTile {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "doc.fill"
            hue: "yellow"
            size: 38
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                text: "NoteStore.sqlite"
                textFormat: Text.PlainText
                font: Theme.typography.bodyEmphasized
                color: Theme.colors.textPrimary
            }
            Text {
                text: qsTr("Drag into your file manager or a terminal")
                font: Theme.typography.caption
                color: Theme.colors.textSecondary
            }
        }
        Symbol {
            id: hand
            anchors.verticalCenter: parent.verticalCenter
            name: "hand.draw.fill"
            pointSize: 15
            color: Theme.colors.accent
            // A wiggle every 2.5 s invites the drag; still under reduce motion.
            SequentialAnimation on rotation {
                running: !Theme.motion.reduceMotion && !AmbientMotion.rests && hand.visible
                loops: Animation.Infinite
                NumberAnimation { to: -14; duration: 90; easing.type: Easing.OutQuad }
                NumberAnimation { to: 12; duration: 140; easing.type: Easing.InOutQuad }
                NumberAnimation { to: -8; duration: 120; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 0; duration: 110; easing.type: Easing.OutQuad }
                PauseAnimation { duration: 2500 }
            }
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.OpenHandCursor
    }
    DragHandler {
        id: drag
        target: null
    }
    HoverToolTip {
        anchors.fill: parent
        text: root.path
        shown: root.isHovered && !drag.active
    }
}

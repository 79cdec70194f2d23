import QtQuick
import Vantle.Design
import Vantle.Theming

// The access steps' tinted status box: a symbol in the hue, the title above
// a detail that wraps as far as it needs (never truncated), and an optional
// accessory at the trailing end (the default children). Fades in with a
// slight grow.
Item {
    id: root

    property string symbol
    property string hue
    property string title
    property string detail
    default property alias accessory: accessoryRow.data

    readonly property color tint: Theme.palette.color(root.hue)
    readonly property real pad: Theme.metrics.space(3)

    implicitHeight: Math.max(texts.implicitHeight, icon.height, accessoryRow.implicitHeight) + 2 * root.pad
    Accessible.role: Accessible.StaticText
    Accessible.name: root.title + ", " + root.detail

    opacity: 0
    scale: 0.97
    Component.onCompleted: { root.opacity = 1; root.scale = 1; }
    Behavior on opacity { NumberAnimation { duration: Theme.motion.reduceMotion ? 0 : 220; easing.type: Easing.OutQuad } }
    Behavior on scale { NumberAnimation { duration: Theme.motion.reduceMotion ? 0 : 220; easing.type: Easing.OutQuad } }

    Rectangle {
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusLarge
        color: Qt.alpha(root.tint, Theme.palette.fillOpacity)
        border.color: Qt.alpha(root.tint, 0.3)
        border.width: Theme.metrics.borderWidth
    }

    Symbol {
        id: icon
        x: root.pad
        anchors.verticalCenter: parent.verticalCenter
        name: root.symbol
        pointSize: 16
        color: root.tint
    }

    Column {
        id: texts
        anchors.left: icon.right
        anchors.leftMargin: root.pad
        anchors.right: accessoryRow.left
        anchors.rightMargin: accessoryRow.implicitWidth > 0 ? root.pad : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            objectName: "calloutTitle"
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.bodyEmphasized
            color: Theme.colors.textPrimary
        }
        Text {
            objectName: "calloutDetail"
            width: parent.width
            text: root.detail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.caption
            color: Theme.colors.textSecondary
        }
    }

    Row {
        id: accessoryRow
        anchors.right: parent.right
        anchors.rightMargin: root.pad
        anchors.verticalCenter: parent.verticalCenter
    }
}

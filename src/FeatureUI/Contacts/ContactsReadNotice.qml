import QtQuick
import Vantle.Design
import Vantle.Theming

// What the last read of the contacts could not take in whole: a warning
// tile and one wrapped line per file.
GlassCard {
    id: root

    property string message

    padding: Theme.metrics.space(3)
    radius: Theme.metrics.cornerRadiusMedium
    shadow: true
    height: Math.max(tile.height, text.implicitHeight) + 2 * root.effectivePadding

    Item {
        width: root.width - 2 * root.effectivePadding
        height: root.height - 2 * root.effectivePadding

        Rectangle {
            id: tile
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            radius: Theme.metrics.cornerRadiusMedium
            readonly property color hue: Theme.palette.color("yellow")
            color: Qt.rgba(hue.r, hue.g, hue.b, Theme.palette.fillOpacity)
            Accessible.ignored: true

            Symbol {
                anchors.centerIn: parent
                name: "exclamationmark.triangle"
                pointSize: 16
                color: tile.hue
            }
        }
        Text {
            id: text
            objectName: "readNoticeText"
            anchors.verticalCenter: parent.verticalCenter
            x: tile.width + Theme.metrics.space(3)
            width: Math.max(0, parent.width - x)
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.callout
            color: Theme.colors.textPrimary
        }
    }
}

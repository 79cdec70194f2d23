import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming

// The limited-access banner: a book tile, the message (wrapped, never cut),
// "Open Settings" and the dismiss mark.
GlassCard {
    id: root

    property string message

    signal openSettings()
    signal dismissed()

    padding: Theme.metrics.space(3)
    radius: Theme.metrics.cornerRadiusMedium
    shadow: true
    height: Math.max(36, text.implicitHeight, settings.implicitHeight) + 2 * root.effectivePadding

    Item {
        width: root.width - 2 * root.effectivePadding
        height: root.height - 2 * root.effectivePadding

        Rectangle {
            id: tile
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: Theme.metrics.cornerRadiusMedium
            readonly property color hue: Theme.palette.color("yellow")
            color: Qt.rgba(hue.r, hue.g, hue.b, Theme.palette.fillOpacity)
            Accessible.ignored: true

            Symbol {
                anchors.centerIn: parent
                name: "book.closed"
                pointSize: 18
                color: tile.hue
            }
        }
        Text {
            id: text
            objectName: "bannerMessage"
            anchors.verticalCenter: parent.verticalCenter
            x: tile.width + Theme.metrics.space(3)
            width: Math.max(0, parent.width - x - Theme.metrics.space(2) - settings.width - Theme.metrics.space(3) - dismiss.width - Theme.metrics.space(3))
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.callout
            color: Theme.colors.textPrimary
        }
        SecondaryButton {
            id: settings
            objectName: "bannerOpenSettings"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: dismiss.left
            anchors.rightMargin: Theme.metrics.space(3)
            text: "Open Settings"
            onClicked: root.openSettings()
        }
        PlainHandButton {
            id: dismiss
            objectName: "bannerDismiss"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            Accessible.name: "Dismiss"
            ToolTip.text: "Dismiss for this session"
            ToolTip.visible: dismiss.hovered
            ToolTip.delay: 600
            onClicked: root.dismissed()
            contentItem: Symbol {
                name: "xmark.circle.fill"
                pointSize: 16
                color: Theme.colors.textTertiary
            }
        }
    }
}

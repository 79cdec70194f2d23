pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.MainWindow
import Vantle.Services
import Vantle.Theming

// The What's New banner's strip: the notice and its two buttons.
Rectangle {
    id: root

    // The banner this strip belongs to: its version.
    required property WhatsNewBanner banner
    readonly property string version: banner.version

    implicitHeight: content.implicitHeight + 2 * Theme.metrics.space(2)
    height: implicitHeight
    color: Theme.colors.accentSoft

    Item {
        id: content
        anchors.fill: parent
        anchors.leftMargin: Theme.metrics.space(4)
        anchors.rightMargin: Theme.metrics.space(4)
        implicitHeight: Math.max(message.implicitHeight, seeButton.implicitHeight, closeButton.implicitHeight)

        Symbol {
            id: sparkles
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            name: "sparkles"
            pointSize: Theme.metrics.iconSize
            color: Theme.colors.accent
        }
        Text {
            id: message
            objectName: "whatsNewMessage"
            anchors.left: sparkles.right
            anchors.leftMargin: Theme.metrics.space(3)
            anchors.right: seeButton.left
            anchors.rightMargin: Theme.metrics.space(3) + Theme.metrics.space(2)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Updated to %1 \u00b7 See what's new").arg(root.version)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.typography.callout
            color: Theme.colors.textPrimary
        }
        SecondaryButton {
            id: seeButton
            objectName: "seeWhatsNewButton"
            anchors.right: closeButton.left
            anchors.rightMargin: Theme.metrics.space(3)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("See What's New")
            onClicked: Services.openWhatsNew()
        }
        PlainHandButton {
            id: closeButton
            objectName: "dismissWhatsNewButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Dismiss")
            onClicked: Services.dismissWhatsNew()
            contentItem: Item {
                implicitWidth: Theme.metrics.iconSize + Theme.metrics.space(1) * 2
                implicitHeight: implicitWidth
                Symbol {
                    anchors.centerIn: parent
                    name: "xmark"
                    pointSize: Theme.metrics.iconSize * 0.85
                    color: Theme.colors.textSecondary
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.separator
    }
}

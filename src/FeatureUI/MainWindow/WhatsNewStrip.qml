pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Services
import Vantle.Theming

// The What's New banner's strip: the sparkles, the message, "See What's New"
// and the close button over the soft accent. A file of its own, so a start
// with nothing to announce neither makes nor compiles it (nor the buttons
// it uses).
Rectangle {
    id: root

    property string version
    // 1 in place, 0 slid up out of the banner and transparent.
    property real presence: 1

    y: -height * (1 - root.presence)
    opacity: root.presence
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

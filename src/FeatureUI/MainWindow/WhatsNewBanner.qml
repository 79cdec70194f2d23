pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Services
import Vantle.Theming

// The quiet notice of an update, between the top bar and the page: shown only
// while the What's New center holds a quietly announced version; both buttons
// call the center's callbacks as they are at the moment of the click.
Item {
    id: root

    readonly property string version: Services.whatsNewQuietVersion
    readonly property bool shown: version !== ""
    // 1 in place, 0 slid up out of the column and transparent.
    property real presence: shown ? 1 : 0

    objectName: "whatsNewBanner"
    visible: shown || presence > 0
    clip: true
    implicitHeight: (strip.count > 0 ? strip.itemAt(0).implicitHeight : 0) * presence

    Behavior on presence  {
        NumberAnimation {
            duration: Motion.duration(Theme.motion.quick)
            easing: Motion.easing(Theme.motion.quick)
        }
    }

    // Built only while there is a version to announce, which most starts
    // have not: the first frame does without it.
    // (A repeater of one: Qt 6.4's Loader refuses a bound component.)
    Repeater {
        id: strip
        model: root.visible ? 1 : 0

        delegate: Rectangle {
            width: root.width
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
    }
}

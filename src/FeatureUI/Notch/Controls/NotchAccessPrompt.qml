pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// What a notch tab shows while its store's access is missing: a symbol, the
// message and one button. Only "notDetermined" asks for access; every other
// state sends the user to the settings. The prompt decides nothing else: the
// host passes the state and both actions and replaces the prompt when access
// arrives.
Item {
    id: root

    property string symbol
    property string message
    // A ProviderAuthorization raw value.
    property string access: "notDetermined"

    readonly property bool asksForAccess: access === "notDetermined"
    readonly property real pad: Theme.metrics.space(5)

    signal requestAccess()
    signal openSettings()

    implicitWidth: stack.implicitWidth + 2 * pad
    implicitHeight: stack.implicitHeight + 2 * pad

    Column {
        id: stack
        anchors.centerIn: parent
        width: Math.min(Math.max(icon.implicitWidth, measure.width, button.implicitWidth), Math.max(0, root.width - 2 * root.pad))
        spacing: Theme.metrics.space(3)

        Symbol {
            id: icon
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.symbol
            pointSize: 2 * Theme.metrics.iconSize
            color: Theme.colors.textTertiary
            Accessible.ignored: true
        }
        Text {
            objectName: "promptMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.message
            textFormat: Text.PlainText
            font: Theme.typography.callout
            color: Theme.colors.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        VantleProminentButton {
            id: button
            objectName: "promptButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.asksForAccess ? qsTr("Allow Access") : qsTr("Open Settings")
            onClicked: root.asksForAccess ? root.requestAccess() : root.openSettings()
        }
        TextMetrics {
            id: measure
            font: Theme.typography.callout
            text: root.message
            readonly property real width: Math.ceil(advanceWidth)
        }
    }
}

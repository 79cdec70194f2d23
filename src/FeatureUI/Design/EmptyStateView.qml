pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// What an empty list or pane shows: a faint large symbol over a centred
// message, filling the space offered and keeping the padded stack centred.
Item {
    id: root

    property string symbol
    property string message

    readonly property real pad: Theme.metrics.space(5)

    implicitWidth: stack.implicitWidth + 2 * pad
    implicitHeight: stack.implicitHeight + 2 * pad
    FocusStage.staged: true
    Accessible.role: Accessible.StaticText
    Accessible.name: root.message

    Column {
        id: stack
        anchors.centerIn: parent
        width: Math.min(implicitWidthOfText, Math.max(0, root.width - 2 * root.pad))
        spacing: Theme.metrics.space(3)

        readonly property real implicitWidthOfText: Math.max(icon.implicitWidth, measure.textWidth)

        Symbol {
            id: icon
            objectName: "emptySymbol"
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.symbol
            pointSize: 2 * Theme.metrics.iconSize
            color: Theme.colors.textTertiary
        }
        Text {
            objectName: "emptyMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.message
            textFormat: Text.PlainText
            font: Theme.typography.callout
            color: Theme.colors.textSecondary
        }
        TextMetrics {
            id: measure
            font: Theme.typography.callout
            text: root.message
            readonly property real textWidth: Math.ceil(advanceWidth)
        }
    }
}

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
        width: Math.max(icon.implicitWidth, Math.min(stack.lineWidth, stack.available))
        spacing: Theme.metrics.space(3)

        readonly property real available: Math.max(0, root.width - 2 * root.pad)
        // The message's own width on one line, as the Text lays it out (a
        // measure of another kind can come out a pixel short, and the last
        // word then wraps alone).
        readonly property real natural: Math.ceil(measure.implicitWidth)
        readonly property int lines: stack.available > 0 ? Math.max(1, Math.ceil(stack.natural / stack.available)) : 1
        // Wrapped, the lines share the text evenly (a fifth more for the
        // words' edges), so no word is left on a line of its own.
        readonly property real lineWidth: stack.lines <= 1 ? stack.natural : Math.ceil(1.2 * stack.natural / stack.lines)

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
    }
    Text {
        id: measure
        visible: false
        text: root.message
        textFormat: Text.PlainText
        font: Theme.typography.callout
    }
}

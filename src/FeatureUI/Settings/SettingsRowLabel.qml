import QtQuick
import Vantle.Theming

// The text block of a settings row: the label, and under it the optional
// description, which wraps rather than pushing the control away.
Column {
    id: root

    property string label
    property var description: null
    readonly property bool hasDescription: root.description !== null && root.description !== undefined && String(root.description).length > 0
    readonly property real firstLineCenter: labelText.y + labelText.height / 2

    spacing: Theme.metrics.space(0)

    Text {
        id: labelText
        objectName: "rowLabel"
        width: parent.width
        text: root.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.typography.body
        color: Theme.colors.textPrimary
    }
    Text {
        objectName: "rowDescription"
        width: parent.width
        visible: root.hasDescription
        text: visible ? String(root.description) : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.typography.caption
        color: Theme.colors.textSecondary
    }
}

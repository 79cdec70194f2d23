import QtQuick
import Vantle.Theming

// A row of note toolbar buttons in one outlined capsule, 2 points around
// and between them. Its children are the buttons.
Item {
    id: root

    default property alias content: row.data
    readonly property real inset: 2

    implicitWidth: row.implicitWidth + 2 * inset
    implicitHeight: row.implicitHeight + 2 * inset

    Rectangle {
        objectName: "toolbarGroupCapsule"
        anchors.fill: parent
        radius: height / 2
        color: Theme.colors.surfaceElevated
        border.color: Theme.colors.separator
        border.width: Theme.metrics.borderWidth
    }

    Row {
        id: row
        x: root.inset
        y: root.inset
        spacing: 2
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// The compact block of one agenda event: a bar in the calendar's colour,
// the title and the time. The week grid's event block takes its place once
// it exists.
Rectangle {
    id: root

    property string title
    property string timeText
    property string detail
    property string colorHex
    property bool selected: false

    readonly property color tint: CategoryGlyph.calendarColorFor(root.colorHex, Theme.colors.accent)

    implicitHeight: column.implicitHeight + 2 * Theme.metrics.space(2)
    radius: Theme.metrics.cornerRadiusSmall
    color: root.selected ? Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.28 * root.tint.a) : Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.12 * root.tint.a)
    border.width: root.selected ? 1 : 0
    border.color: root.tint

    Rectangle {
        id: bar
        x: Theme.metrics.space(1)
        anchors.verticalCenter: parent.verticalCenter
        width: 3
        height: parent.height - 2 * Theme.metrics.space(1)
        radius: 1.5
        color: root.tint
    }

    Column {
        id: column
        anchors.left: bar.right
        anchors.leftMargin: Theme.metrics.space(2)
        anchors.right: parent.right
        anchors.rightMargin: Theme.metrics.space(2)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(0)

        Text {
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            font: Theme.typography.body
            color: Theme.colors.textPrimary
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: root.detail.length > 0 ? root.timeText + " · " + root.detail : root.timeText
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textSecondary
            elide: Text.ElideRight
        }
    }
}

import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders
import Vantle.Scenes.Reminders

// A reminder row held mid-drag: "Water the plants" grabbed near its left end
// and carried down past the next row while moving fast, so it tilts; the row
// below has moved up and the dashed slot marks where it will land.
CanvasBackground {
    id: root

    implicitWidth: 520
    implicitHeight: 300

    readonly property ReminderRowReorder reorder: RemindersScene.reorder

    function drag() {
        list.forceLayout();
        root.reorder.spacing = Theme.metrics.space(1);
        root.reorder.sideStretch = Theme.metrics.space(2);
        root.reorder.change("water", Qt.point(36, 20), Qt.point(0, 10), Qt.point(0, 0));
        root.reorder.change("water", Qt.point(36, 20), Qt.point(10, 56), Qt.point(0, 700));
    }
    // The list lays its rows out first; the drag starts from their frames.
    Component.onCompleted: Qt.callLater(root.drag)

    ListView {
        id: list
        x: 24
        y: 32
        width: root.width - 48
        height: root.height - 64
        spacing: Theme.metrics.space(1)
        interactive: false
        model: RemindersScene.rows
        Component.onCompleted: RemindersScene.frames.root = list.contentItem

        ReminderDropSlot { z: -1; reorder: root.reorder }

        delegate: ReminderReorderRow {
            id: row
            required property string title
            reorder: root.reorder
            width: ListView.view.width
            height: Theme.metrics.rowHeight + Theme.metrics.space(2)
            contentItem: Item {
                Rectangle {
                    id: circle
                    x: Theme.metrics.space(3)
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    radius: 9
                    color: "transparent"
                    border.color: Theme.colors.textTertiary
                    border.width: 1.5
                }
                Text {
                    anchors.left: circle.right
                    anchors.leftMargin: Theme.metrics.space(2)
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.metrics.space(3)
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.title
                    elide: Text.ElideRight
                    font: Theme.typography.body
                    color: Theme.colors.textPrimary
                }
            }
        }
    }
}

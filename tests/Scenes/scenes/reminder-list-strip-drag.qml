import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders
import Vantle.Scenes.Reminders

// The list strip mid-drag: "Home" lifted on its capsule and carried past
// "Work", which has moved toward the leading end to make room.
CanvasBackground {
    id: root

    implicitWidth: 520
    implicitHeight: 120

    readonly property var ids: ["home", "work", "groceries", "reading"]

    function drag() {
        RemindersScene.strip.spacing = Theme.metrics.space(2);
        RemindersScene.strip.change("lists", "home", root.ids, 0);
        RemindersScene.strip.change("lists", "home", root.ids, 52);
    }
    Component.onCompleted: Qt.callLater(root.drag)

    Row {
        id: bar
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(2)
        Component.onCompleted: RemindersScene.chipWidths.root = bar

        Repeater {
            model: RemindersScene.chips
            delegate: ListStripReorderChip {
                id: chip
                required property string key
                required property string title
                required property string symbol
                required property string hue
                reorder: RemindersScene.strip
                section: "lists"
                chipId: key
                ids: root.ids
                width: implicitWidth
                height: implicitHeight
                contentItem: TagChip {
                    text: chip.title
                    symbol: chip.symbol
                    hue: chip.hue
                    isSelected: chip.key === "work"
                }
            }
        }
    }
}

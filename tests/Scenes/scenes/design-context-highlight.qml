import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming

// Three list rows, the second with its context menu open and lit; below,
// a row of chips with the middle one lit at the small radius.
CanvasBackground {
    id: root
    implicitWidth: 620
    implicitHeight: 420

    Column {
        x: 40
        y: 40
        width: 320
        spacing: Theme.metrics.space(1)

        Repeater {
            model: ["Groceries for the weekend", "Call the plumber about the kitchen tap", "Book train tickets"]
            delegate: ContextMenuArea {
                id: row
                required property string modelData
                required property int index
                objectName: "row" + index
                width: 320
                height: Theme.metrics.rowHeight
                menu: Menu {
                    closePolicy: Popup.NoAutoClose
                    MenuItem { text: "Select"; icon.name: "checkmark.circle" }
                    MenuItem { text: "Flag"; icon.name: "flag" }
                    MenuSeparator {}
                    MenuItem { text: "Delete"; icon.name: "trash"; destructive: true }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.metrics.cornerRadiusMedium
                    color: Theme.colors.surfaceElevated
                }
                Text {
                    x: Theme.metrics.space(3)
                    width: parent.width - 2 * x
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData
                    elide: Text.ElideRight
                    font: Theme.typography.body
                    color: Theme.colors.textPrimary
                }
                Component.onCompleted: if (index === 1) openMenu(200, height - 6)
            }
        }
    }

    // Chips take the small radius (drawn lit here: one menu opens at a time).
    Row {
        x: 40
        y: 340
        spacing: Theme.metrics.space(2)
        Repeater {
            model: ["Pay rent", "Dentist", "Water plants"]
            delegate: TagChip {
                id: chip
                required property string modelData
                required property int index
                text: chip.modelData
                hue: "blue"
                ContextMenuTargetHighlight {
                    anchors.fill: parent
                    visible: chip.index === 1
                    cornerRadius: Theme.metrics.cornerRadiusSmall
                }
            }
        }
    }
}

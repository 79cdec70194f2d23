import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.EditorKit
import Vantle.ReminderInspector
import Vantle.Theming

// The due row's popover, 280 points wide: the day, "Add time", the time (dim
// while the due has none) and "Remove Due Date". Its content is built by the
// popover's loader at each open, so this file is no bound-component file.
StablePopover {
    id: root

    property ReminderInspectorModel inspector

    objectName: "duePopover"
    onAboutToOpen: root.inspector.showDuePopover = true
    onClosed: root.inspector.showDuePopover = false

    content: Item {
        implicitWidth: 280
        implicitHeight: stack.implicitHeight + 2 * Theme.metrics.space(3)


        Column {
            id: stack
            x: Theme.metrics.space(3)
            y: Theme.metrics.space(3)
            width: parent.width - 2 * Theme.metrics.space(3)
            spacing: Theme.metrics.space(3)

            ThemedDatePicker {
                width: parent.width
                selection: root.inspector.dueDate // qmllint disable unqualified
                onSelectionEdited: value => root.inspector.pickDueDay(value) // qmllint disable unqualified
            }
            Switch {
                objectName: "addTimeSwitch"
                text: qsTr("Add time")
                font: Fonts.weighted(Theme.typography.body, Font.Medium)
                checked: root.inspector.dueHasTime // qmllint disable unqualified
                onToggled: root.inspector.setDueHasTime(checked) // qmllint disable unqualified
            }
            ThemedTimePicker {
                enabled: root.inspector.dueHasTime // qmllint disable unqualified
                opacity: enabled ? 1 : 0.4
                minuteStep: 5
                selection: root.inspector.dueDate // qmllint disable unqualified
                onSelectionEdited: value => root.inspector.pickDueTime(value) // qmllint disable unqualified
            }
            PlainHandButton {
                objectName: "removeDue"
                enabled: root.inspector.hasDue // qmllint disable unqualified
                opacity: enabled ? 1 : 0.4
                contentItem: Text {
                    text: qsTr("Remove Due Date")
                    font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                    color: Theme.colors.danger
                }
                onClicked: {
                    root.close(); // qmllint disable unqualified
                    root.inspector.removeDue(); // qmllint disable unqualified
                }
            }
        }
    }
}

import QtQuick
import Vantle.Design
import Vantle.EditorKit
import Vantle.ReminderInspector
import Vantle.Theming

// The start row's popover, 280 points wide: the start time and "Remove
// Start" (dim without a start). Its content is built by the popover's loader
// at each open, so this file is no bound-component file.
StablePopover {
    id: root

    property ReminderInspectorModel inspector

    objectName: "startPopover"
    onAboutToOpen: root.inspector.showStartPopover = true
    onClosed: root.inspector.showStartPopover = false

    content: Item {
        implicitWidth: 280
        implicitHeight: stack.implicitHeight + 2 * Theme.metrics.space(3)


        Column {
            id: stack
            x: Theme.metrics.space(3)
            y: Theme.metrics.space(3)
            width: parent.width - 2 * Theme.metrics.space(3)
            spacing: Theme.metrics.space(3)

            ThemedTimePicker {
                minuteStep: 5
                selection: root.inspector.startDate // qmllint disable unqualified
                onSelectionEdited: value => root.inspector.pickStartTime(value) // qmllint disable unqualified
            }
            PlainHandButton {
                objectName: "removeStart"
                enabled: root.inspector.hasTimeSpan // qmllint disable unqualified
                opacity: enabled ? 1 : 0.4
                contentItem: Text {
                    text: qsTr("Remove Start")
                    font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                    color: Theme.colors.danger
                }
                onClicked: {
                    root.close(); // qmllint disable unqualified
                    root.inspector.removeStart(); // qmllint disable unqualified
                }
            }
        }
    }
}

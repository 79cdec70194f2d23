import QtQuick
import Vantle.Design
import Vantle.EventEditor
import Vantle.ReminderInspector
import Vantle.Theming

// The custom repeat popover, 320 points wide: the recurrence editor on the
// reminder's rule, each change committed at once. Its content is built by
// the popover's loader at each open, so this file is no bound-component file.
StablePopover {
    id: root

    property ReminderInspectorModel inspector

    objectName: "repeatPopover"

    content: Item {
        implicitWidth: 320
        implicitHeight: editor.implicitHeight + 2 * Theme.metrics.space(3)

        RecurrenceEditor {
            id: editor
            x: Theme.metrics.space(3)
            y: Theme.metrics.space(3)
            width: parent.width - 2 * Theme.metrics.space(3)
            rule: root.inspector.recurrence // qmllint disable unqualified
            start: root.inspector.hasDue ? root.inspector.dueDate : new Date(NaN) // qmllint disable unqualified
            onEdited: rule => root.inspector.writeRecurrence(rule) // qmllint disable unqualified
        }
    }
}

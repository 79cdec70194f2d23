import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design
import Vantle.EditorKit

// A reminder-style editor sheet in the sheet chrome: header with circle
// buttons, title, notes, and the action row with Save on.
CanvasBackground {
    id: root

    property bool saveEnabled: true

    implicitWidth: 1000
    implicitHeight: 640

    SheetHost { id: host }

    Component {
        id: sheet
        EditorSheetChrome {
            EditorSheetHeader {
                width: parent.width
                title: "New Reminder"
                subtitle: "Personal"
                EditorCircleButton { systemImage: "flag"; accessibilityLabel: "Flag" }
                EditorCircleButton { systemImage: "trash.circle.fill"; tint: Theme.colors.danger; accessibilityLabel: "Delete"; help: "Delete the reminder" }
            }
            EditorTitleField {
                width: parent.width
                placeholder: "What needs doing?"
                accessibilityLabel: "Title"
                text: "Call the landlord Friday at 10"
                previewText: "Fri, Dec 18, 10:00 AM"
                previewHint: "Sets the due date"
            }
            EditorNoteCard {
                width: parent.width
                notes: "Ask about the heating."
                urlAccessibilityLabel: "Reminder URL"
            }
            RowLayout {
                width: parent.width
                spacing: Theme.metrics.space(3)
                Item { Layout.fillWidth: true }
                EditorCancelButton {}
                EditorSaveButton { title: "Save"; isEnabled: root.saveEnabled }
            }
        }
    }

    Component.onCompleted: host.present(sheet, {})
}

import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design
import Vantle.EditorKit

// Note cards: empty with the add-link button; with notes and a link, the
// notes focused.
CanvasBackground {
    implicitWidth: 600
    implicitHeight: 360

    ColumnLayout {
        x: 32; y: 32
        width: 536
        spacing: Theme.metrics.space(4)

        EditorNoteCard {
            Layout.fillWidth: true
            urlAccessibilityLabel: "Event URL"
        }
        EditorNoteCard {
            Layout.fillWidth: true
            notes: "Agenda: the budget, the spring offsite, who takes the minutes.\nBring the printed figures."
            url: "https://example.org/meeting/4411"
            notesFocused: true
            urlAccessibilityLabel: "Event URL"
        }
    }
}

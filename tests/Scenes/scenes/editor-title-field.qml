import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design
import Vantle.EditorKit

// Title fields: with a leading icon and the quick-add preview; a title
// that wraps onto its second line, focused; an empty one with its
// placeholder.
CanvasBackground {
    implicitWidth: 640
    implicitHeight: 360

    ColumnLayout {
        x: 32; y: 32
        width: 576
        spacing: Theme.metrics.space(4)

        EditorTitleField {
            Layout.fillWidth: true
            placeholder: "New event"
            accessibilityLabel: "Event title"
            leadingSystemImage: "calendar"
            text: "Lunch with Mara tomorrow 12:30 at Café Linde"
            previewText: "Thu, Dec 17, 12:30 PM · Café Linde"
            previewHint: "Fills in the date, time and location"
        }
        EditorTitleField {
            Layout.fillWidth: true
            placeholder: "What needs doing?"
            accessibilityLabel: "Title"
            isFocused: true
            text: "Renew the passport, book the photo appointment first, and bring the old passport and the form"
        }
        EditorTitleField {
            Layout.fillWidth: true
            placeholder: "What needs doing?"
            accessibilityLabel: "Title"
        }
    }
}

import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.EditorKit

// The day strip from today (Wednesday, December 16), the 18th selected,
// with a custom-date button in the trailing slot; a second strip revealed
// on a selection three weeks ahead.
CanvasBackground {
    implicitWidth: 620
    implicitHeight: 260

    Column {
        x: 24; y: 32
        spacing: Theme.metrics.space(4)
        EditorSectionLabel { title: "When?"; systemImage: "calendar"; tint: Theme.colors.accent }
        EditorDayStrip {
            width: 572
            selection: new Date(2026, 11, 18, 9, 0)
            EditorCircleButton { systemImage: "calendar.badge.plus"; accessibilityLabel: "Pick a date" }
        }
        EditorDayStrip {
            width: 572
            selection: new Date(2027, 0, 6, 9, 0)
            EditorCircleButton { systemImage: "calendar.badge.plus"; accessibilityLabel: "Pick a date" }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design
import Vantle.EditorKit

// Chip rows that wrap, chosen and resting chips, a tinted choice, field
// backgrounds with and without the focus ring, and the save burst.
CanvasBackground {
    implicitWidth: 640
    implicitHeight: 420

    ColumnLayout {
        x: 32; y: 32
        width: 260
        spacing: Theme.metrics.space(4)

        EditorChipRow {
            Layout.fillWidth: true
            label: "Repeat every"
            EditorChip { title: "Day" }
            EditorChip { title: "Week"; isSelected: true }
            EditorChip { title: "Month" }
            EditorChip { title: "Year" }
            EditorChip { title: "Weekdays"; systemImage: "calendar" }
            EditorChip { title: "Custom"; tint: Theme.palette.color("teal"); isSelected: true }
        }
        EditorChipRow {
            Layout.fillWidth: true
            label: "Ends"
            EditorChip { title: "Never"; isSelected: true }
            EditorChip { title: "On a date"; tint: Theme.palette.color("orange") }
            EditorChip { title: "After a number of times" }
        }
        EditorFieldBackground {
            Layout.fillWidth: true
            Text { text: "Resting field"; textFormat: Text.PlainText; font: Theme.typography.body; color: Theme.colors.textPrimary }
        }
        EditorFieldBackground {
            Layout.fillWidth: true
            isFocused: true
            Text { text: "Focused field"; textFormat: Text.PlainText; font: Theme.typography.body; color: Theme.colors.textPrimary }
        }
    }
    SaveSuccessBurst {
        x: 460; y: 150
        isActive: true
    }
}

import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design
import Vantle.EditorKit

// Pills in their looks: neutral, hovered, selected, tinted, with icon and
// chevron, full width, a long title shrinking then eliding; a menu pill
// label, section labels and a split row.
CanvasBackground {
    implicitWidth: 760
    implicitHeight: 420

    ColumnLayout {
        x: 32; y: 32
        width: 696
        spacing: Theme.metrics.space(3)

        EditorSectionLabel { title: "Priority"; systemImage: "flag.fill"; tint: Theme.colors.warning }
        RowLayout {
            spacing: Theme.metrics.space(2)
            EditorPill { title: "None" }
            EditorPill { title: "Hovered"; isHovered: true }
            EditorPill { title: "Selected"; isSelected: true; systemImage: "checkmark" }
            EditorPill { title: "High"; systemImage: "flag.fill"; tint: Theme.colors.danger }
            EditorPill { title: "High, chosen"; systemImage: "flag.fill"; tint: Theme.colors.danger; isSelected: true }
        }
        RowLayout {
            spacing: Theme.metrics.space(2)
            EditorPill { title: "Repeat"; systemImage: "arrow.clockwise"; showsChevron: true; Layout.preferredWidth: 200 }
            EditorPill { title: "A title far too long for its pill that shrinks, then elides"; Layout.preferredWidth: 220; Layout.maximumWidth: 220 }
            EditorMenuPillLabel { title: "Work"; systemImage: "calendar"; iconTint: Theme.colors.accent }
            EditorMenuPillLabel { title: "A list with a name longer than the label allows"; systemImage: "checklist"; iconTint: Theme.palette.color("green") }
        }
        EditorPill { title: "Full width"; systemImage: "clock"; fullWidth: true }
        EditorSplitRow {
            Layout.fillWidth: true
            leftContent: EditorPill { title: "Left column"; fullWidth: true }
            sideContent: EditorPill { title: "Side column"; fullWidth: true; showsChevron: true }
        }
    }
}

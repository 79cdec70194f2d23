import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design

// The two segmented controls: a selection, a selection that matches no
// option, long and short titles, and the icon control hovered and with
// micro-animations off.
CanvasBackground {
    id: root

    implicitWidth: 640
    implicitHeight: column.implicitHeight + 48

    component Caption: Text {
        textFormat: Text.PlainText
        font: Theme.typography.caption
        color: Theme.colors.textSecondary
    }

    ColumnLayout {
        id: column
        x: 24
        y: 24
        spacing: 12

        Caption { text: "Pill: week selected" }
        PillSegmentedControl {
            accessibilityLabel: "Calendar mode"
            selection: "week"
            options: [{ value: "day", title: "Day" }, { value: "week", title: "Week" }, { value: "month", title: "Month" }]
        }
        Caption { text: "Pill: a selection no option has" }
        PillSegmentedControl {
            accessibilityLabel: "Filter"
            selection: "archived"
            options: [{ value: "all", title: "All" }, { value: "pinned", title: "Pinned" }, { value: "locked", title: "Locked" }]
        }
        Caption { text: "Pill: titles of different lengths, the long one selected" }
        PillSegmentedControl {
            accessibilityLabel: "Text size"
            selection: "larger"
            options: [{ value: "small", title: "S" }, { value: "default", title: "Default" }, { value: "larger", title: "Larger than default" }]
        }
        Caption { text: "Pill: no options" }
        PillSegmentedControl { accessibilityLabel: "Empty" }

        Caption { text: "Icon: list selected, calendar hovered" }
        IconSegmentedControl {
            id: hoveredControl
            accessibilityLabel: "Reminders view"
            selection: "list"
            options: [{ value: "list", symbol: "list.bullet", title: "List", label: "List view" },
                { value: "calendar", symbol: "calendar", title: "Calendar", label: "Calendar view" }]
            Component.onCompleted: segmentEntered("calendar")
        }
        Caption { text: "Icon: three options, calendar selected, micro-animations off" }
        IconSegmentedControl {
            accessibilityLabel: "Reminders view"
            microAnimations: false
            selection: "calendar"
            options: [{ value: "list", symbol: "list.bullet", title: "List", label: "List view" },
                { value: "calendar", symbol: "calendar", title: "Calendar", label: "Calendar view" },
                { value: "board", symbol: "checklist", title: "Board", label: "Board view" }]
        }
        Caption { text: "Icon: a selection no option has" }
        IconSegmentedControl {
            accessibilityLabel: "Reminders view"
            selection: "none"
            options: [{ value: "list", symbol: "list.bullet", title: "List", label: "List view" },
                { value: "calendar", symbol: "calendar", title: "Calendar", label: "Calendar view" }]
        }
    }
}

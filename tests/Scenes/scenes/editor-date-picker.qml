import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.EditorKit

// The date picker on a popover surface: weeks from Monday (a British
// English locale), today the 16th, the 22nd selected; and one with a
// minimum day, the 18th at 15:00, whose earlier days are dimmed.
CanvasBackground {
    implicitWidth: 680
    implicitHeight: 440

    component Padded: Item {
        default property alias content: inner.data
        implicitWidth: inner.childrenRect.width + 2 * Theme.metrics.space(4)
        implicitHeight: inner.childrenRect.height + 2 * Theme.metrics.space(4)
        Item { id: inner; x: Theme.metrics.space(4); y: Theme.metrics.space(4) }
    }

    Row {
        x: 32; y: 32
        spacing: 32
        EditorPopoverSurface {
            radius: Theme.metrics.cornerRadiusMedium
            Padded { ThemedDatePicker { selection: new Date(2026, 11, 22, 9, 0) } }
        }
        EditorPopoverSurface {
            radius: Theme.metrics.cornerRadiusMedium
            Padded {
                ThemedDatePicker {
                    selection: new Date(2026, 11, 21, 9, 0)
                    minimumDate: new Date(2026, 11, 18, 15, 0)
                }
            }
        }
    }
}

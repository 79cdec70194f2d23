import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.EditorKit

// The time picker on a German 24-hour clock: no AM/PM, midnight as "0"
// and "00", and 18:30.
CanvasBackground {
    implicitWidth: 680
    implicitHeight: 320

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
            Padded { ThemedTimePicker { selection: new Date(2026, 11, 16, 0, 0) } }
        }
        EditorPopoverSurface {
            radius: Theme.metrics.cornerRadiusMedium
            Padded { ThemedTimePicker { selection: new Date(2026, 11, 16, 18, 30) } }
        }
    }
}

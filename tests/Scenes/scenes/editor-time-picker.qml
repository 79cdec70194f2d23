import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.EditorKit

// The time picker on a 12-hour clock at 3:00 PM (the 15:00 pill chosen),
// and at 10:35 AM with no pill chosen.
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
            Padded { ThemedTimePicker { selection: new Date(2026, 11, 16, 15, 0) } }
        }
        EditorPopoverSurface {
            radius: Theme.metrics.cornerRadiusMedium
            Padded { ThemedTimePicker { selection: new Date(2026, 11, 16, 10, 35) } }
        }
    }
}

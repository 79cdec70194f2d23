import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.EditorKit

// Stable popovers from pills: a date picker below its pill, and a time
// picker near the bottom edge, flipped above its pill.
CanvasBackground {
    id: root

    implicitWidth: 760
    implicitHeight: 560

    property date due: new Date(2026, 11, 18, 9, 0)

    component Padded: Item {
        default property alias content: inner.data
        implicitWidth: inner.childrenRect.width + 2 * Theme.metrics.space(4)
        implicitHeight: inner.childrenRect.height + 2 * Theme.metrics.space(4)
        Item { id: inner; x: Theme.metrics.space(4); y: Theme.metrics.space(4) }
    }

    EditorPill {
        id: datePill
        x: 60; y: 40
        title: "Fri, Dec 18"
        systemImage: "calendar"
        showsChevron: true
        width: 200
        StablePopover {
            id: datePopover
            content: Component {
                EditorPopoverSurface { Padded { ThemedDatePicker { selection: root.due } } }
            }
        }
    }
    EditorPill {
        id: timePill
        x: 440; y: 500
        title: "9:00 AM"
        systemImage: "clock"
        showsChevron: true
        width: 200
        StablePopover {
            id: timePopover
            content: Component {
                EditorPopoverSurface { Padded { ThemedTimePicker { selection: root.due } } }
            }
        }
    }

    Component.onCompleted: {
        datePopover.popover.closePolicy = 0;
        timePopover.popover.closePolicy = 0;
        datePopover.open();
        timePopover.open();
    }
}

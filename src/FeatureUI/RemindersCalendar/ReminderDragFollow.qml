import QtQuick
import Vantle.RemindersCalendar

// The calendar-wide half of a chip's drag, laid over the whole calendar:
// it watches every pointer without taking it (the chips and the grid keep
// their own handlers), hands each move and the release to the drag, and
// ends a drag that Escape, the window losing focus or a taken grab
// interrupts as a release over nothing. A chip only begins a drag, so a
// chip that goes away meanwhile (a page flip) ends nothing.
Item {
    id: root

    required property ReminderDayDrag drag
    // The item whose coordinates the drags use (the calendar's content).
    property Item space: root

    readonly property var card: root.drag.card
    readonly property bool dragging: root.card.present === true && root.card.released !== true

    PointHandler {
        id: follow
        acceptedButtons: Qt.LeftButton
        onPointChanged: {
            if (!root.dragging || !follow.active)
                return;
            const at = root.mapToItem(root.space, follow.point.position.x, follow.point.position.y);
            root.drag.updateDrag(Qt.point(at.x, at.y));
        }
        onActiveChanged: {
            if (!follow.active && root.dragging)
                root.drag.releaseDrag();
        }
        onCanceled: root.drag.cancelDrag()
    }

    // Escape belongs to the drag only while one runs; the page's own is off then.
    Shortcut {
        sequence: "Escape"
        enabled: root.dragging
        onActivated: root.drag.cancelDrag()
    }

    Connections {
        target: root.Window.window
        function onActiveChanged() {
            if (root.Window.window && !root.Window.window.active)
                root.drag.cancelDrag();
        }
    }
}

import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders

// One chip of the list strip that can be dragged along its section: the
// host's chip content over a lifted capsule that the bar's ListStripReorder
// drives. The outer item keeps its resting place (it is what the widths
// registry measures); the offset and lift go on the inner item. A sideways
// move of 4 points starts the drag; a click stays the content's own.
Item {
    id: chip

    required property ListStripReorder reorder
    required property string section
    required property string chipId
    // The chip ids of this section in display order.
    required property var ids
    property Item contentItem

    readonly property bool dragged: reorder.dragId, reorder.dragSection, reorder.dragging && reorder.isDragged(section, chipId)

    readonly property real drawnOffset: shift.drawnOffset

    implicitWidth: contentItem ? contentItem.implicitWidth : 0
    implicitHeight: contentItem ? contentItem.implicitHeight : 0
    z: dragged ? 1 : 0
    Accessible.description: qsTr("Drag to reorder")

    onContentItemChanged: {
        if (contentItem) {
            contentItem.parent = face;
            contentItem.anchors.fill = face;
        }
    }

    function follow() {
        if (reorder.dragging)
            shift.follow(reorder.offsetFor(section, chipId), dragged, reorder.motion);
    }
    function settle() {
        const drawn = reorder.settleFrom(chipId);
        const here = reorder.widths ? reorder.widths.frame(chipId) : Qt.rect(0, 0, 0, 0);
        shift.settle(here.width > 0 ? drawn : NaN, here.x, reorder.motion);
    }

    ReorderShift {
        id: shift
        position: chip.x
    }

    Connections {
        target: chip.reorder
        function onDragChanged() { chip.follow(); }
        function onSettling() { chip.settle(); }
    }
    Connections {
        target: chip.Window.window
        function onActiveChanged() {
            if (chip.Window.window && !chip.Window.window.active)
                chip.reorder.cancel(chip.section, chip.chipId);
        }
    }

    Item {
        id: inner
        objectName: "stripChipInner"
        x: chip.drawnOffset
        width: chip.width
        height: chip.height
        scale: chip.dragged && !chip.reorder.reduceMotion ? 1.04 : 1
        Behavior on scale {
            NumberAnimation { duration: Motion.duration(chip.reorder.motion); easing: Motion.easing(chip.reorder.motion) }
        }

        Item {
            id: backdrop
            anchors.fill: parent
            opacity: chip.dragged ? 1 : 0
            Behavior on opacity {
                NumberAnimation { duration: Motion.duration(chip.reorder.motion); easing: Motion.easing(chip.reorder.motion) }
            }
            ShadowRect {
                anchors.fill: parent
                shape: ShadowRect.Capsule
                color: Qt.rgba(0, 0, 0, 0.22)
                blur: 10
                offsetY: 4
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.colors.surfaceElevated
            }
        }
        Item {
            id: face
            anchors.fill: parent
        }
    }

    HoverHandler {
        cursorShape: chip.dragged ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    }
    DragHandler {
        target: null
        dragThreshold: 4
        yAxis.enabled: false
        onActiveTranslationChanged: {
            if (active)
                chip.reorder.change(chip.section, chip.chipId, chip.ids, activeTranslation.x);
        }
        onActiveChanged: {
            if (active)
                chip.reorder.change(chip.section, chip.chipId, chip.ids, activeTranslation.x);
            else if (!chip.Window.window || !chip.Window.window.active)
                chip.reorder.cancel(chip.section, chip.chipId);
            else
                chip.reorder.end(chip.section, chip.chipId);
        }
        onCanceled: chip.reorder.cancel(chip.section, chip.chipId)
    }

    Component.onCompleted: {
        if (reorder.widths)
            reorder.widths.setItem(chipId, chip);
    }
    Component.onDestruction: {
        if (reorder.widths)
            reorder.widths.removeItem(chipId, chip);
    }
}

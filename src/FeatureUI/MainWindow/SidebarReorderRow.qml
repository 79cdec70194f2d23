pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.MainWindow
import Vantle.Theming

// A row of a reorderable sidebar list. Dragging it lifts it as a card that
// follows the pointer; the rows it passes slide aside by one pitch; on
// release the new index goes to `committed` once, in one animated
// transaction. The row's own taps keep working beside the drag. All rows of
// a list share one SidebarReorderModel.
Item {
    id: root

    required property SidebarReorderModel reorder
    property string section
    property string itemID
    // The row's place in its section and the number of rows there.
    property int rowIndex: 0
    property int rowCount: 0
    // The distance between the tops of two consecutive rows.
    property real pitch: height

    default property alias content: holder.data

    readonly property bool dragged: reorder.active && reorder.section === section && reorder.itemID === itemID
    readonly property real targetOffset: !reorder.active ? 0 : dragged ? reorder.translation : reorder.shift(section, itemID, rowIndex, rowCount)
    readonly property var settleAnimation: Theme.motion.reduceMotion ? Motion.curve(Easing.OutCubic, 0.16) : Motion.spring(0.3, 0.86)
    property real offset: targetOffset

    signal committed(int newIndex)

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    z: dragged ? 1 : 0
    Accessible.description: qsTr("Drag to reorder")

    Behavior on offset {
        enabled: !root.dragged
        NumberAnimation {
            duration: Motion.duration(root.settleAnimation)
            easing: Motion.easing(root.settleAnimation)
        }
    }

    Item {
        id: lifted
        width: root.width
        height: root.height
        y: root.offset
        scale: root.dragged && !Theme.motion.reduceMotion ? 1.04 : 1

        ShadowRect {
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusSmall
            color: Qt.rgba(0, 0, 0, 0.22)
            blur: 10
            offsetY: 4
            opacity: root.dragged ? 1 : 0
        }
        Rectangle {
            objectName: "reorderCard"
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusSmall
            color: Theme.colors.surfaceElevated
            opacity: root.dragged ? 1 : 0
        }
        Item {
            id: holder
            anchors.fill: parent
        }
    }

    HoverHandler {
        cursorShape: root.dragged ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    }

    DragHandler {
        id: drag
        target: null
        xAxis.enabled: false
        dragThreshold: 4
        grabPermissions: PointerHandler.CanTakeOverFromAnything

        onActiveTranslationChanged: {
            if (!active)
                return;
            if (!root.reorder.active)
                root.reorder.begin(root.section, root.itemID, root.rowIndex, root.rowCount, root.pitch);
            root.reorder.move(root.section, root.itemID, activeTranslation.y);
        }
        onActiveChanged: {
            if (active || !root.dragged)
                return;
            Transaction.animate(root.settleAnimation, () => {
                const landing = root.reorder.finish(root.section, root.itemID);
                if (landing >= 0)
                    root.committed(landing);
            });
        }
        onCanceled: root.reorder.cancel()
    }
}

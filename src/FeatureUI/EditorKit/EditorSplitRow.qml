import QtQuick
import QtQuick.Layouts
import Vantle.Theming

// A wide left column, a 36-point rule and a 214-point side column, lined
// up at their bottom edges.
RowLayout {
    id: root

    property Item left
    property Item side

    spacing: Theme.metrics.space(4)
    onLeftChanged: root.place(root.left, leftSlot)
    onSideChanged: root.place(root.side, sideSlot)

    function place(item: Item, slot: Item) {
        if (!item)
            return;
        item.parent = slot;
        item.width = Qt.binding(() => slot.width);
        item.y = Qt.binding(() => slot.height - item.height);
    }

    Item {
        id: leftSlot
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignBottom
        implicitHeight: root.left ? root.left.implicitHeight : 0
    }
    Rectangle {
        objectName: "splitRule"
        Layout.preferredWidth: 1
        Layout.preferredHeight: 36
        Layout.alignment: Qt.AlignBottom
        color: Theme.colors.separator
        Accessible.ignored: true
    }
    Item {
        id: sideSlot
        Layout.preferredWidth: 214
        Layout.alignment: Qt.AlignBottom
        implicitHeight: root.side ? root.side.implicitHeight : 0
    }
}

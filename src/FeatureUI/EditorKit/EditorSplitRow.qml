import QtQuick
import QtQuick.Layouts
import Vantle.Theming

// A wide left column, a 36-point rule and a 214-point side column, lined
// up at their bottom edges. (`left` is taken by the anchor line in QML,
// hence `leftContent` and `sideContent`.)
RowLayout {
    id: root

    property Item leftContent
    property Item sideContent

    spacing: Theme.metrics.space(4)
    onLeftContentChanged: root.place(root.leftContent, leftSlot)
    onSideContentChanged: root.place(root.sideContent, sideSlot)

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
        implicitHeight: root.leftContent ? root.leftContent.implicitHeight : 0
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
        implicitHeight: root.sideContent ? root.sideContent.implicitHeight : 0
    }
}

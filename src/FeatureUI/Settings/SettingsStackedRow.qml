import QtQuick
import Vantle.Theming

// A settings row whose control (the row's child) lies under the label
// block, space(2) below it, in the row's full width.
Column {
    id: root

    property string label
    property var description: null
    default property alias control: controlSlot.data
    readonly property Item controlItem: controlSlot.children.length > 0 ? controlSlot.children[0] : null

    width: parent ? parent.width : implicitWidth
    spacing: Theme.metrics.space(2)

    function describeControl() {
        if (!root.controlItem)
            return;
        root.controlItem.Accessible.name = root.label;
        root.controlItem.Accessible.description = labelBlock.hasDescription ? String(root.description) : "";
    }
    onControlItemChanged: describeControl()

    SettingsRowLabel {
        id: labelBlock
        width: root.width
        label: root.label
        description: root.description
    }
    Item {
        id: controlSlot
        width: root.width
        height: root.controlItem ? root.controlItem.implicitHeight : 0
        onWidthChanged: if (root.controlItem) root.controlItem.width = width
        onChildrenChanged: if (root.controlItem) root.controlItem.width = width
    }
}

import QtQuick
import Vantle.Theming

// One settings row: the label block, a flexible gap of at least space(3),
// and the trailing control (the row's child). Without a description the
// control is centred in a height of at least 0.75 × the row height; with one
// it lines up with the label's first line. The control takes the label and
// the description as its accessible name and description.
Item {
    id: root

    property string label
    property var description: null
    // What assistive technology calls the control, when not the label.
    property string accessibleName: ""
    default property alias control: controlSlot.data
    readonly property Item controlItem: controlSlot.children.length > 0 ? controlSlot.children[0] : null
    readonly property real gap: Theme.metrics.space(4)

    width: parent ? parent.width : implicitWidth
    implicitWidth: labelBlock.implicitWidth + Theme.metrics.space(3) + gap + controlSlot.width
    implicitHeight: Math.max(0.75 * Theme.metrics.rowHeight, labelBlock.implicitHeight, controlSlot.height)

    function describeControl() {
        const control = root.controlItem;
        if (!control)
            return;
        control.Accessible.name = root.accessibleName.length > 0 ? root.accessibleName : root.label;
        control.Accessible.description = labelBlock.hasDescription ? String(root.description) : "";
    }
    onControlItemChanged: describeControl()
    onLabelChanged: describeControl()
    onAccessibleNameChanged: describeControl()
    onDescriptionChanged: describeControl()

    SettingsRowLabel {
        id: labelBlock
        width: Math.max(0, root.width - controlSlot.width - root.gap - Theme.metrics.space(3))
        y: labelBlock.hasDescription ? 0 : (root.height - height) / 2
        label: root.label
        description: root.description
    }
    Item {
        id: controlSlot
        objectName: "rowControl"
        x: root.width - width
        y: labelBlock.hasDescription ? Math.max(0, labelBlock.firstLineCenter - height / 2) : (root.height - height) / 2
        width: root.controlItem && root.controlItem.visible ? root.controlItem.implicitWidth : 0
        height: root.controlItem ? root.controlItem.implicitHeight : 0
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.Design

// The inside of a line or lane chip, laid out from a ReminderChipLook map
// in one row: the tick box, the start time, the title cut at the width and
// the flag. No surface and no input of its own but the tick box, which
// reports toggleRequested(). Flat and anchored, not a row layout: a month
// makes hundreds of these, and each item or layout more in one costs more
// than the rest of its row.
Item {
    id: root

    // ReminderChipLook::toVariantMap().
    property var look: ({})
    // False for a copy that only shows the chip: the box is drawn as it is
    // (not dimmed as a disabled one) and takes no clicks.
    property bool interactive: true

    readonly property real gap: Theme.metrics.space(1)
    readonly property bool hasCheck: look.showsCheckbox ?? false
    readonly property bool hasTime: look.showsTimeText ?? false
    readonly property bool hasFlag: look.showsFlag ?? false

    signal toggleRequested()

    implicitWidth: Theme.metrics.rowHeight * 4
    implicitHeight: Theme.metrics.rowHeight * (look.heightRows ?? 0.8)

    // Across the row by bindings, not anchors: a binding holds as the
    // content is made, an anchor only once its item is complete, so the
    // title would be laid out first at its own width and again at its place.
    readonly property real pad: Theme.metrics.space(root.look.horizontalPaddingStep ?? 1)

    LightCheckbox {
        id: check
        objectName: "chipCheckbox"
        visible: root.hasCheck
        x: root.pad
        width: root.hasCheck ? implicitWidth : 0
        // Scaled in the drawing only: the row keeps the full square.
        scale: root.look.checkboxScale ?? 1
        isOn: root.look.completedFill ?? false
        tint: root.look.tint ? root.look.tint : Theme.colors.accent
        interactive: root.interactive
        anchors.verticalCenter: root.verticalCenter
        onClicked: root.toggleRequested()
    }
    Text {
        id: time
        objectName: "chipTime"
        visible: root.hasTime
        x: check.x + check.width + (root.hasCheck && root.hasTime ? root.gap : 0)
        width: root.hasTime ? implicitWidth : 0
        text: root.look.timeText ?? ""
        font: Theme.typography.caption
        color: root.look.timeColorRole === "danger" ? Theme.colors.danger : Theme.colors.textSecondary
        anchors.verticalCenter: root.verticalCenter
    }
    Text {
        objectName: "chipTitle"
        x: time.x + time.width + (root.hasCheck || root.hasTime ? root.gap : 0)
        width: flag.x - (root.hasFlag ? root.gap : 0) - x
        text: root.look.title ?? ""
        font: Fonts.weighted(root.look.titleFont === "callout" ? Theme.typography.callout : Theme.typography.caption, root.look.titleWeight ?? Font.Medium)
        color: root.look.titleColorRole === "danger" ? Theme.colors.danger : Theme.colors.textPrimary
        elide: Text.ElideRight
        maximumLineCount: 1
        anchors.verticalCenter: root.verticalCenter
    }
    // The flag is made for a flagged reminder only.
    FirstUseSlot {
        id: flag
        visible: root.hasFlag
        x: root.width - root.pad - width
        width: root.hasFlag && content ? content.implicitWidth : 0
        anchors.verticalCenter: root.verticalCenter
        component: ReminderChipFlag {}
    }
}

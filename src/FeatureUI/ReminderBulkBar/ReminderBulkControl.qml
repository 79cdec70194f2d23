import QtQuick
import Vantle.Design
import Vantle.EditorKit
import Vantle.ReminderBulkBar
import Vantle.Theming

// One of the bulk bar's eight controls: an outlined button with its title
// and symbol (or the symbol alone) that opens its menu, or for "Move Into"
// the parent picker. The due control also hangs the date popover, the
// parent control the picker's; both follow `popoverWanted` (the bar's
// state, which the control reports back through its signals), and only on
// the control of the row that shows. Tooltip and accessible name stay the
// title when only the symbol shows. The popovers' contents are built by
// their loaders at each open, so this file is no bound-component file.
Item {
    id: root

    required property var modelData
    required property ReminderBulkMenus menus
    property bool showsTitle: true
    property bool popoverWanted: false
    property date pickedDate: new Date(NaN)
    readonly property string name: root.modelData.name
    readonly property bool live: root.visible

    signal parentRequested()
    signal dateRequested()
    signal popoverDismissed()
    signal dayPicked(date value)
    signal parentPicked(string reminderID)
    readonly property alias button: button
    readonly property alias menu: menu
    readonly property alias popover: popover

    objectName: "bulkControl_" + root.name + (root.showsTitle ? "" : "_symbol")
    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    SecondaryButton {
        id: button
        objectName: "bulkButton_" + root.name
        anchors.fill: parent
        text: root.showsTitle ? root.modelData.title : ""
        symbol: root.modelData.symbol
        Accessible.name: root.modelData.accessibleName
        onClicked: {
            if (root.name === "parent") {
                root.parentRequested();
                return;
            }
            menu.load();
            menu.popup(button, 0, button.height + Theme.metrics.space(1));
        }

        HoverToolTip {
            text: root.modelData.help
            shown: button.hovered
        }
    }

    ReminderBulkMenu {
        id: menu
        menus: root.menus
        name: root.name
        onChooseDate: root.dateRequested()
    }

    onPopoverWantedChanged: {
        if (root.popoverWanted && root.live)
            popover.open();
        else if (!root.popoverWanted)
            popover.close();
    }

    StablePopover {
        id: popover
        objectName: root.name === "due" ? "bulkDatePopover" : "bulkParentPopover"
        preferredEdge: PopoverPlacement.Bottom
        content: root.name === "due" ? datePicker : root.name === "parent" ? parentPicker : null
        // A dismissal (Escape, a click outside) applies nothing.
        onClosed: root.popoverDismissed()
    }

    Component {
        id: datePicker
        EditorPopoverSurface {
            implicitWidth: 280
            implicitHeight: picker.implicitHeight + 2 * Theme.metrics.space(3)
            ThemedDatePicker {
                id: picker
                objectName: "bulkDatePicker"
                x: Theme.metrics.space(3)
                y: Theme.metrics.space(3)
                width: 280 - 2 * Theme.metrics.space(3)
                showsSelection: false
                selection: root.pickedDate // qmllint disable unqualified
                onSelectionEdited: value => root.dayPicked(value) // qmllint disable unqualified
            }
        }
    }

    Component {
        id: parentPicker
        ReminderParentPicker {
            menus: root.menus // qmllint disable unqualified
            onPicked: reminderID => root.parentPicked(reminderID) // qmllint disable unqualified
        }
    }
}

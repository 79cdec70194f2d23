pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.ReminderBulkBar
import Vantle.Theming

// The strip under the reminder list while reminders are multi-selected: the
// count, the eight bulk controls and the clear button. The controls show
// their titles while that row fits between the count and the clear button,
// else their symbols alone (the titled row's own width decides; nothing binds
// back). The bar draws no background and adds no Escape: the page's one
// Escape shortcut clears the selection, and an open popup takes its own.
Item {
    id: root

    required property ReminderBulkMenus menus
    property bool showsDatePicker: false
    // Set from the menus' due each time the date picker opens.
    property date pickedDate: new Date(NaN)
    property bool showsParentPicker: false

    readonly property real room: root.width - 2 * Theme.metrics.space(3) - countText.implicitWidth - clear.width - 2 * Theme.metrics.space(2)
    readonly property bool showsTitles: titled.implicitWidth <= root.room

    // A popover closed any way: its state follows (a dismissal applies nothing).
    function closePopover(name: string) {
        if (name === "due")
            root.showsDatePicker = false;
        else if (name === "parent")
            root.showsParentPicker = false;
    }

    // The control of that name in the row that shows.
    function findControl(name: string): Item {
        const row = root.showsTitles ? titled : symbols;
        for (let index = 0; index < row.children.length; ++index) {
            const control = row.children[index] as ReminderBulkControl;
            if (control && control.name === name)
                return control;
        }
        return null;
    }

    objectName: "reminderBulkBar"
    implicitWidth: 2 * Theme.metrics.space(3) + countText.implicitWidth + symbols.implicitWidth + clear.width + 2 * Theme.metrics.space(2)
    implicitHeight: Math.max(countText.implicitHeight, titled.implicitHeight, clear.height) + 2 * Theme.metrics.space(2)

    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("%1 reminders selected").arg(root.menus.count)

    Text {
        id: countText
        objectName: "bulkCount"
        x: Theme.metrics.space(3)
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("%1 selected").arg(root.menus.count)
        textFormat: Text.PlainText
        maximumLineCount: 1
        font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
        color: Theme.colors.textPrimary
    }

    Row {
        id: titled
        objectName: "bulkTitledControls"
        visible: root.showsTitles
        x: clear.x - Theme.metrics.space(2) - width
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(1)
        Repeater {
            model: root.menus.controls
            delegate: ReminderBulkControl {
                menus: root.menus
                showsTitle: true
                popoverWanted: name === "due" ? root.showsDatePicker : name === "parent" && root.showsParentPicker
                pickedDate: root.pickedDate
                onParentRequested: root.showsParentPicker = true
                onDateRequested: {
                    root.pickedDate = root.menus.dueNow();
                    root.showsDatePicker = true;
                }
                onPopoverDismissed: root.closePopover(name)
                onDayPicked: value => {
                    root.pickedDate = value;
                    root.showsDatePicker = false;
                    root.menus.pickDay(value);
                }
                onParentPicked: reminderID => {
                    root.showsParentPicker = false;
                    root.menus.pickParent(reminderID);
                }
            }
        }
    }

    Row {
        id: symbols
        objectName: "bulkSymbolControls"
        visible: !root.showsTitles
        x: clear.x - Theme.metrics.space(2) - width
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(1)
        Repeater {
            model: root.menus.controls
            delegate: ReminderBulkControl {
                menus: root.menus
                showsTitle: false
                popoverWanted: name === "due" ? root.showsDatePicker : name === "parent" && root.showsParentPicker
                pickedDate: root.pickedDate
                onParentRequested: root.showsParentPicker = true
                onDateRequested: {
                    root.pickedDate = root.menus.dueNow();
                    root.showsDatePicker = true;
                }
                onPopoverDismissed: root.closePopover(name)
                onDayPicked: value => {
                    root.pickedDate = value;
                    root.showsDatePicker = false;
                    root.menus.pickDay(value);
                }
                onParentPicked: reminderID => {
                    root.showsParentPicker = false;
                    root.menus.pickParent(reminderID);
                }
            }
        }
    }

    CircleIconButton {
        id: clear
        objectName: "bulkClear"
        x: root.width - Theme.metrics.space(3) - width
        anchors.verticalCenter: parent.verticalCenter
        symbol: "xmark"
        diameter: 0.8 * Theme.metrics.rowHeight
        Accessible.name: qsTr("Clear selection")
        onClicked: root.menus.clearSelection()

        HoverToolTip {
            text: qsTr("Clear selection (Esc)")
            shown: clear.hovered
        }
    }
}

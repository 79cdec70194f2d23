import QtQuick
import Vantle.Design
import Vantle.Reminders
import Vantle.RemindersPage

// The New List button with its name popover: below the button, or beside it
// in the rail; shown only by the surface on screen.
RemindersHeaderButton {
    id: root

    required property RemindersFrameModel frame
    property bool inRail: false
    // Whether the surface that holds the button is the one on screen.
    property bool active: true
    readonly property bool popoverShown: root.active && root.frame.showsNewList && root.frame.isRailVisible === root.inRail

    objectName: root.inRail ? "railNewListButton" : "newListButton"
    symbol: "plus"
    help: qsTr("New List")
    Accessible.name: qsTr("New list")
    onClicked: root.frame.showsNewList = true

    onPopoverShownChanged: popoverShown ? popover.open() : popover.close()

    StablePopover {
        id: popover
        anchorAlignment: root.inRail ? Qt.AlignRight : Qt.AlignBottom
        preferredEdge: root.inRail ? PopoverPlacement.Trailing : PopoverPlacement.Bottom
        onClosed: {
            if (root.popoverShown)
                root.frame.showsNewList = false;
        }
        // Built by the popover's loader, so not a bound component: it finds
        // the button through its creation context.
        content: Component {
            ReminderListNameEditor {
                objectName: "newListEditor"
                title: qsTr("New List")
                confirmTitle: qsTr("Create")
                onCancelled: root.frame.showsNewList = false // qmllint disable unqualified
                onSaved: name => root.frame.createListFromView(name) // qmllint disable unqualified
            }
        }
    }
}

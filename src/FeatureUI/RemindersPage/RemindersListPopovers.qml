import QtQuick
import Vantle.Design
import Vantle.Reminders
import Vantle.RemindersPage

// The rename popover and the icon picker of one list row, chip or rail row:
// open while the frame names this list and the row's surface is the one on
// screen (`inRail` equal to the rail's visibility).
Item {
    id: root

    required property RemindersFrameModel frame
    property string listID
    property string title
    property string hue
    property bool inRail: false
    property bool active: true
    property Component iconPicker: null
    // Where the icon picker hangs; the row itself when null.
    property Item iconAnchor: null

    readonly property bool onScreen: root.active && root.listID !== "" && root.frame.isRailVisible === root.inRail
    readonly property bool renameShown: root.onScreen && root.frame.renamingListID === root.listID
    readonly property bool pickerShown: root.onScreen && root.iconPicker !== null && root.frame.iconPickerListID === root.listID
    // Beside the rail, below the column's and strip's rows.
    readonly property int edge: root.inRail ? PopoverPlacement.Trailing : PopoverPlacement.Bottom

    objectName: "listPopovers_" + (root.inRail ? "rail_" : "") + root.listID
    anchors.fill: parent

    onRenameShownChanged: renameShown ? rename.open() : rename.close()
    onPickerShownChanged: pickerShown ? picker.open() : picker.close()

    StablePopover {
        id: rename
        anchorAlignment: root.inRail ? Qt.AlignRight : Qt.AlignBottom
        preferredEdge: root.edge
        // Dismissed by the user; a close because another surface shows it keeps the state.
        onClosed: {
            if (root.renameShown)
                root.frame.endRename(root.listID);
        }
        // Built by the popover's loader, so not a bound component: it finds
        // the row through its creation context.
        content: Component {
            ReminderListNameEditor {
                objectName: "renameEditor"
                title: qsTr("Rename List")
                confirmTitle: qsTr("Rename")
                name: root.title // qmllint disable unqualified
                onCancelled: root.frame.endRename(root.listID) // qmllint disable unqualified
                onSaved: name => root.frame.renameListFromView(root.listID, name) // qmllint disable unqualified
            }
        }
    }

    Item {
        x: root.iconAnchor ? root.iconAnchor.x : 0
        y: root.iconAnchor ? root.iconAnchor.y : 0
        width: root.iconAnchor ? root.iconAnchor.width : root.width
        height: root.iconAnchor ? root.iconAnchor.height : root.height

        StablePopover {
            id: picker
            anchorAlignment: root.inRail ? Qt.AlignRight : Qt.AlignBottom
            preferredEdge: root.edge
            onClosed: {
                if (root.pickerShown)
                    root.frame.closeIconPicker(root.listID);
            }
            content: root.iconPicker
        }
    }
}

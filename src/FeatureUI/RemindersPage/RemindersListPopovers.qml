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

    readonly property bool renameShown: root.active && (root.frame.renamingListID, root.frame.isRailVisible, root.frame.renameShown(root.listID, root.inRail))
    readonly property bool pickerShown: root.active && root.iconPicker !== null
        && (root.frame.iconPickerListID, root.frame.isRailVisible, root.frame.iconPickerShown(root.listID, root.inRail))
    // Beside the rail, below the column's and strip's rows.
    readonly property int edge: root.inRail ? PopoverPlacement.Trailing : PopoverPlacement.Bottom

    anchors.fill: parent

    onRenameShownChanged: renameShown ? rename.open() : rename.close()
    onPickerShownChanged: pickerShown ? picker.open() : picker.close()

    StablePopover {
        id: rename
        anchorAlignment: root.inRail ? Qt.AlignRight : Qt.AlignBottom
        preferredEdge: root.edge
        onClosed: root.frame.endRename(root.listID)
        content: Component {
            ReminderListNameEditor {
                objectName: "renameEditor"
                title: qsTr("Rename List")
                confirmTitle: qsTr("Rename")
                name: root.title
                onCancelled: root.frame.endRename(root.listID)
                onSaved: name => root.frame.renameListFromView(root.listID, name)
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
            onClosed: root.frame.closeIconPicker(root.listID)
            content: root.iconPicker
        }
    }
}

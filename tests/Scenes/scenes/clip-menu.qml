pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Clipboard
import Vantle.Design

// The context menu of a link clip in a list that offers a selection.
CanvasBackground {
    id: root

    implicitWidth: 560
    implicitHeight: 380

    ClipRowView {
        id: row
        x: 24
        y: 24
        width: root.width - 48
        clip: Clipboard.row(0)
        showsHover: true
        actions: ClipActions {
            id: menuActions
            history: Clipboard.history
            clipID: row.clip.id
            clickAction: ClipActions.Open
            selectToggle: () => {}
        }
    }

    ClipMenu {
        id: menu
        actions: menuActions
    }

    Component.onCompleted: menu.popup(row, 140, 44)
}

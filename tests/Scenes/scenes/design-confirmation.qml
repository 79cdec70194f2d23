import QtQuick
import Vantle.Design

// The confirmation dialog with a cancel and a destructive button.
CanvasBackground {
    id: root

    implicitWidth: 900
    implicitHeight: 600

    PageHeader {
        x: 32
        y: 32
        width: root.width - 64
        symbol: "list.bullet"
        hue: "orange"
        title: "Reminders"
        subtitle: "3 lists"
    }

    ConfirmationDialog {
        id: dialog
        title: "Delete “Groceries”?"
        message: "This deletes the list and its 12 reminders. You can undo this from the Edit menu."
        buttons: [{ text: "Cancel", role: "cancel" }, { text: "Delete List", role: "destructive" }]
    }

    Component.onCompleted: dialog.open()
}

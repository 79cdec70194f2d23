import QtQuick
import QtQuick.Dialogs
import Vantle.Design

// Qt's file dialog, made at the first open() and kept, or, where this system
// cannot make one, a notice that says so: a dialog without its views would
// crash the app, and whatever the user had not saved with it.
Item {
    id: root

    property string title
    property var nameFilters: []

    signal accepted(url selectedFile)

    function open() {
        if (!FileDialogs.available()) {
            notice.open();
            return;
        }
        dialog.active = true;
        (dialog.item as FileDialog).open();
    }

    visible: false

    Loader {
        id: dialog
        active: false
        sourceComponent: FileDialog {
            title: root.title
            nameFilters: root.nameFilters
            fileMode: FileDialog.OpenFile
            onAccepted: root.accepted(selectedFile)
        }
    }

    ConfirmationDialog {
        id: notice
        objectName: "filePickerUnavailable"
        title: root.title
        message: FileDialogs.unavailableMessage()
        buttons: [{ text: qsTr("OK"), role: "cancel" }]
    }
}

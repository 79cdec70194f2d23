pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Vantle.Design

// Qt's file dialog, made at the first open() and kept, or, where this system
// cannot make one, a notice that says so: a dialog without its views would
// crash the app, and whatever the user had not saved with it. It opens in
// the folder of the last file chosen, or the home folder.
Item {
    id: root

    property string title
    property var nameFilters: []

    signal accepted(url selectedFile)

    property FileDialog dialog: null

    function open() {
        if (!FileDialogs.available()) {
            notice.open();
            return;
        }
        if (root.dialog === null)
            root.dialog = dialogComponent.createObject(root) as FileDialog;
        root.dialog.currentFolder = FileDialogs.startFolder();
        root.dialog.open();
    }

    visible: false

    Component {
        id: dialogComponent
        FileDialog {
            id: chooser
            title: root.title
            nameFilters: root.nameFilters
            fileMode: FileDialog.OpenFile
            onAccepted: {
                FileDialogs.chose(chooser.selectedFile);
                root.accepted(chooser.selectedFile);
            }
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

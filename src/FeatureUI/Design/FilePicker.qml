pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Templates as T
import Vantle.Design

// Qt's file dialog, made at the first open() and kept, or, where this system
// cannot make one, a notice that says so: a dialog without its views would
// crash the app, and whatever the user had not saved with it. It opens in
// the folder of the last file chosen, or the home folder. Its path bar takes
// the theme's field colour (Qt leaves it white), and a check under it, or
// Ctrl+H, shows the hidden files and folders.
Item {
    id: root

    property string title
    property var nameFilters: []

    signal accepted(url selectedFile)

    property FileDialog dialog: null
    // Parts of Qt's dialog, there once it was first opened (none for a
    // dialog of the desktop's own).
    property Item header: null
    property T.Control pathBar: null
    property QtObject folders: null

    function open() {
        if (FileDialogs.available())
            root.openDialog();
        else
            notice.open();
    }
    function openDialog() {
        if (root.dialog === null)
            root.dialog = dialogComponent.createObject(root) as FileDialog;
        root.dialog.currentFolder = FileDialogs.startFolder();
        root.dialog.open();
        root.findParts();
    }
    // Qt makes its dialog's parts as the dialog first shows.
    function findParts() {
        if (root.header !== null || root.dialog === null)
            return;
        root.header = FileDialogs.headerOf(root.dialog);
        root.pathBar = FileDialogs.pathBarOf(root.dialog);
        root.folders = FileDialogs.folderModelOf(root.dialog);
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

    Connections {
        target: root.dialog
        function onVisibleChanged() {
            root.findParts();
        }
    }

    Binding {
        when: root.pathBar !== null
        target: root.pathBar ? root.pathBar.background : null
        property: "color"
        value: root.pathBar ? root.pathBar.palette.base : "transparent"
    }
    Binding {
        when: root.folders !== null
        target: root.folders
        property: "showHidden"
        value: FileDialogs.showsHidden
    }

    CheckBox {
        id: hiddenToggle
        objectName: "filePickerShowsHidden"
        parent: root.header
        visible: root.header !== null
        text: qsTr("Show Hidden Files")
        checked: FileDialogs.showsHidden
        onToggled: FileDialogs.showsHidden = hiddenToggle.checked
        Shortcut {
            sequence: "Ctrl+H"
            enabled: root.dialog !== null && root.dialog.visible
            onActivated: FileDialogs.showsHidden = !FileDialogs.showsHidden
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

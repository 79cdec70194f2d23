import QtQuick
import QtTest
import Vantle.Design

// The file dialog in the app's style: its path bar takes the field colour,
// and hidden files show from its check or Ctrl+H, for every later dialog too.
Item {
    id: root
    width: 760
    height: 560

    FilePicker {
        id: picker
        title: "Import Calendar"
        nameFilters: ["Calendar files (*.ics)"]
    }

    TestCase {
        name: "FilePicker"
        when: windowShown

        function cleanup() {
            FileDialogs.showsHidden = false;
            if (picker.dialog)
                picker.dialog.close();
        }

        function openPicker() {
            picker.open();
            tryVerify(() => picker.header !== null && picker.pathBar !== null && picker.folders !== null, 5000,
                "Qt's dialog parts are found once it shows");
            waitForRendering(picker.pathBar);
        }

        function test_thePathBarTakesTheFieldColour() {
            openPicker();
            verify(Qt.colorEqual(picker.pathBar.background.color, picker.pathBar.palette.base),
                "path bar " + picker.pathBar.background.color + ", field " + picker.pathBar.palette.base);
        }

        function test_hiddenFilesShowFromTheCheckAndCtrlH() {
            openPicker();
            const check = findChild(picker.header, "filePickerShowsHidden");
            verify(check !== null && check.visible, "the check sits under the path bar");
            compare(picker.folders.showHidden, false);
            mouseClick(check);
            tryCompare(picker.folders, "showHidden", true);
            compare(FileDialogs.showsHidden, true);
            keyClick(Qt.Key_H, Qt.ControlModifier);
            tryCompare(picker.folders, "showHidden", false);
            compare(check.checked, false, "the check follows the key");
            keyClick(Qt.Key_H, Qt.ControlModifier);
            tryCompare(picker.folders, "showHidden", true);
            verify(check.checked);

            // Kept for the next dialog of the run.
            picker.dialog.close();
            tryVerify(() => !picker.dialog.visible);
            picker.open();
            tryCompare(picker.folders, "showHidden", true);
        }
    }
}

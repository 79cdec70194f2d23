import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders

// The picker on its emoji tab for a list with a stored emoji, searched for
// "face": the matching smileys, the free emoji field below.
CanvasBackground {
    implicitWidth: 400
    implicitHeight: 500

    ListIconPicker {
        id: picker
        anchors.centerIn: parent
        listTitle: "Birthday presents for the whole family this year"
        hue: "pink"
        currentKind: "emoji"
        currentText: "😀"
        Component.onCompleted: picker.model.query = "face"
    }
}

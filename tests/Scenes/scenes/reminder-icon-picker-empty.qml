import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders

// The picker with a search that finds nothing: "No matches", Reset
// disabled (no stored icon), the clear button in the field.
CanvasBackground {
    implicitWidth: 400
    implicitHeight: 500

    ListIconPicker {
        id: picker
        anchors.centerIn: parent
        listTitle: "Work"
        hue: "blue"
        automaticText: "briefcase.fill"
        Component.onCompleted: picker.model.query = "zebra crossing"
    }
}

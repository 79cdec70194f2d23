pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design

// A filter bar's chip that opens a plain menu of options ({ value, label }):
// the chip shows the current choice (accent-filled while `isSelected`), and
// choosing an option reports its value.
PlainHandButton {
    id: root

    property string label
    property string symbol
    property bool isSelected: false
    property var options: []

    signal chosen(string value)

    Accessible.name: root.label
    onClicked: menu.popup(root, 0, root.height)

    contentItem: TagChip {
        text: root.label
        symbol: root.symbol
        isSelected: root.isSelected
    }

    Menu {
        id: menu
        objectName: root.objectName + "Popup"

        Repeater {
            model: root.options
            delegate: MenuItem {
                required property var modelData
                text: modelData.label
                onTriggered: root.chosen(modelData.value)
            }
        }
    }
}

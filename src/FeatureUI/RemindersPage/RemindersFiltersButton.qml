pragma ComponentBehavior: Bound
import QtQuick
import Vantle.RemindersPage
import Vantle.Style

// The Filters button: a menu of the seven smart views with their badge
// counts, the selected one checked; choosing one selects it.
RemindersHeaderButton {
    id: root

    required property RemindersFrameModel frame

    objectName: "filtersButton"
    symbol: "line.3.horizontal.decrease"
    help: qsTr("Filters")
    Accessible.name: root.frame.activeSmartViewLabel
    onClicked: menu.popup(root, 0, root.height)

    Menu {
        id: menu
        objectName: "filtersMenu"
        Repeater {
            model: root.frame.filterItems
            delegate: MenuItem {
                required property var modelData
                objectName: "filter_" + modelData.raw
                text: modelData.text
                checkable: true
                checked: modelData.checked
                onTriggered: root.frame.chooseSmartView(modelData.raw)
            }
        }
    }
}

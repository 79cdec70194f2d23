pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// The appearance toggle's menu: the three appearance modes, the current one
// checked. A file of its own, so the menu's types load with its first use
// rather than with the window.
Menu {
    id: root

    required property string mode
    // Called with the mode picked.
    required property var choose

    objectName: "appearanceMenu"
    title: qsTr("Appearance")

    Repeater {
        model: [{ mode: "system", title: qsTr("System") }, { mode: "light", title: qsTr("Light") }, { mode: "dark", title: qsTr("Dark") }]
        delegate: MenuItem {
            required property var modelData
            objectName: "appearanceMode_" + modelData.mode
            text: modelData.title
            checkable: true
            checked: root.mode === modelData.mode
            onTriggered: root.choose(modelData.mode)
        }
    }
}

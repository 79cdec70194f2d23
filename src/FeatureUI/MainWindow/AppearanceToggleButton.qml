pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Theming

// Flips the application between light and dark; a right click opens a menu
// of the three appearance modes with the current one checked. The symbol
// shows the appearance in force, the tooltip the one a click switches to.
ShellIconButton {
    id: root

    readonly property bool dark: Theme.isDark
    readonly property string mode: Theme.engine ? Theme.engine.mode : "system"

    objectName: "appearanceToggleButton"
    symbol: dark ? "moon.stars" : "sun.max"
    toolTip: dark ? qsTr("Switch to Light") : qsTr("Switch to Dark")
    accessibleName: dark ? qsTr("Switch to light appearance") : qsTr("Switch to dark appearance")

    onClicked: {
        if (Theme.engine)
            Theme.engine.toggleLightDark();
    }

    function chooseMode(mode: string) {
        if (Theme.engine)
            Theme.engine.mode = mode;
    }

    // The right button only: Ctrl-click selects elsewhere and opens nothing.
    // The menu is built on its first use.
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: {
            if (!root.menu)
                root.menu = menuComponent.createObject(root);
            root.menu.popup();
        }
    }

    property Menu menu: null

    Component {
        id: menuComponent
        Menu {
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
                    onTriggered: root.chooseMode(modelData.mode)
                }
            }
        }
    }
}

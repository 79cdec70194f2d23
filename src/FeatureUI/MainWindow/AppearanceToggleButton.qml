pragma ComponentBehavior: Bound
import Vantle.Theming
import QtQuick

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
            if (!root.menu) {
                root.menu = Qt.createComponent("AppearanceMenu.qml").createObject(root, {
                    "mode": Qt.binding(() => root.mode),
                    "choose": root.chooseMode
                });
            }
            root.menu.popup();
        }
    }

    // Untyped on purpose: naming the menu's type here would load it, and
    // the controls' menu types with it, together with the window.
    property var menu: null
}

pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.Design

// The round icon buttons of the top bar: a symbol on the glass circle, the
// whole circle clickable, a tooltip and an accessibility label.
//
// With `togglesAppearance` the button is the appearance toggle: a click
// flips the application between light and dark, a right click opens a menu
// of the three appearance modes with the current one checked; the symbol
// shows the appearance in force, the tooltip the one a click switches to.
// The toggle is this type, not one derived from it, so the top bar loads
// one button type, not two.
PlainHandButton {
    id: root

    property bool togglesAppearance: false
    // The toggle's values; a button that sets its own replaces them.
    property string symbol: togglesAppearance ? (Theme.isDark ? "moon.stars" : "sun.max") : ""
    property color foreground: Theme.colors.textPrimary
    property string toolTip: togglesAppearance ? (Theme.isDark ? qsTr("Switch to Light") : qsTr("Switch to Dark")) : ""
    property string accessibleName: togglesAppearance
        ? (Theme.isDark ? qsTr("Switch to light appearance") : qsTr("Switch to dark appearance")) : ""

    implicitWidth: Theme.metrics.rowHeight
    implicitHeight: Theme.metrics.rowHeight
    // The button's text is its accessibility label (it draws no text): the
    // button hands it and its role to the accessibility tree once an
    // assistive tool asks, where an attached Accessible is made and
    // announced with the window for every start.
    text: root.accessibleName
    containmentMask: ShapeMask {
        shape: ShapeMask.Circle
        width: root.width
        height: root.height
    }

    // The button's own hover: the circle is its hit shape, so the tooltip
    // shows over the circle only.
    hoverEnabled: true
    HoverToolTip {
        objectName: "buttonToolTip"
        text: root.toolTip
        shown: root.hovered
    }

    onClicked: {
        if (root.togglesAppearance && Theme.engine)
            Theme.engine.toggleLightDark();
    }

    function chooseMode(mode: string) {
        if (Theme.engine)
            Theme.engine.mode = mode;
    }

    // The right button only: Ctrl-click selects elsewhere and opens nothing.
    // The menu is built on its first use.
    TapHandler {
        enabled: root.togglesAppearance
        acceptedButtons: Qt.RightButton
        onTapped: {
            if (!root.menu) {
                root.menu = Qt.createComponent("AppearanceMenu.qml").createObject(root, {
                    "mode": Qt.binding(() => Theme.engine ? Theme.engine.mode : "system"),
                    "choose": root.chooseMode
                });
            }
            root.menu.popup();
        }
    }

    // Untyped on purpose: naming the menu's type here would load it, and
    // the controls' menu types with it, together with the window.
    property var menu: null

    contentItem: VantleGlass {
        shape: VantleGlass.Circle
        interactive: true
        implicitWidth: root.implicitWidth
        implicitHeight: root.implicitHeight

        Symbol {
            objectName: "buttonSymbol"
            anchors.centerIn: parent
            name: root.symbol
            pointSize: Theme.metrics.iconSize * 1.15
            color: root.foreground
        }
    }
}

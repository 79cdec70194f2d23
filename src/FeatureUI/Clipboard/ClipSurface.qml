pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming
import Vantle.Clipboard

// The interactive layer of a clip row or card: hover, click (Ctrl-click
// toggles the selection when the list offers one), the context menu, the
// selection and hover rings and the accessible name and action.
Item {
    id: root
    objectName: "clipSurface"

    required property ClipActions actions
    property real radius: Theme.metrics.cornerRadiusMedium
    property bool isSelected: false
    property bool showsHover: false
    // A clip outside a list (which holds the keys for its rows) is a Tab stop
    // of its own: Return or Space is its click.
    property bool standalone: false
    // The current row of a list that holds the keys, while that list has the
    // focus: it shows the focus ring, and the list hands it Return and Space.
    property bool keyboardCurrent: false
    readonly property bool hovered: hover.hovered

    // Return or Space on the clip: its click.
    function press() {
        root.actions.click(false);
    }

    activeFocusOnTab: root.standalone && root.actions.hasPrimary
    Keys.onReturnPressed: root.press()
    Keys.onSpacePressed: root.press()

    Accessible.role: root.actions.hasPrimary ? Accessible.Button : Accessible.ListItem
    Accessible.name: root.actions.accessibleLabel
    Accessible.selected: root.isSelected
    Accessible.description: root.actions.helpText

    HoverHandler {
        id: hover
        cursorShape: root.actions.hasPrimary ? Qt.PointingHandCursor : Qt.ArrowCursor
        onHoveredChanged: Transaction.animate(Theme.motion.quick, () => root.hoverShown = hover.hovered)
    }
    property bool hoverShown: false

    FocusRing {
        shown: root.activeFocus || root.keyboardCurrent
        innerRadius: root.radius
    }

    TapHandler {
        id: tap
        acceptedButtons: Qt.LeftButton
        onTapped: root.actions.click((tap.point.modifiers & Qt.ControlModifier) !== 0)
    }
    // The context menu: at the pointer, or (from the keys) at the clip's top left.
    function openMenu(byKeys: bool) {
        const menu = menuComponent.createObject(root, { actions: root.actions }) as ClipMenu;
        root.menuOpen = true;
        menu.closed.connect(() => root.menuOpen = false);
        if (byKeys)
            menu.popup(root, 0, 0);
        else
            menu.popup();
    }
    // A clip that is a Tab stop of its own opens its menu by the menu key or Shift+F10.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier)) {
            root.openMenu(true);
            event.accepted = true;
        }
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: root.openMenu(false)
    }
    Component {
        id: menuComponent
        ClipMenu {
            onClosed: destroy()
        }
    }

    // Its context menu open, the card says nothing over the menu's first row.
    property bool menuOpen: false
    readonly property bool showsHelp: hover.hovered && !root.menuOpen && root.actions.helpText.length > 0
    ToolTip.visible: root.showsHelp
    ToolTip.delay: 900
    ToolTip.text: root.actions.helpText

    Rectangle {
        objectName: "clipRing"
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: root.isSelected ? 2 : 1.5
        border.color: root.isSelected ? Theme.colors.accent : Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, 0.5)
        visible: root.isSelected || root.hoverShown || root.showsHover
    }
}

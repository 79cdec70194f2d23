pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.Clipboard

// Delete and pin at a clip's trailing end. They show while the clip is
// hovered; a pinned clip keeps its filled pin. A hidden button keeps its
// place, is transparent and takes no clicks.
Row {
    id: root

    required property ClipActions actions
    property bool isVisible: false
    // A button under the pointer takes the hover from the clip beneath it;
    // the clip counts it as its own, or the button would hide under the pointer.
    readonly property bool hovered: deleteButton.hovered || pinButton.hovered

    spacing: Theme.metrics.space(1)

    ClipControl {
        id: deleteButton
        objectName: "clipDeleteButton"
        shown: root.isVisible
        symbol: "trash"
        help: "Delete"
        Accessible.name: "Delete clip"
        onClicked: root.actions.remove()
    }
    ClipControl {
        id: pinButton
        objectName: "clipPinButton"
        shown: root.isVisible || root.actions.isPinned
        symbol: root.actions.isPinned ? "pin.fill" : "pin"
        tint: root.actions.isPinned ? Theme.colors.accent : Theme.colors.textTertiary
        fill: root.actions.isPinned ? Theme.colors.accentSoft : "transparent"
        help: root.actions.isPinned ? "Unpin" : "Pin"
        Accessible.name: root.actions.isPinned ? "Unpin clip" : "Pin clip"
        onClicked: root.actions.togglePin()
    }
}

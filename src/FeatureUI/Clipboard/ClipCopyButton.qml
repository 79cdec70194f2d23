import QtQuick
import Vantle.Theming
import Vantle.Clipboard

// A row's copy button, placed when a click opens the clip instead.
ClipControl {
    id: root

    required property ClipActions actions
    property bool isVisible: false

    objectName: "clipCopyButton"
    shown: isVisible
    symbol: "doc.on.doc"
    help: "Copy"
    hoverTint: Theme.colors.accent
    hoverFill: Theme.colors.accentSoft
    Accessible.name: "Copy clip"
    onClicked: root.actions.copy()
}

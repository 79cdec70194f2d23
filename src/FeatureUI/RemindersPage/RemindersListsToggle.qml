import QtQuick
import Vantle.RemindersPage

// Expands or collapses the lists column; disabled while the page is narrow.
// Only the toggle on screen carries Ctrl+Shift+L.
RemindersHeaderButton {
    id: root

    required property RemindersFrameModel frame
    property bool ownsShortcut: false

    symbol: "sidebar.left"
    enabled: !root.frame.isPageNarrow
    help: root.frame.toggleHelp
    Accessible.name: root.frame.toggleAccessibleName
    onClicked: root.frame.toggleListsColumn()

    Shortcut {
        objectName: "listsShortcut"
        sequence: "Ctrl+Shift+L"
        enabled: root.ownsShortcut && !root.frame.isPageNarrow && root.visible && root.opacity > 0.5
        onActivated: root.frame.toggleListsColumn()
    }
}

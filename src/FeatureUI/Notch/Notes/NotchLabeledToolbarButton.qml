pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.NoteEditor

// A note toolbar button that shows its symbol and its title side by side.
NoteToolbarButton {
    id: root

    contentItem: ButtonLabel {
        text: root.text
        symbol: root.symbol
        font: root.labelFont
        color: root.labelColor
    }
}

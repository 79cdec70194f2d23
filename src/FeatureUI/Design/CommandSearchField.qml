pragma ComponentBehavior: Bound
import Vantle.Theming
import QtQuick
import Vantle.Design

// A button that looks like a search field: magnifying glass, prompt and the
// command palette's key caps on a glass capsule; a click anywhere in the
// capsule runs clicked(). It takes no text input.
PlainHandButton {
    id: root

    property string prompt

    implicitHeight: Theme.metrics.rowHeight + 6
    implicitWidth: glass.width + promptText.implicitWidth + keysWidth + 3 * partSpacing + Theme.metrics.space(2)
        + Theme.metrics.space(4) + Theme.metrics.space(2)
    // Its accessibility label is the prompt, handed over as the button's
    // text (it draws no text), and the hint waits for an assistive tool:
    // neither makes an Accessible object with the window.
    text: root.prompt
    AccessibleHint.text: qsTr("Opens the command palette")
    containmentMask: ShapeMask {
        shape: ShapeMask.Capsule
        width: root.width
        height: root.height
    }

    // Laid out by hand, each part centred on the line, left to right with
    // `partSpacing` between: the glass, the prompt (it takes what the others
    // leave), a gap of space(2) and the two key caps.
    readonly property real partSpacing: Theme.metrics.space(3)
    readonly property real keysWidth: command.width + Theme.metrics.space(1) + letter.width
    readonly property real keysX: promptText.x + promptText.width + 2 * partSpacing + Theme.metrics.space(2)
    readonly property real keysY: Math.round((height - Math.max(command.height, letter.height)) / 2)

    contentItem: VantleGlass { // qmllint disable deferred-property-id
        id: capsule
        shape: VantleGlass.Capsule
        interactive: true

        Symbol {
            id: glass
            x: Theme.metrics.space(4)
            y: Math.round((capsule.height - height) / 2)
            name: "magnifyingglass"
            pointSize: promptText.font.pixelSize > 0 ? promptText.font.pixelSize : promptText.font.pointSize * 4 / 3
            color: Theme.colors.textSecondary
        }
        Text {
            id: promptText
            objectName: "searchPrompt"
            x: glass.x + glass.width + root.partSpacing
            y: Math.round((capsule.height - height) / 2)
            width: Math.max(0, capsule.width - Theme.metrics.space(4) - Theme.metrics.space(2) - glass.width
                - Theme.metrics.space(2) - root.keysWidth - 3 * root.partSpacing)
            text: root.prompt
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font: Theme.typography.body
            color: Theme.colors.textTertiary
        }
        KeyCap {
            id: command
            x: root.keysX
            y: root.keysY
            key: "\u2318"
        }
        KeyCap {
            id: letter
            x: root.keysX + command.width + Theme.metrics.space(1)
            y: root.keysY
            key: "K"
        }
    }
}

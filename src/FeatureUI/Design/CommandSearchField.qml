pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// A button that looks like a search field: magnifying glass, prompt and the
// command palette's key caps on a glass capsule; a click anywhere in the
// capsule runs clicked(). It takes no text input.
PlainHandButton {
    id: root

    property string prompt

    implicitHeight: Theme.metrics.rowHeight + 6
    implicitWidth: glass.width + promptText.implicitWidth + gap.width + keys.width + 3 * row.spacing
        + Theme.metrics.space(4) + Theme.metrics.space(2)
    Accessible.role: Accessible.Button
    Accessible.name: root.prompt
    Accessible.description: qsTr("Opens the command palette")
    containmentMask: ShapeMask {
        shape: ShapeMask.Capsule
        width: root.width
        height: root.height
    }

    contentItem: VantleGlass { // qmllint disable deferred-property-id
        shape: VantleGlass.Capsule
        interactive: true

        // Laid out by hand, each part centred on the line: the prompt takes
        // what the glass, the gap and the key caps leave.
        Item {
            anchors.fill: parent
            Row {
                id: row
                x: Theme.metrics.space(4)
                width: Math.max(0, parent.width - x - Theme.metrics.space(2))
                height: parent.height
                spacing: Theme.metrics.space(3)

                Symbol {
                    id: glass
                    y: Math.round((row.height - height) / 2)
                    name: "magnifyingglass"
                    pointSize: promptText.font.pixelSize > 0 ? promptText.font.pixelSize : promptText.font.pointSize * 4 / 3
                    color: Theme.colors.textSecondary
                }
                Text {
                    id: promptText
                    objectName: "searchPrompt"
                    y: Math.round((row.height - height) / 2)
                    width: Math.max(0, row.width - glass.width - gap.width - keys.width - 3 * row.spacing)
                    text: root.prompt
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font: Theme.typography.body
                    color: Theme.colors.textTertiary
                }
                Item {
                    id: gap
                    width: Theme.metrics.space(2)
                    height: 1
                }
                Row {
                    id: keys
                    y: Math.round((row.height - height) / 2)
                    spacing: Theme.metrics.space(1)
                    Accessible.ignored: true
                    KeyCap { key: "\u2318" }
                    KeyCap { key: "K" }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import QtQuick.Layouts
import Vantle.Theming

// A button that looks like a search field: magnifying glass, prompt and the
// command palette's key caps on a glass capsule; a click anywhere in the
// capsule runs clicked(). It takes no text input.
PlainHandButton {
    id: root

    property string prompt

    implicitHeight: Theme.metrics.rowHeight + 6
    implicitWidth: row.implicitWidth + Theme.metrics.space(4) + Theme.metrics.space(2)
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

        Item {
            anchors.fill: parent
            RowLayout {
                id: row
                anchors.fill: parent
                anchors.leftMargin: Theme.metrics.space(4)
                anchors.rightMargin: Theme.metrics.space(2)
                spacing: Theme.metrics.space(3)

                Symbol {
                    name: "magnifyingglass"
                    pointSize: promptText.font.pixelSize > 0 ? promptText.font.pixelSize : promptText.font.pointSize * 4 / 3
                    color: Theme.colors.textSecondary
                }
                Text {
                    id: promptText
                    objectName: "searchPrompt"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    text: root.prompt
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font: Theme.typography.body
                    color: Theme.colors.textTertiary
                }
                Item {
                    Layout.minimumWidth: Theme.metrics.space(2)
                    Layout.preferredWidth: Theme.metrics.space(2)
                }
                Row {
                    spacing: Theme.metrics.space(1)
                    Accessible.ignored: true
                    KeyCap { key: "\u2318" }
                    KeyCap { key: "K" }
                }
            }
        }
    }
}

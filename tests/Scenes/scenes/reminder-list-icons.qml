import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders

// List icons: symbols in their lists' hues and emoji at 15 and 20 points,
// as buttons, and as picker cells (the second one selected).
CanvasBackground {
    id: root

    implicitWidth: 440
    implicitHeight: 200

    readonly property var icons: [{ "kind": "symbol", "text": "list.bullet", "hue": "blue" }, { "kind": "symbol", "text": "cart.fill", "hue": "green" },
        { "kind": "symbol", "text": "briefcase.fill", "hue": "orange" }, { "kind": "emoji", "text": "🐶", "hue": "red" },
        { "kind": "emoji", "text": "🏳️‍🌈", "hue": "gray" }, { "kind": "symbol", "text": "heart.fill", "hue": "pink" }]

    Column {
        anchors.centerIn: parent
        spacing: Theme.metrics.space(4)

        Repeater {
            model: [15, 20]
            delegate: Row {
                id: sized
                required property int modelData
                spacing: Theme.metrics.space(4)
                Repeater {
                    model: root.icons
                    delegate: ListIconView {
                        required property var modelData
                        kind: modelData.kind
                        text: modelData.text
                        hue: modelData.hue
                        size: sized.modelData
                    }
                }
            }
        }
        Row {
            spacing: Theme.metrics.space(2)
            Repeater {
                model: root.icons
                delegate: ListIconButton {
                    required property var modelData
                    kind: modelData.kind
                    iconText: modelData.text
                    hue: modelData.hue
                    side: 28
                }
            }
        }
        Row {
            spacing: Theme.metrics.space(1)
            Repeater {
                model: root.icons
                delegate: IconCell {
                    required property var modelData
                    required property int index
                    kind: modelData.kind
                    iconText: modelData.text
                    hue: modelData.hue
                    isSelected: index === 1
                }
            }
        }
    }
}

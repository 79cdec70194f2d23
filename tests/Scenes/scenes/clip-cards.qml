pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.Clipboard

// The gallery: one card per clip, the first shown hovered, the third selected.
CanvasBackground {
    id: root

    implicitWidth: 820
    implicitHeight: 520

    Grid {
        x: 24
        y: 28
        columns: 3
        spacing: Theme.metrics.space(4)
        Repeater {
            model: Clipboard.history ? Clipboard.history.items : null
            delegate: ClipCardView {
                id: card
                required property var model
                required property int index
                width: 240
                clip: card.model
                showsHover: card.index === 0
                isSelected: card.index === 2
                actions: ClipActions {
                    history: Clipboard.history
                    clipID: card.model.id
                    clickAction: ClipActions.Open
                }
            }
        }
    }
}

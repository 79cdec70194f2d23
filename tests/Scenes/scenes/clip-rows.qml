pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.Clipboard

// Clip rows of every kind: links with and without a preview, an image, five
// files, text, a pinned clip; the second row is selected.
CanvasBackground {
    id: root

    implicitWidth: 560
    implicitHeight: 640

    Column {
        x: 24
        y: 24
        width: root.width - 48
        spacing: Theme.metrics.space(2)
        Repeater {
            model: Clipboard.history ? Clipboard.history.items : null
            delegate: ClipRowView {
                id: row
                required property var model
                required property int index
                width: parent ? parent.width : 0
                clip: row.model
                hasShadow: row.index % 2 === 0
                isSelected: row.index === 1
                actions: ClipActions {
                    history: Clipboard.history
                    clipID: row.model.id
                    clickAction: ClipActions.Open
                    isPicked: row.index === 1
                }
            }
        }
    }
}

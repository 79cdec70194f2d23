import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Home
import Vantle.Scenes.Home

// Event rows, narrow: the initials drop and the place truncates.
CanvasBackground {
    id: root

    implicitWidth: 300
    implicitHeight: column.implicitHeight + 48

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: Theme.metrics.space(2)

        Repeater {
            model: HomeScene.eventRows
            delegate: HomeEventRow {
                required property var modelData
                width: column.width
                row: modelData
                now: HomeScene.now
            }
        }
    }
}

import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Home
import Vantle.Scenes.Home

// Event rows: all day, from the evening before, ended (dimmed) with a join link and attendees, a long title with a place, summary and initials, a FaceTime call.
CanvasBackground {
    id: root

    implicitWidth: 560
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

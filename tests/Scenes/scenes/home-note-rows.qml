import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Home
import Vantle.Scenes.Home

// Note rows: pinned, untitled, locked.
CanvasBackground {
    id: root

    implicitWidth: 460
    implicitHeight: column.implicitHeight + 48

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: Theme.metrics.space(2)

        Repeater {
            model: HomeScene.noteRows
            delegate: HomeNoteRow {
                required property var modelData
                width: column.width
                row: modelData
            }
        }
    }
}

import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Focus
import Vantle.Scenes.FocusTasks

// Today's tasks: a long high-priority title, a timed task in focus (high
// priority too), another timed one and a done one; beside it the empty,
// access and loading cards, and the zone with the task in focus.
Rectangle {
    id: root

    color: Theme.colors.background
    implicitWidth: 1240
    implicitHeight: 600

    readonly property FocusTaskBoard tasks: FocusTasksScenes.board("tasks")

    CanvasBackground {
        anchors.fill: parent
    }
    Row {
        x: 24
        y: 24
        spacing: 24

        FocusTasksCard {
            width: 340
            height: 360
            board: root.tasks
        }
        FocusTasksCard {
            width: 260
            height: 260
            board: FocusTasksScenes.board("empty")
        }
        FocusTasksCard {
            width: 260
            height: 300
            board: FocusTasksScenes.board("access")
        }
        FocusTasksCard {
            width: 260
            height: 160
            board: FocusTasksScenes.board("loading")
        }
    }
    Row {
        x: 24
        y: 408
        spacing: 24

        FocusOnZone {
            width: 440
            board: root.tasks
            maxVisibleRows: 3
        }
        FocusOnZone {
            width: 440
            board: FocusTasksScenes.board("empty")
        }
    }
}

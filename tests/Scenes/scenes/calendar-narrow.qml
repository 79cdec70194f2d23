import QtQuick
import Vantle.Design
import Vantle.Calendar
import Vantle.Scenes.Calendar

// A narrow window: the header in two rows, the title shrunk before it truncates.
CanvasBackground {
    implicitWidth: 520
    implicitHeight: 560

    CalendarRootView {
        anchors.fill: parent
        page: CalendarScene.page
    }
}

import QtQuick
import Vantle.Design
import Vantle.Calendar
import Vantle.Scenes.Calendar

// The agenda with nothing in its fourteen days.
CanvasBackground {
    implicitWidth: 980
    implicitHeight: 680

    CalendarRootView {
        anchors.fill: parent
        page: CalendarScene.page
    }
}

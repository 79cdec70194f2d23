import QtQuick
import Vantle.Design
import Vantle.Calendar
import Vantle.Scenes.Calendar

// Searching: the hits of "planning" in date order: a timed one, an
// all-day one (its date alone) and one without a date.
CanvasBackground {
    implicitWidth: 980
    implicitHeight: 680

    CalendarRootView {
        anchors.fill: parent
        page: CalendarScene.page
    }
}

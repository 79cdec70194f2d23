import QtQuick
import Vantle.Design
import Vantle.Calendar
import Vantle.Scenes.Calendar

// The calendar page in agenda mode: pinned day headers, an all-day event
// first, a selected row, a long title and a calendar without a readable colour.
CanvasBackground {
    implicitWidth: 980
    implicitHeight: 680

    CalendarRootView {
        anchors.fill: parent
        page: CalendarScene.page
        quote: "The secret of getting ahead is getting started."
    }
}

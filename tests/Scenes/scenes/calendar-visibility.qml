import QtQuick
import Vantle.Design
import Vantle.Calendar
import Vantle.Scenes.Calendar

// The visibility popover: two accounts, one calendar hidden, one colour with
// an alpha part and one that is no colour at all.
CanvasBackground {
    implicitWidth: 980
    implicitHeight: 680

    CalendarRootView {
        anchors.fill: parent
        page: CalendarScene.page
    }

    Component.onCompleted: CalendarScene.page.showVisibility = true
}

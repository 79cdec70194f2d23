import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Scenes.NotchTabs
// Today's agenda: all-day, a past (dimmed) event, one in progress with attendees and a video call, countdowns.
Rectangle {
    color: Theme.colors.background
    implicitWidth: 600
    implicitHeight: 440

    NotchCalendarTabView {
        anchors.fill: parent
        anchors.margins: 16
        model: NotchTabScenes.panel
        agenda: NotchTabScenes.agenda
        tabModel: NotchTabScenes.calendarTab
    }
}

import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Scenes.NotchTabs
// Today's reminders: one overdue at 08:00, date-only ones first; a past day carries a dot.
Rectangle {
    color: Theme.colors.background
    implicitWidth: 600
    implicitHeight: 440

    NotchRemindersTabView {
        anchors.fill: parent
        anchors.margins: 16
        model: NotchTabScenes.panel
        tabModel: NotchTabScenes.remindersTab
    }
}

import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Scenes.NotchTabs
// Before the first load.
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

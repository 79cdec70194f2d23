import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Scenes.NotchTabs
// A past day selected in the strip: its overdue reminder under a header that
// names the day once.
Rectangle {
    color: Theme.colors.background
    implicitWidth: 600
    implicitHeight: 440

    NotchRemindersTabView {
        anchors.fill: parent
        anchors.margins: 16
        model: {
            const panel = NotchTabScenes.panel;
            panel.selectDay(new Date(2026, 11, 11, 12, 0));
            return panel;
        }
        tabModel: NotchTabScenes.remindersTab
    }
}

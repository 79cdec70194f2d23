import QtQuick
import Vantle.Design
import Vantle.ReminderBulkBar
import Vantle.Scenes.ReminderBulkBar
import Vantle.Theming

// The bulk bar too narrow for titles: the controls show their symbols.
CanvasBackground {
    implicitWidth: 520
    implicitHeight: 120

    Rectangle {
        y: 40
        width: parent.width
        height: Theme.metrics.borderWidth
        color: Theme.colors.separator
    }
    ReminderBulkBar {
        y: 41
        width: parent.width
        menus: ReminderBulkBarScene.menus
    }
}

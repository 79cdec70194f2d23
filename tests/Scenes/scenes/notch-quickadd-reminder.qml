import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Scenes

// The reminders tab's quick-add field with a partial list token typed: the
// green preview chip and two list chips, "↩" on the first.
Rectangle {
    id: root

    implicitWidth: 600
    implicitHeight: 140
    color: Theme.colors.notchFill

    NotchQuickAddField {
        x: 24
        y: 24
        width: 552
        model: {
            const panel = NotchShellScene.panel("reminders");
            panel.quickAddText = "Pay rent #Ho";
            return panel;
        }
    }
}

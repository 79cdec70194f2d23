import QtQuick
import Vantle.Theming
import Vantle.Notch
import Vantle.Scenes

// The calendar tab's quick-add field with an event line typed: the blue
// plus, the text, the preview chip with its day and time, and "↩".
Rectangle {
    id: root

    implicitWidth: 600
    implicitHeight: 120
    color: Theme.colors.notchFill

    NotchQuickAddField {
        x: 24
        y: 24
        width: 552
        model: {
            const panel = NotchShellScene.panel("calendar");
            panel.quickAddText = "Lunch with Sam tomorrow 1pm";
            return panel;
        }
    }
}

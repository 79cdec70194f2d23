import QtQuick
import Vantle.Design
import Vantle.ReminderInspector
import Vantle.Scenes.ReminderInspector

// The full reminder after another app saved its own title while the typed one was on its way: the typed title stays, the notice names theirs.
CanvasBackground {
    id: root

    implicitWidth: 440
    implicitHeight: 980

    ReminderInspectorView {
        id: view
        x: 40
        y: 40
        width: 360
        inspector: ReminderInspectorScene.inspector
        Component.onCompleted: {  }
    }
}

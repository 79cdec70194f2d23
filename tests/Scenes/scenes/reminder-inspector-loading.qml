import QtQuick
import Vantle.Design
import Vantle.ReminderInspector
import Vantle.Scenes.ReminderInspector

// Before a reminder is found: the progress indicator.
CanvasBackground {
    id: root

    implicitWidth: 440
    implicitHeight: 300

    ReminderInspectorView {
        id: view
        x: 40
        y: 40
        width: 360
        inspector: ReminderInspectorScene.inspector
        Component.onCompleted: {  }
    }
}

import QtQuick
import Vantle.Design
import Vantle.ReminderInspector
import Vantle.Scenes.ReminderInspector

// A bare reminder: every placeholder, and a title that takes three lines.
CanvasBackground {
    id: root

    implicitWidth: 440
    implicitHeight: 760

    ReminderInspectorView {
        id: view
        x: 40
        y: 40
        width: 360
        inspector: ReminderInspectorScene.inspector
        Component.onCompleted: {  }
    }
}

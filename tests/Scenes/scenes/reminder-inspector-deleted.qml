import QtQuick
import Vantle.Design
import Vantle.ReminderInspector
import Vantle.Scenes.ReminderInspector

// The full reminder deleted by another app while the typed title was on its way: Save as New.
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

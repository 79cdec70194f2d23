import QtQuick
import Vantle.Design
import Vantle.ReminderInspector
import Vantle.Scenes.ReminderInspector

// A flagged reminder with a timed due and start, two alerts, a weekly repeat, an estimate, a link, tags and two subtasks, one done.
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

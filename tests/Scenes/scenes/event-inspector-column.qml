import QtQuick
import Vantle.Design
import Vantle.EventInspector
import Vantle.Scenes.EventInspector

// The event inspector (column) over the mock calendar.
CanvasBackground {
    implicitWidth: 360
    implicitHeight: 860

    EventInspectorView {
        id: inspectorView
        x: 20
        y: 20
        width: 320
        height: 820
        presentation: "column"
        inspector: EventInspectorScene.inspector
        itemKey: EventInspectorScene.itemKey
    }
}

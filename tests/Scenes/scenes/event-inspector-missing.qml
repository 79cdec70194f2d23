import QtQuick
import Vantle.Design
import Vantle.EventInspector
import Vantle.Scenes.EventInspector

// The event inspector on an event the mock calendar does not have: not found.
CanvasBackground {
    implicitWidth: 468
    implicitHeight: 680

    EventInspectorView {
        id: inspectorView
        x: 24
        y: 20
        width: 420
        height: implicitHeight
        presentation: "sheet"
        inspector: EventInspectorScene.inspector
        itemKey: EventInspectorScene.itemKey
    }
}

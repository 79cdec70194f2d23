import QtQuick
import Vantle.Design
import Vantle.Permissions

// The diagram at 330 points, where the lanes are at their shortest and the
// header's chip has the least room.
Item {
    id: root
    implicitWidth: 378
    implicitHeight: 326

    CanvasBackground {
        anchors.fill: parent
    }
    LocalDataFlowDiagram {
        x: 24
        y: 24
        width: 330
    }
}

import QtQuick
import Vantle.Design
import Vantle.Permissions

// The diagram alone under Reduce Motion: reads 30 % along, "plus" writes
// 35 % back, nothing glows.
Item {
    id: root
    implicitWidth: 673
    implicitHeight: 326

    CanvasBackground {
        anchors.fill: parent
    }
    LocalDataFlowDiagram {
        x: 24
        y: 24
        width: 625
    }
}

import QtQuick
import Vantle.Design
import Vantle.Settings

// "How Vantle Works": the diagram at a fixed instant, the legend and the
// privacy note, as the permissions page shows it.
Item {
    id: root
    implicitWidth: 760
    implicitHeight: 820

    CanvasBackground {
        anchors.fill: parent
    }
    Item {
        x: 24
        y: 24
        width: root.width - 48
        LocalDataFlowCard {
            width: parent.width
        }
    }
}

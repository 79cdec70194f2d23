import QtQuick
import Vantle.Design

// A list's icon that reacts to a carry: it grows while the list is the drop
// target and bounces once at each landing (each rise of `arrivals`). With
// `moves` false it does neither. The icon is this item's child.
Item {
    id: root

    // The list is the flight's target now.
    property bool isTarget: false
    // The list's landing counter; a rise plays the bounce.
    property int arrivals: 0
    // Motion may play (false under reduced motion).
    property bool moves: true

    default property alias icon: bounce.data

    implicitWidth: bounce.childrenRect.width
    implicitHeight: bounce.childrenRect.height

    property int lastArrivals: arrivals
    onArrivalsChanged: {
        if (root.moves && root.arrivals > root.lastArrivals)
            landing.restart();
        root.lastArrivals = root.arrivals;
    }

    Item {
        id: grow
        objectName: "dropIconGrow"
        anchors.fill: parent
        scale: root.isTarget && root.moves ? 1.22 : 1

        Item {
            id: bounce
            objectName: "dropIconBounce"
            anchors.fill: parent
        }
    }

    SequentialAnimation {
        id: landing
        NumberAnimation { target: bounce; property: "scale"; to: 1.38; duration: 90; easing.type: Easing.InOutCubic }
        NumberAnimation { target: bounce; property: "scale"; to: 0.9; duration: 140; easing: Motion.easing(Motion.spring(0.5, 0.85)) }
        NumberAnimation { target: bounce; property: "scale"; to: 1; duration: 400; easing: Motion.easing(Motion.spring(0.5, 0.7)) }
    }
}

import QtQuick
import Vantle.Design

// A small view drawn off the window's edge through the focus switch's look
// (a layer through the blur, faded and scaled), so the driver builds that
// look's pipelines while nothing else is drawn: a software driver took
// most of a second over them, which held the first frame of a run's first
// switch into or out of focus mode. Such a driver builds each of Qt Quick's
// programs again for drawing into a layer, so the view holds what staged
// views draw: a flat and a rounded, bordered rectangle, text, a shadow's
// texture, and a look inside the look. Says `drawn` once a frame with it
// has reached the screen (the second swap after it is made: the first may
// be of a frame made before it).
Item {
    id: root

    signal drawn

    property int swaps: 0

    x: -40
    y: -40
    width: 24
    height: 24
    layer.enabled: true
    layer.effect: BlurEffect {
        radius: 4
        transparentBorder: true
        opacity: 0.5
        scale: 0.98
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }
    ShadowRect {
        anchors.fill: parent
        radius: 4
        blur: 4
        color: Qt.rgba(0, 0, 0, 0.3)
    }
    Rectangle {
        anchors.fill: parent
        radius: 6
        color: "gray"
        border.color: "black"
        border.width: 1
    }
    Text {
        text: "Ag"
    }
    // A staged view inside a staged view draws its look into the outer one's layer.
    Item {
        width: 8
        height: 8
        layer.enabled: true
        layer.effect: BlurEffect {
            radius: 2
            transparentBorder: true
            opacity: 0.5
            scale: 0.98
        }
        Rectangle {
            anchors.fill: parent
            radius: 2
            color: "gray"
        }
    }

    Connections {
        target: root.Window.window
        function onFrameSwapped() {
            if (++root.swaps === 2)
                root.drawn();
        }
    }
}

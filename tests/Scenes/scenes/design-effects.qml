import QtQuick
import Vantle.Theming
import Vantle.Design

// The design system's effects over busy content: a blur at the command
// palette's radius, one at a staged item's entry radius spreading past its
// edges, a drop shadow under white text, and content masked to a rounded
// shape with a fading edge.
CanvasBackground {
    id: root

    implicitWidth: 720
    implicitHeight: 400

    component Busy: Rectangle {
        width: 150
        height: 110
        radius: 12
        color: Theme.palette.fill("blue")
        Rectangle { x: 16; y: 16; width: 60; height: 60; radius: 30; color: Theme.palette.fill("orange") }
        Rectangle { x: 70; y: 50; width: 70; height: 20; color: "white" }
        Text { x: 12; y: 80; text: "Blur 123"; color: "white"; font.pixelSize: 20 }
    }

    Busy { x: 24; y: 24 }
    Busy {
        x: 198; y: 24
        layer.enabled: true
        layer.effect: BlurEffect { radius: 10 }
    }
    Busy {
        x: 372; y: 24
        layer.enabled: true
        layer.effect: BlurEffect { radius: 20; transparentBorder: true }
    }
    Busy {
        x: 546; y: 24
        layer.enabled: true
        layer.effect: BlurEffect { radius: 4; transparentBorder: true }
    }

    Rectangle {
        x: 24; y: 190; width: 320; height: 90; radius: 12
        color: Theme.palette.fill("teal")
        TextShadow { source: shadowed; text: shadowed.text; color: Qt.rgba(0, 0, 0, 0.5); radius: 6; verticalOffset: 2 }
        Text {
            id: shadowed
            x: 16; y: 16
            text: "Shadowed\ntagline"
            color: "white"
            font.pixelSize: 26
        }
    }

    Item {
        id: masked
        x: 372; y: 190; width: 320; height: 180
        layer.enabled: true
        layer.effect: MaskEffect {
            maskSource: Rectangle {
                width: masked.width
                height: masked.height
                radius: 24
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 0.4; color: "white" }
                    GradientStop { position: 1; color: "white" }
                }
            }
        }
        Busy { x: -20; y: -20; width: 360; height: 220 }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit
import Vantle.OnboardingSetup

// The finish page's badge: a rainbow ring (sharp, with a soft glow) that
// turns once every 9 s, six stars circling and pulsing around it, and the
// brand tile breathing at the centre. Each ring is blurred once into its
// layer, which the spin only turns (a turn above a layer leaves its texture
// as it is); nothing is blurred per frame. Under reduce motion
// all of it stands still. Decorative.
Item {
    id: root

    readonly property var hues: ["purple", "indigo", "blue", "teal", "green", "yellow", "orange", "red", "pink", "purple"]
    readonly property bool still: Theme.motion.reduceMotion || AmbientMotion.rests
    readonly property double t: root.still ? 0 : ticks.time

    implicitWidth: 170
    implicitHeight: 170
    Accessible.ignored: true

    TimelineDriver {
        id: ticks
        kind: TimelineDriver.Burst
        period: 1
        activeFraction: 1
        frameRate: 60
        running: !root.still && root.visible
    }

    Spinning {
        objectName: "badgeRings"
        anchors.centerIn: parent
        period: 9
        Item {
            id: rings
            implicitWidth: root.width
            implicitHeight: root.height
            Ring {
                lineWidth: 6
                strength: 1
                blur: 0.5
            }
            Ring {
                lineWidth: 16
                strength: 0.5
                blur: 14
            }
        }
    }

    Repeater {
        model: 6
        delegate: Symbol {
            id: star
            required property int index
            readonly property var at: SetupLook.star(star.index, root.t)
            objectName: "badgeStar" + star.index
            x: root.width / 2 - width / 2 + star.at.x
            y: root.height / 2 - height / 2 + star.at.y
            scale: star.at.scale
            opacity: star.at.opacity
            name: "sparkle"
            pointSize: 16
            color: Theme.palette.color(root.hues[star.index])
        }
    }

    Breathing {
        anchors.centerIn: parent
        amplitude: 0.015
        period: 3.490658503988659
        BrandTile {
            side: 112
        }
    }

    // One ring: an annulus inside the square, filled with the hues around
    // it clockwise from three o'clock.
    component Ring: Item {
        id: ring
        property real lineWidth
        property real strength
        property real blur
        anchors.fill: parent
        layer.enabled: true
        layer.effect: BlurEffect {
            radius: ring.blur
            transparentBorder: true
        }
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeWidth: 0
                strokeColor: "transparent"
                fillRule: ShapePath.OddEvenFill
                // Qt's conical gradient runs counter-clockwise: the stops
                // are mirrored so the hues follow one another clockwise.
                fillGradient: ConicalGradient {
                    centerX: ring.width / 2
                    centerY: ring.height / 2
                    angle: 0
                    GradientStop { position: 1 - 0 / 9; color: ring.hue(0) }
                    GradientStop { position: 1 - 1 / 9; color: ring.hue(1) }
                    GradientStop { position: 1 - 2 / 9; color: ring.hue(2) }
                    GradientStop { position: 1 - 3 / 9; color: ring.hue(3) }
                    GradientStop { position: 1 - 4 / 9; color: ring.hue(4) }
                    GradientStop { position: 1 - 5 / 9; color: ring.hue(5) }
                    GradientStop { position: 1 - 6 / 9; color: ring.hue(6) }
                    GradientStop { position: 1 - 7 / 9; color: ring.hue(7) }
                    GradientStop { position: 1 - 8 / 9; color: ring.hue(8) }
                    GradientStop { position: 0; color: ring.hue(9) }
                }
                PathAngleArc {
                    centerX: ring.width / 2
                    centerY: ring.height / 2
                    radiusX: ring.width / 2
                    radiusY: ring.height / 2
                    startAngle: 0
                    sweepAngle: 360
                }
                PathMove { x: ring.width / 2 + ring.width / 2 - ring.lineWidth; y: ring.height / 2 }
                PathAngleArc {
                    centerX: ring.width / 2
                    centerY: ring.height / 2
                    radiusX: ring.width / 2 - ring.lineWidth
                    radiusY: ring.height / 2 - ring.lineWidth
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }
        function hue(i: int): color {
            return Qt.alpha(Theme.palette.color(root.hues[i]), ring.strength);
        }
    }
}

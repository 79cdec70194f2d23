pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit

// The onboarding's backdrop: the canvas gradient, the drifting mesh, the
// motes leaning toward the pointer, a glow in the step's hue and a light
// under the pointer; a solid theme shows only its background colour. Takes
// no input and is hidden from assistive technologies.
Item {
    id: root

    // The step's palette hue; empty: the accent.
    property string hue
    property OnboardingPointer pointer: null

    readonly property bool solid: Theme.materials.isSolid
    readonly property bool dark: Theme.isDark
    readonly property bool reduceMotion: Theme.motion.reduceMotion
    // The drifting layers stand as under reduce motion while the window is
    // out of sight or its frames are painted by the processor.
    readonly property bool ambientRests: root.reduceMotion || AmbientMotion.rests
    readonly property bool pointerPresent: root.pointer !== null && root.pointer.present
    // Kept while the light fades out after the pointer left.
    property point lastPointer: Qt.point(0, 0)

    function hueColor(hue: string): color {
        return hue === "" ? Theme.colors.accent : Theme.palette.color(hue);
    }
    function faded(c: color, k: real): color {
        return Qt.rgba(c.r, c.g, c.b, c.a * k);
    }

    Accessible.ignored: true
    enabled: false

    Connections {
        target: root.pointer
        function onLocationChanged() {
            if (root.pointer.present)
                root.lastPointer = root.pointer.location;
        }
    }

    Rectangle {
        objectName: "solidBackground"
        anchors.fill: parent
        visible: root.solid
        color: Theme.colors.background
    }

    Item {
        id: layers
        objectName: "backdropLayers"
        anchors.fill: parent
        visible: !root.solid

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.colors.canvasTop }
                GradientStop { position: 1; color: Theme.colors.canvasBottom }
            }
        }

        DriftingMesh {
            objectName: "driftingMesh"
            anchors.fill: parent
            accent: Theme.colors.accent
            pink: Theme.palette.pink
            teal: Theme.palette.teal
            dark: root.dark
            reduceMotion: root.ambientRests
        }

        OnboardingMotes {
            objectName: "motes"
            anchors.fill: parent
            color: root.dark ? "white" : Theme.colors.accent
            peakOpacity: root.dark ? 0.38 : 0.30
            reduceMotion: root.ambientRests
            // The backdrop's own size: the surface shrinks in a small window.
            parallax: root.pointerPresent
                ? Qt.point(2 * (root.pointer.location.x / Math.max(1, root.width) - 0.5), 2 * (root.pointer.location.y / Math.max(1, root.height) - 0.5))
                : Qt.point(0, 0)
        }

        // The hue glow: two layers cross-fading whenever the hue changes.
        Item {
            id: glows
            anchors.fill: parent
            property int front: 0
            property string hueA: root.hue
            property string hueB: root.hue

            Connections {
                target: root
                function onHueChanged() {
                    if (glows.front === 0)
                        glows.hueB = root.hue;
                    else
                        glows.hueA = root.hue;
                    glows.front = 1 - glows.front;
                }
            }

            Repeater {
                model: 2
                RadialGlow {
                    required property int index
                    objectName: "hueGlow" + index
                    anchors.fill: parent
                    color: root.faded(root.hueColor(index === 0 ? glows.hueA : glows.hueB), root.dark ? 0.34 : 0.22)
                    center: Qt.point(0.72 * width, 0.62 * height)
                    radius: 520
                    opacity: glows.front === index ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity {
                        NumberAnimation { duration: 1100; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
                    }
                }
            }
        }

        RadialGlow {
            objectName: "pointerLight"
            anchors.fill: parent
            color: root.faded(Theme.colors.accent, root.dark ? 0.16 : 0.10)
            center: root.lastPointer
            radius: 260
            opacity: root.pointerPresent && !root.reduceMotion ? 1 : 0
            visible: opacity > 0
            Behavior on opacity {
                NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
            }
        }
    }
}

import QtQuick
import QtQuick.Shapes
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingSetup

// One accent palette as a glossy orb in its swatch colour above the name.
// Hover grows the orb and its ring; the selected orb's ring takes the
// colour and a white check sits on it.
PlainHandButton {
    id: root

    property string accent: "indigo"
    property string name
    property bool isSelected: false
    readonly property color swatch: Theme.engine !== null ? Theme.engine.accentSwatch(root.accent) : Theme.colors.accent
    readonly property bool isHovered: root.hovered
    readonly property var look: SetupLook.orb(root.isSelected, root.isHovered)
    readonly property var hoverSpring: Motion.spring(0.28, 0.6)
    readonly property var selectSpring: Motion.spring(0.35, 0.6)

    objectName: "accentOrb_" + root.accent
    hoverEnabled: true
    Accessible.name: qsTr("%1 accent").arg(root.name)
    Accessible.checkable: true
    Accessible.checked: root.isSelected

    contentItem: Column {
        spacing: Theme.metrics.space(2)

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50
            height: 50
            scale: root.look.scale
            Behavior on scale { NumberAnimation { duration: Motion.duration(root.hoverSpring); easing: Motion.easing(root.hoverSpring) } }

            ShadowRect {
                x: 4
                y: 4 + 3
                width: 42
                height: 42
                shape: ShadowRect.Circle
                blur: root.look.shadowRadius
                color: Qt.alpha(root.swatch, root.look.shadowOpacity)
                Behavior on blur { NumberAnimation { duration: Motion.duration(root.hoverSpring) } }
            }
            Item {
                objectName: "orb"
                x: 4
                y: 4
                width: 42
                height: 42
                // The swatch brightening toward a light spot up and left of
                // the centre, under a gloss that fades by the middle.
                Shape {
                    anchors.fill: parent
                    ShapePath {
                        strokeWidth: 0
                        strokeColor: "transparent"
                        fillGradient: RadialGradient {
                            centerX: 42 * 0.35
                            centerY: 42 * 0.3
                            centerRadius: 26
                            focalX: 42 * 0.35
                            focalY: 42 * 0.3
                            focalRadius: 1
                            GradientStop { position: 0; color: Qt.alpha(root.swatch, 0.75) }
                            GradientStop { position: 1; color: root.swatch }
                        }
                        PathAngleArc { centerX: 21; centerY: 21; radiusX: 21; radiusY: 21; startAngle: 0; sweepAngle: 360 }
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 3
                    radius: width / 2
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.45) }
                        GradientStop { position: 0.5; color: "transparent" }
                    }
                }
            }
            Rectangle {
                objectName: "orbRing"
                anchors.fill: parent
                radius: 25
                color: "transparent"
                border.width: 2.5
                border.color: root.look.ringShown ? root.swatch : "transparent"
                Behavior on border.color { ColorAnimation { duration: Motion.duration(root.selectSpring) } }
            }
            Symbol {
                objectName: "orbCheck"
                anchors.centerIn: parent
                name: "checkmark"
                pointSize: 14
                color: "white"
                scale: root.look.showsCheck ? 1 : 0.00001
                opacity: root.look.showsCheck ? 1 : 0
                Behavior on scale { NumberAnimation { duration: Motion.duration(root.selectSpring); easing: Motion.easing(root.selectSpring) } }
                Behavior on opacity { NumberAnimation { duration: Motion.duration(root.selectSpring) } }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.name
            textFormat: Text.PlainText
            font: Fonts.weighted(Theme.typography.caption, root.look.nameSemibold ? Font.DemiBold : Font.Normal)
            color: root.look.nameRole === "textPrimary" ? Theme.colors.textPrimary : Theme.colors.textSecondary
        }
    }
}

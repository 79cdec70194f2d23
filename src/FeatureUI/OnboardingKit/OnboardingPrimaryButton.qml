pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit

// The onboarding's main action: an accent pill with a glossy rim, a glow,
// the shimmer and an optional trailing symbol that nudges forward on hover.
// It grows under the pointer and dips when pressed. The whole capsule takes
// clicks; the caller owns the action, shortcut and accessible name.
T.AbstractButton {
    id: root

    property string symbol
    // Set at pointer enter and exit only: true inside while enabled.
    property bool isHovered: false
    readonly property var look: OnboardingLook.primaryButton(root.enabled, root.isHovered, root.down, Theme.motion.reduceMotion)
    // Which change moves the look: the press spring is quicker.
    property bool pressMoved: false

    readonly property var hoverSpring: Motion.spring(0.28, 0.7)
    readonly property var pressSpring: Motion.spring(0.2, 0.7)

    onDownChanged: root.pressMoved = true
    onIsHoveredChanged: root.pressMoved = false

    font: Fonts.weighted(Theme.typography.body, Font.DemiBold)
    leftPadding: Theme.metrics.space(5) + 2
    rightPadding: Theme.metrics.space(5) + 2
    topPadding: 0
    bottomPadding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 40
    hoverEnabled: true
    opacity: root.look.opacity
    scale: root.look.scale

    Behavior on scale {
        NumberAnimation {
            duration: Motion.duration(root.pressMoved ? root.pressSpring : root.hoverSpring)
            easing: Motion.easing(root.pressMoved ? root.pressSpring : root.hoverSpring)
        }
    }

    containmentMask: ShapeMask {
        shape: ShapeMask.Capsule
        width: root.width
        height: root.height
    }

    FocusRing {
        shown: root.visualFocus
        innerRadius: root.height / 2
        control: root
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
        onHoveredChanged: root.isHovered = hover.hovered && root.enabled
    }

    background: Item {
        implicitHeight: 40

        ShadowRect {
            objectName: "primaryGlow"
            anchors.fill: parent
            shape: ShadowRect.Capsule
            color: Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, glowOpacity)
            blur: glowBlur
            offsetY: 4
            property real glowOpacity: root.look.glowOpacity
            property real glowBlur: root.look.glowBlur
            Behavior on glowOpacity {
                NumberAnimation { duration: Motion.duration(root.hoverSpring); easing: Motion.easing(root.hoverSpring) }
            }
            Behavior on glowBlur {
                NumberAnimation { duration: Motion.duration(root.hoverSpring); easing: Motion.easing(root.hoverSpring) }
            }
        }
        Rectangle {
            objectName: "primaryFill"
            anchors.fill: parent
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, 0.88) }
                GradientStop { position: 1; color: Theme.colors.accent }
            }
        }
        // The rim: a 1-point border inside the capsule, white fading downward.
        Item {
            anchors.fill: parent
            layer.enabled: true
            layer.effect: MaskEffect {
                maskSource: Rectangle {
                    width: root.width
                    height: root.height
                    radius: height / 2
                    color: "transparent"
                    border.width: 1
                    border.color: "white"
                }
            }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.45) }
                    GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0.05) }
                }
            }
        }
        // Its timeline runs only while it shows.
        Item {
            objectName: "primaryShimmer"
            anchors.fill: parent
            visible: root.look.shimmer
            layer.enabled: visible
            layer.effect: MaskEffect {
                maskSource: Rectangle {
                    width: root.width
                    height: root.height
                    radius: height / 2
                }
            }
            ShimmerSweep {
                anchors.fill: parent
            }
        }
    }

    contentItem: Row {
        spacing: root.symbol.length > 0 ? Theme.metrics.space(2) : 0
        Text {
            objectName: "primaryLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font: root.font
            color: Theme.colors.accentText
        }
        Symbol {
            objectName: "primarySymbol"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.symbol.length > 0
            width: visible ? implicitWidth : 0
            name: root.symbol
            pointSize: Theme.typography.baseSize
            color: Theme.colors.accentText
            transform: Translate {
                x: trailingShift
                property real trailingShift: root.look.symbolShift
                Behavior on trailingShift {
                    NumberAnimation { duration: Motion.duration(root.hoverSpring); easing: Motion.easing(root.hoverSpring) }
                }
            }
        }
    }
}

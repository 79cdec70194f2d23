pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit

// The application's mark on a frosted rounded tile with a rim, a top sheen
// and an accent shadow, exactly side × side (the shadow draws outside).
// Without brand artwork the tile still shows. Decorative.
Item {
    id: root

    property real side: 100
    readonly property var look: OnboardingLook.brandTile(root.side)

    implicitWidth: root.side
    implicitHeight: root.side
    Accessible.ignored: true

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    ShadowRect {
        objectName: "brandShadow"
        anchors.fill: parent
        radius: root.look.radius
        color: Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, 0.28)
        blur: root.look.shadowBlur
        offsetY: root.look.shadowOffsetY
    }
    Item {
        id: tile
        anchors.fill: parent
        layer.enabled: true
        layer.effect: MaskEffect {
            maskSource: Rectangle {
                width: tile.width
                height: tile.height
                radius: root.look.radius
            }
        }
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(system.window.r, system.window.g, system.window.b, 0.72)
        }
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(Theme.colors.surfaceElevated.r, Theme.colors.surfaceElevated.g, Theme.colors.surfaceElevated.b,
                Theme.colors.surfaceElevated.a * 0.75)
        }
        Rectangle {
            objectName: "brandSheen"
            width: parent.width
            height: parent.height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, Theme.isDark ? 0.12 : 0.5) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
            }
        }
        ArtworkImage {
            objectName: "brandMark"
            slot: "brandMark"
            anchors.centerIn: parent
            width: root.look.artwork
            height: root.look.artwork
        }
        Rectangle {
            anchors.fill: parent
            radius: root.look.radius
            color: "transparent"
            border.width: Theme.metrics.borderWidth
            border.color: Theme.colors.cardBorder
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// A rounded card for an illustration or a group of settings: the theme's
// surface over a translucent glass fill (none in a solid theme), the theme's
// shadow, the content clipped to the corners and the card border drawn over
// it. Exactly as large as its content (its first child); no padding.
Item {
    id: root

    default property alias content: contentArea.data
    readonly property real radius: Theme.metrics.cornerRadiusXLarge
    readonly property Item firstChild: contentArea.children.length > 0 ? contentArea.children[0] : null

    implicitWidth: firstChild ? firstChild.implicitWidth : 0
    implicitHeight: firstChild ? firstChild.implicitHeight : 0

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    ShadowRect {
        objectName: "panelShadow"
        anchors.fill: parent
        radius: root.radius
        color: Theme.materials.shadow === "none" ? "transparent" : Theme.materials.shadowColor
        blur: Theme.materials.shadowRadius
        offsetY: Theme.materials.shadowYOffset
    }
    // Qt Quick has no backdrop blur: the glass is the window colour, translucent.
    Rectangle {
        objectName: "panelGlass"
        anchors.fill: parent
        radius: root.radius
        visible: !Theme.materials.isSolid
        color: Qt.rgba(system.window.r, system.window.g, system.window.b, 0.72)
    }
    Rectangle {
        objectName: "panelSurface"
        anchors.fill: parent
        radius: root.radius
        color: Theme.colors.surface
    }
    Item {
        id: clipped
        anchors.fill: parent
        layer.enabled: true
        layer.effect: MaskEffect {
            maskSource: Rectangle {
                width: clipped.width
                height: clipped.height
                radius: root.radius
            }
        }
        Item {
            id: contentArea
            anchors.fill: parent
        }
    }
    Rectangle {
        objectName: "panelBorder"
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: Theme.metrics.borderWidth
        border.color: Theme.colors.cardBorder
    }
}

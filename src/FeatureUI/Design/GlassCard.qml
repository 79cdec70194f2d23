pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// The standard container of a page: padded content on the themed surface,
// an inner border, the theme's shadow. `padding` and `radius` left null take
// the theme's defaults (space step 4, the large corner radius). The card's
// size follows its first child's implicit size plus the padding.
Item {
    id: root

    property var padding: null
    property var radius: null
    property bool shadow: true
    default property alias content: contentArea.data

    readonly property real effectivePadding: (padding === null || padding === undefined) ? Theme.metrics.space(4) : padding
    readonly property real effectiveRadius: (radius === null || radius === undefined) ? Theme.metrics.cornerRadiusLarge : radius
    readonly property Item firstChild: contentArea.children.length > 0 ? contentArea.children[0] : null
    // Content reaching past the padded area, or into the rounded corners,
    // is clipped; otherwise the card draws without an offscreen layer.
    readonly property bool clipsContent: contentArea.childrenRect.x < -effectivePadding || contentArea.childrenRect.y < -effectivePadding
        || contentArea.childrenRect.x + contentArea.childrenRect.width > contentArea.width + effectivePadding
        || contentArea.childrenRect.y + contentArea.childrenRect.height > contentArea.height + effectivePadding
        || (contentArea.children.length > 0 && effectivePadding < effectiveRadius * 0.3)

    implicitWidth: (firstChild ? firstChild.implicitWidth : 0) + 2 * effectivePadding
    implicitHeight: (firstChild ? firstChild.implicitHeight : 0) + 2 * effectivePadding

    FocusStage.staged: true

    ShadowRect {
        anchors.fill: parent
        radius: root.effectiveRadius
        color: root.shadow ? Theme.materials.shadowColor : "transparent"
        blur: Theme.materials.shadowRadius
        offsetY: Theme.materials.shadowYOffset
    }

    Item {
        id: card
        anchors.fill: parent
        // The software renderer draws no shader effect, and a layer whose
        // effect is not drawn hides the whole card: a square clip there.
        readonly property bool shaded: GraphicsInfo.api !== GraphicsInfo.Software
        clip: root.clipsContent && !shaded
        layer.enabled: root.clipsContent && shaded
        layer.effect: MaskEffect {
            maskSource: Rectangle {
                width: card.width
                height: card.height
                radius: root.effectiveRadius
            }
        }

        // The ultra-thin material: a translucent veil of the window colour
        // under the surface, unless the theme's panels are solid.
        Rectangle {
            anchors.fill: parent
            radius: root.effectiveRadius
            visible: !Theme.materials.isSolid
            color: Qt.rgba(Theme.colors.background.r, Theme.colors.background.g, Theme.colors.background.b, 0.35)
        }
        Rectangle {
            objectName: "cardFill"
            anchors.fill: parent
            radius: root.effectiveRadius
            color: Theme.colors.surface
        }
        Item {
            id: contentArea
            objectName: "cardContent"
            x: root.effectivePadding
            y: root.effectivePadding
            width: Math.max(0, root.width - 2 * root.effectivePadding)
            height: Math.max(0, root.height - 2 * root.effectivePadding)
        }
        // Rectangle borders lie inside the shape, so the card's outer edge
        // stays at its width for any border width.
        Rectangle {
            objectName: "cardBorder"
            anchors.fill: parent
            radius: root.effectiveRadius
            color: "transparent"
            border.color: Theme.colors.cardBorder
            border.width: Theme.metrics.borderWidth
        }
    }
}

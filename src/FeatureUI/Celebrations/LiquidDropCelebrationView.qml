pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Vantle.Celebrations
import Vantle.Design

// The liquid drop over the whole canvas: the metaball liquid of the neck,
// the puddle and the swallow, the falling drop, the splash's droplets and
// ripple, and the black card that springs out of the splash. Everything
// moves as LiquidDropModel says, one frame at a time.
FocusCelebrationStyleView {
    id: root

    readonly property LiquidDropModel model: drop

    width: stage ? stage.canvasSize.width : 0
    height: stage ? stage.canvasSize.height : 0
    visible: stage !== null

    LiquidDropModel {
        id: drop
        stage: root.stage
        onFrameChanged: liquid.update()
    }

    FrameAnimation {
        running: drop.animating
        onTriggered: drop.tick()
    }

    MetaballCanvas {
        id: liquid
        objectName: "liquidCanvas"
        visible: drop.hasCanvas
        Component.onCompleted: source = drop
        x: drop.canvasRegion.x
        y: drop.canvasRegion.y
        width: drop.canvasRegion.width
        height: drop.canvasRegion.height
    }

    // The drop, with a highlight at its upper left.
    Item {
        objectName: "liquidDrop"
        visible: drop.dropOpacity > 0
        opacity: drop.dropOpacity
        width: 34
        height: 34
        x: drop.dropCenter.x - 17
        y: drop.dropCenter.y - 17
        transform: Scale {
            origin.x: 17
            origin.y: 17
            xScale: drop.dropScale.width
            yScale: drop.dropScale.height
        }

        Rectangle {
            anchors.fill: parent
            radius: 17
            color: "black"
        }
        Shape {
            anchors.fill: parent

            ShapePath {
                strokeWidth: -1
                fillGradient: RadialGradient {
                    centerX: 0.32 * 34
                    centerY: 0.26 * 34
                    centerRadius: 1.1 * 17
                    focalX: centerX
                    focalY: centerY
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.35) }
                    GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
                }
                PathAngleArc { centerX: 17; centerY: 17; radiusX: 17; radiusY: 17; startAngle: 0; sweepAngle: 360 }
            }
        }
    }

    Repeater {
        model: drop.droplets

        Rectangle {
            required property var modelData
            x: modelData.x - 3
            y: modelData.y - 3
            width: 6
            height: 6
            radius: 3
            color: "black"
            scale: modelData.scale
            opacity: modelData.opacity
        }
    }

    Rectangle {
        objectName: "liquidRipple"
        visible: drop.showRipple
        readonly property point at: root.stage ? root.stage.restingCenter : Qt.point(0, 0)
        x: at.x - 35
        y: at.y - 35
        width: 70
        height: 70
        radius: 35
        color: "transparent"
        border.color: Qt.rgba(0, 0, 0, 0.45)
        border.width: 3
        scale: drop.rippleScale
        opacity: drop.rippleOpacity
    }

    // Takes the drag in canvas coordinates, under the card so its buttons come first.
    MouseArea {
        objectName: "liquidDragArea"
        x: drop.cardCenter.x - 170
        y: drop.cardCenter.y - 100
        width: 340
        height: 200
        enabled: drop.showCard && drop.draggable
        preventStealing: true

        property point start
        property bool moving: false

        onPressed: mouse => {
            start = mapToItem(root, mouse.x, mouse.y);
            moving = false;
        }
        onPositionChanged: mouse => {
            const at = mapToItem(root, mouse.x, mouse.y);
            if (!moving && Math.hypot(at.x - start.x, at.y - start.y) < 3)
                return;
            moving = true;
            drop.dragChanged(Qt.point(at.x - start.x, at.y - start.y));
        }
        onReleased: {
            if (moving)
                drop.dragEnded();
            moving = false;
        }
        onCanceled: {
            if (moving)
                drop.dragEnded();
            moving = false;
        }
    }

    Item {
        id: card
        objectName: "liquidCard"
        visible: drop.showCard
        width: 340
        height: 200
        x: Math.round(drop.cardCenter.x - 170)
        y: Math.round(drop.cardCenter.y - 100)
        opacity: drop.cardOpacity
        // Fades as one piece, so the shadow does not show through the card.
        layer.enabled: opacity < 1
        transform: [
            Scale {
                origin.x: 170
                origin.y: 100
                xScale: drop.cardScale.width
                yScale: drop.cardScale.height
            },
            Rotation {
                origin.x: 170
                origin.y: 100
                angle: drop.cardTilt
            }
        ]

        ShadowRect {
            anchors.fill: parent
            radius: 30
            blur: drop.dragging ? 34 : 22
            offsetY: drop.dragging ? 22 : 14
            color: Qt.rgba(0, 0, 0, 0.4)
        }
        Rectangle {
            anchors.fill: parent
            radius: 30
            color: "black"
        }
        FocusCelebrationCardFace {
            objectName: "liquidCardFace"
            anchors.fill: parent
            title: root.stage ? root.stage.title : ""
            subtitle: root.stage ? root.stage.subtitle : ""
            actions: root.stage ? root.stage.actions : []
            surface: "notch"
            ringProgress: drop.ringProgress
            contentReveal: drop.contentReveal
            onAction: action => drop.perform(action)
        }

        // The sheen under the pointer and the gloss, both within the card's rounded shape.
        Shape {
            id: sheen
            anchors.fill: parent
            Accessible.ignored: true

            component CardOutline: ShapePath {
                strokeWidth: -1
                startX: 30
                startY: 0
                PathLine { x: 310; y: 0 }
                PathArc { x: 340; y: 30; radiusX: 30; radiusY: 30 }
                PathLine { x: 340; y: 170 }
                PathArc { x: 310; y: 200; radiusX: 30; radiusY: 30 }
                PathLine { x: 30; y: 200 }
                PathArc { x: 0; y: 170; radiusX: 30; radiusY: 30 }
                PathLine { x: 0; y: 30 }
                PathArc { x: 30; y: 0; radiusX: 30; radiusY: 30 }
            }

            CardOutline {
                // White over the black card adds light just as a plus blend would.
                fillGradient: RadialGradient {
                    centerX: drop.sheenCenter.x
                    centerY: drop.sheenCenter.y
                    centerRadius: 70
                    focalX: centerX
                    focalY: centerY
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, drop.hasSheen ? 0.22 : 0) }
                    GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
                }
            }
            CardOutline {
                fillGradient: LinearGradient {
                    x1: 0
                    y1: 0
                    x2: 170
                    y2: 100
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.14) }
                    GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
                }
            }
        }
    }
}

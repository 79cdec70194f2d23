pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Celebrations
import QtQuick.Shapes
import Vantle.Design
import Vantle.Theming

// The dealt card over the whole canvas: its back (a piece of the notch with
// the embossed mark), its face, the confetti of its flip and the drag that
// tosses it. Everything moves as DealtCardModel says, one frame at a time.
FocusCelebrationStyleView {
    id: root

    readonly property DealtCardModel model: card
    readonly property bool reduceMotion: stage ? stage.reduceMotion : false

    width: stage ? stage.canvasSize.width : 0
    height: stage ? stage.canvasSize.height : 0
    visible: stage !== null

    DealtCardModel {
        id: card
        stage: root.stage
    }

    FrameAnimation {
        running: card.animating
        onTriggered: card.tick()
    }

    // Takes the drag in canvas coordinates, under the card so its buttons come first.
    MouseArea {
        id: dragArea
        objectName: "dealtCardDragArea"
        x: card.center.x - card.size.width / 2
        y: card.center.y - card.size.height / 2
        width: card.size.width
        height: card.size.height
        enabled: card.draggable && !root.reduceMotion
        preventStealing: true

        property point grab
        property point start
        property bool dragging: false

        onPressed: mouse => {
            grab = Qt.point(mouse.x, mouse.y);
            start = mapToItem(root, mouse.x, mouse.y);
            dragging = false;
        }
        onPositionChanged: mouse => {
            const at = mapToItem(root, mouse.x, mouse.y);
            const dx = at.x - start.x;
            const dy = at.y - start.y;
            if (!dragging && Math.hypot(dx, dy) < 2)
                return;
            dragging = true;
            card.dragChanged(grab, Qt.point(dx, dy));
        }
        onReleased: {
            if (dragging)
                card.dragEnded();
            dragging = false;
        }
        onCanceled: {
            if (dragging)
                card.dragEnded();
            dragging = false;
        }
    }

    Item {
        id: cardItem
        objectName: "dealtCard"
        // Whole pixels, so the resting card's text stays crisp.
        x: Math.round(card.center.x - width / 2)
        y: Math.round(card.center.y - height / 2)
        width: card.size.width
        height: card.size.height
        opacity: root.reduceMotion ? card.appear : 1
        // Fades as one piece, so the shadow does not show through the card.
        layer.enabled: opacity < 1
        transform: Matrix4x4 {
            matrix: card.cardTransform
        }

        ShadowRect {
            anchors.fill: parent
            radius: card.showsFront ? 30 : card.backRadius
            blur: card.shadowRadius
            offsetY: card.shadowY
            color: Qt.rgba(0, 0, 0, 0.4)
        }

        // The back: square top corners, rounded bottom ones, black like the notch.
        Shape {
            id: back
            objectName: "dealtCardBack"
            anchors.fill: parent
            visible: !card.showsFront
            readonly property real r: Math.min(Math.min(width, height) * 0.5, card.backRadius)

            ShapePath {
                strokeWidth: -1
                fillColor: "black"
                startX: 0
                startY: 0
                PathLine { x: back.width; y: 0 }
                PathLine { x: back.width; y: back.height - back.r }
                PathQuad { x: back.width - back.r; y: back.height; controlX: back.width; controlY: back.height }
                PathLine { x: back.r; y: back.height }
                PathQuad { x: 0; y: back.height - back.r; controlX: 0; controlY: back.height }
                PathLine { x: 0; y: 0 }
            }
        }
        DealtCardEmboss {
            anchors.fill: parent
            visible: !card.showsFront
            color: Theme.colors.accent
            opacity: 0.12
        }

        // The face, turned half over so it reads once the card has flipped.
        Item {
            id: front
            objectName: "dealtCardFront"
            anchors.centerIn: parent
            width: 340
            height: 200
            visible: card.showsFront
            transform: Matrix4x4 {
                matrix: card.frontTransform
            }

            Rectangle {
                anchors.fill: parent
                radius: 30
                color: Theme.colors.surfaceElevated
                border.color: Theme.colors.cardBorder
                border.width: Theme.metrics.borderWidth
            }
            FocusCelebrationCardFace {
                objectName: "dealtCardFace"
                anchors.fill: parent
                title: root.stage ? root.stage.title : ""
                subtitle: root.stage ? root.stage.subtitle : ""
                actions: root.stage ? root.stage.actions : []
                surface: "theme"
                ringProgress: card.ringProgress
                contentReveal: card.contentReveal
                onAction: action => card.perform(action)
            }
        }

        // A soft sheen that follows the tilt while the card rests.
        Shape {
            anchors.fill: parent
            visible: card.tiltEnabled
            Accessible.ignored: true

            ShapePath {
                strokeWidth: -1
                fillGradient: RadialGradient {
                    centerX: cardItem.width * (0.5 + card.tilt.width / 40)
                    centerY: cardItem.height * (0.42 + card.tilt.height / 40)
                    centerRadius: 260
                    focalX: centerX
                    focalY: centerY
                    focalRadius: 4
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.1) }
                    GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.04) }
                    GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
                }
                startX: 30
                startY: 0
                PathLine { x: cardItem.width - 30; y: 0 }
                PathArc { x: cardItem.width; y: 30; radiusX: 30; radiusY: 30 }
                PathLine { x: cardItem.width; y: cardItem.height - 30 }
                PathArc { x: cardItem.width - 30; y: cardItem.height; radiusX: 30; radiusY: 30 }
                PathLine { x: 30; y: cardItem.height }
                PathArc { x: 0; y: cardItem.height - 30; radiusX: 30; radiusY: 30 }
                PathLine { x: 0; y: 30 }
                PathArc { x: 30; y: 0; radiusX: 30; radiusY: 30 }
            }
        }
    }

    // The puff of the flip, outside the card's turns, 90 points past its edges.
    DealtCardConfetti {
        objectName: "dealtCardConfetti"
        x: card.center.x - width / 2
        y: card.center.y - height / 2
        width: card.size.width + 180
        height: card.size.height + 180
        visible: card.confettiTime >= 0
        time: card.confettiTime
        seed: card.confettiSeed
        colors: Theme.palette.hues
    }
}

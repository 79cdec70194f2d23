pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Celebrations
import Vantle.Design
import Vantle.Theming

// The comet over the whole canvas: the redrawn notch that glows and
// flashes, the sparks and the comet's head over their column, the click
// catcher around the resting card and the card itself, which can be dragged
// and tossed. Everything moves as CometChoreography says, one frame at a time.
FocusCelebrationStyleView {
    id: root

    readonly property CometChoreography model: comet
    // The card's shadow by the theme's shadow style: blur radius and drop.
    readonly property var shadowMetrics: ({
            "none": [0, 0],
            "soft": [18, 6],
            "medium": [24, 10],
            "strong": [32, 14]
        })[Theme.materials.shadow] ?? [18, 6]

    width: stage ? stage.canvasSize.width : 0
    height: stage ? stage.canvasSize.height : 0
    visible: stage !== null

    CometChoreography {
        id: comet
        accent: Theme.colors.accent
        hues: Theme.palette.hues
        stage: root.stage
    }

    FrameAnimation {
        running: comet.animating
        onTriggered: comet.frame()
    }

    // The notch, redrawn so it can charge with the accent and flash white.
    Item {
        id: notchGlyph
        objectName: "cometNotch"
        readonly property rect notch: root.stage ? root.stage.notch : Qt.rect(0, 0, 0, 0)
        x: notch.x
        y: notch.y
        width: notch.width
        height: notch.height
        layer.enabled: comet.chargeGlow > 0 || comet.notchFlash > 0

        CometNotchShape {
            anchors.fill: parent
            fillColor: "black"
        }
        CometNotchShape {
            anchors.fill: parent
            fillColor: Theme.colors.accent
            opacity: comet.chargeGlow * 0.55
            visible: opacity > 0
            layer.enabled: visible
            layer.effect: BlurEffect {
                radius: 6
                transparentBorder: true
            }
        }
        CometNotchShape {
            anchors.fill: parent
            strokeColor: "white"
            strokeWidth: 3
            opacity: comet.notchFlash
            visible: opacity > 0
            layer.enabled: visible
            layer.effect: BlurEffect {
                radius: 2
                transparentBorder: true
            }
        }
    }

    CometSparks {
        objectName: "cometSparks"
        x: comet.particleArea.x
        y: comet.particleArea.y
        width: comet.particleArea.width
        height: comet.particleArea.height
        choreography: comet
    }

    // Clicks around the resting card fire small bursts.
    MouseArea {
        objectName: "cometClickCatcher"
        visible: comet.resting
        x: comet.cardCenter.x - 290
        y: comet.cardCenter.y - 220
        width: 580
        height: 440
        onClicked: mouse => comet.fireClickBurst(Qt.point(x + mouse.x, y + mouse.y))
    }

    Item {
        id: card
        objectName: "cometCard"
        visible: comet.showsCard
        // Whole pixels at rest, so the card's text stays crisp.
        x: Math.round(comet.cardCenter.x + comet.dragOffset.x - width / 2)
        y: Math.round(comet.cardCenter.y + comet.dragOffset.y - height / 2)
        width: 340
        height: 200
        scale: comet.cardScale
        opacity: comet.cardOpacity
        // Fades as one piece, so the shadow does not show through the card.
        layer.enabled: opacity < 1

        ShadowRect {
            anchors.fill: parent
            radius: 30
            blur: root.shadowMetrics[0]
            offsetY: root.shadowMetrics[1]
            color: Qt.rgba(Theme.materials.shadowColor.r, Theme.materials.shadowColor.g, Theme.materials.shadowColor.b, 0.35 * Theme.materials.shadowColor.a)
            visible: blur > 0
        }
        Rectangle {
            anchors.fill: parent
            radius: 30
            color: Theme.colors.surfaceElevated
            border.color: Theme.colors.cardBorder
            border.width: 1
        }

        // Takes the drag under the face, so its buttons come first.
        MouseArea {
            id: dragArea
            objectName: "cometDragArea"
            anchors.fill: parent
            enabled: comet.resting
            preventStealing: true

            property point start
            property bool dragging: false

            onPressed: mouse => {
                start = mapToItem(root, mouse.x, mouse.y);
                dragging = false;
            }
            onPositionChanged: mouse => {
                const at = mapToItem(root, mouse.x, mouse.y);
                const dx = at.x - start.x;
                const dy = at.y - start.y;
                if (!dragging && Math.hypot(dx, dy) < 3)
                    return;
                dragging = true;
                comet.dragChanged(Qt.point(dx, dy));
            }
            onReleased: {
                if (dragging)
                    comet.dragEnded();
                dragging = false;
            }
            onCanceled: {
                if (dragging)
                    comet.dragEnded();
                dragging = false;
            }
        }

        FocusCelebrationCardFace {
            objectName: "cometCardFace"
            anchors.fill: parent
            title: root.stage ? root.stage.title : ""
            subtitle: root.stage ? root.stage.subtitle : ""
            actions: root.stage ? root.stage.actions : []
            surface: "theme"
            ringProgress: comet.ringProgress
            contentReveal: comet.contentReveal
            onAction: action => comet.perform(action)
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Celebrations
import Vantle.Design
import Vantle.Theming

// The island bloom over the whole canvas: the black island the notch
// stretches into, the accent glow, the card that lands on the island's body,
// and the bubbles rising from its top edge. Under reduced motion a plain
// black card. Everything moves as IslandBloomModel says, one frame at a time.
FocusCelebrationStyleView {
    id: root

    readonly property IslandBloomModel model: island

    width: stage ? stage.canvasSize.width : 0
    height: stage ? stage.canvasSize.height : 0
    visible: stage !== null

    IslandBloomModel {
        id: island
        stage: root.stage
    }

    FrameAnimation {
        running: island.animating
        onTriggered: island.tick()
    }

    // The landed card's shadow, deeper under the pointer; squashed with the island.
    ShadowRect {
        visible: island.landed && !island.reduced
        x: island.bodyCenter.x - 170
        y: island.bodyCenter.y - 100
        width: 340
        height: 200
        radius: 30
        blur: island.shadowRadius
        offsetY: island.shadowOffset
        color: Qt.rgba(0, 0, 0, island.shadowOpacity)
        transform: Scale {
            origin.x: 170
            origin.y: 100
            xScale: island.squash.width
            yScale: island.squash.height
        }
    }

    IslandBloomCanvas {
        objectName: "islandShape"
        visible: !island.reduced
        anchors.fill: parent
        model: island
        part: IslandBloomCanvas.Island
    }

    // The accent glow between the island's body and the card's content.
    ShadowRect {
        objectName: "islandGlow"
        visible: island.landed && !island.reduced
        x: island.bodyCenter.x - 166
        y: island.bodyCenter.y - 96
        width: 332
        height: 192
        radius: 30
        blur: 10
        offsetY: 0
        color: Qt.alpha(Theme.colors.accent, island.glowPulse * 0.28)
    }

    // Takes the drag in canvas coordinates, under the card so its buttons come first.
    MouseArea {
        objectName: "islandDragArea"
        x: island.bodyCenter.x - 170
        y: island.bodyCenter.y - 100
        width: 340
        height: 200
        enabled: island.landed && !island.reduced && !island.exiting
        preventStealing: true

        property point start
        property bool moving: false

        onPressed: mouse => {
            start = mapToItem(root, mouse.x, mouse.y);
            moving = false;
        }
        onPositionChanged: mouse => {
            const at = mapToItem(root, mouse.x, mouse.y);
            if (!moving && Math.hypot(at.x - start.x, at.y - start.y) < 4)
                return;
            moving = true;
            island.dragChanged(Qt.point(at.x - start.x, at.y - start.y));
        }
        onReleased: {
            if (moving)
                island.dragEnded();
            moving = false;
        }
        onCanceled: {
            if (moving)
                island.dragEnded();
            moving = false;
        }
    }

    Item {
        objectName: "islandCard"
        visible: island.landed || island.reduced
        width: 340
        height: 200
        x: Math.round(island.bodyCenter.x - 170)
        y: Math.round(island.bodyCenter.y - 100)
        opacity: island.reduced ? island.rmOpacity : island.contentReveal
        scale: island.reduced ? island.rmScale : island.cardScale

        // Under reduced motion there is no island: the card brings its own surface.
        Rectangle {
            anchors.fill: parent
            visible: island.reduced
            radius: 30
            color: "black"
        }
        FocusCelebrationCardFace {
            objectName: "islandCardFace"
            anchors.fill: parent
            title: root.stage ? root.stage.title : ""
            subtitle: root.stage ? root.stage.subtitle : ""
            actions: root.stage ? root.stage.actions : []
            surface: "notch"
            ringProgress: island.ringProgress
            contentReveal: island.contentReveal
            onAction: action => island.perform(action)
        }
    }

    IslandBloomCanvas {
        objectName: "islandBubbles"
        visible: !island.reduced
        anchors.fill: parent
        model: island
        part: IslandBloomCanvas.Bubbles
        opacity: island.exiting ? 0 : 1
        hues: [Theme.palette.purple, Theme.palette.indigo, Theme.palette.blue, Theme.palette.teal, Theme.palette.green, Theme.palette.yellow, Theme.palette.orange, Theme.palette.red, Theme.palette.pink, Theme.palette.gray]

        Behavior on opacity {
            NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
        }
    }

    // One round tap target per bubble, 1.3 × its radius.
    Repeater {
        model: island.bubbleTargets

        MouseArea {
            id: target
            required property var modelData
            objectName: "islandBubble"
            x: modelData.x - modelData.radius
            y: modelData.y - modelData.radius
            width: 2 * modelData.radius
            height: 2 * modelData.radius
            containmentMask: ShapeMask {
                shape: ShapeMask.Circle
                width: target.width
                height: target.height
            }
            onClicked: island.popBubble(target.modelData.id)
        }
    }
}

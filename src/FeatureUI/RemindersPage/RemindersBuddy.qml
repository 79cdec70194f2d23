pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Vantle.Design
import Vantle.RemindersPage
import Vantle.Theming

// Checky, the reminders buddy: a tinted rounded square with a face and a
// badge, the sparkles around it, its confetti and its speech bubble, in a
// 220 × 170 frame that is wholly its hit area. Hovering leans it; a click
// celebrates (BuddyAnimator has the times and the random draws). Each pose
// is a value from 0 to 1 that the view animates: hover on its spring (at
// once without micro-animations), the bounce rising and returning on springs
// of their own, the blink always.
Item {
    id: root

    property string hue: "green"
    property string badgeSymbol: "checkmark"
    // Its own; a still (a scene) may hand in one on a clock it holds.
    property BuddyAnimator animator: BuddyAnimator {}
    // Drawn leaning as if the pointer rested on it (a scene's still).
    property bool showsHover: false
    // Confetti held at this point of its flight (0 to 1) instead of flying: a scene's still.
    property real confettiHold: -1
    readonly property bool hovering: hover.hovered || root.showsHover
    readonly property color tint: Theme.palette.color(root.hue)
    readonly property bool microAnimations: Theme.motion.enableMicroAnimations

    property real hoverPose: root.hovering ? 1 : 0
    property real bouncePose: 0
    property real blinkPose: 0

    objectName: "remindersBuddy"
    implicitWidth: 220
    implicitHeight: 170
    width: 220
    height: 170

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Checky, the reminders buddy")
    Accessible.description: qsTr("Click for confetti")
    Accessible.onPressAction: root.animator.celebrate()

    Binding {
        target: root.animator
        property: "running"
        value: root.visible
    }
    Binding {
        target: root.animator
        property: "microAnimations"
        value: root.microAnimations
    }
    Binding {
        target: root.animator
        property: "hue"
        value: root.hue
    }
    Connections {
        target: root.animator
        function onBounceChanged() {
            rise.stop();
            fall.stop();
            (root.animator.bounce ? rise : fall).start();
        }
        function onIsBlinkingChanged() {
            close.stop();
            open.stop();
            (root.animator.isBlinking ? close : open).start();
        }
    }

    Behavior on hoverPose {
        enabled: root.microAnimations
        NumberAnimation {
            duration: Motion.duration(Motion.spring(0.35, 0.6))
            easing: Motion.easing(Motion.spring(0.35, 0.6))
        }
    }
    NumberAnimation {
        id: rise
        target: root
        property: "bouncePose"
        to: 1
        duration: Motion.duration(Motion.spring(0.25, 0.5))
        easing: Motion.easing(Motion.spring(0.25, 0.5))
    }
    NumberAnimation {
        id: fall
        target: root
        property: "bouncePose"
        to: 0
        duration: Motion.duration(Motion.spring(0.4, 0.55))
        easing: Motion.easing(Motion.spring(0.4, 0.55))
    }
    NumberAnimation {
        id: close
        target: root
        property: "blinkPose"
        to: 1
        duration: 80
        easing.type: Easing.InOutQuad
    }
    NumberAnimation {
        id: open
        target: root
        property: "blinkPose"
        to: 0
        duration: 100
        easing.type: Easing.InOutQuad
    }

    HoverHandler {
        id: hover
    }
    TapHandler {
        objectName: "buddyTap"
        onTapped: root.animator.celebrate()
    }

    // The shadow: narrower while bouncing.
    Rectangle {
        objectName: "buddyShadow"
        width: 92 - 28 * root.bouncePose
        height: 12
        radius: 6
        x: (root.width - width) / 2
        y: root.height / 2 + 74 - height / 2
        color: Theme.colors.textPrimary
        opacity: 0.08
    }

    // The sparkles: three symbols that grow and turn on delayed springs, two dots that move outward.
    Item {
        anchors.fill: parent
        Accessible.ignored: true
        Repeater {
            model: [[16, -92, -44, 0], [11, 86, 30, 50], [9, -70, 48, 100]]
            delegate: Symbol {
                id: sparkle
                required property var modelData
                property real pose: root.hovering ? 1 : 0
                Behavior on pose {
                    enabled: root.microAnimations
                    SequentialAnimation {
                        PauseAnimation {
                            duration: sparkle.modelData[3]
                        }
                        NumberAnimation {
                            duration: Motion.duration(Motion.spring(0.4, 0.5))
                            easing: Motion.easing(Motion.spring(0.4, 0.5))
                        }
                    }
                }
                name: "sparkle"
                pointSize: sparkle.modelData[0]
                color: root.tint
                opacity: 0.7
                x: root.width / 2 + sparkle.modelData[1] - width / 2
                y: root.height / 2 + sparkle.modelData[2] - height / 2
                scale: 1 + 0.3 * sparkle.pose
                rotation: 45 * sparkle.pose
            }
        }
        Repeater {
            model: [[7, "yellow", 0.7, 64, -48, 72, -58], [6, "pink", 0.6, -92, 14, -100, 10]]
            delegate: Rectangle {
                id: dot
                required property var modelData
                width: dot.modelData[0]
                height: width
                radius: width / 2
                color: Theme.palette.color(dot.modelData[1])
                opacity: dot.modelData[2]
                x: root.width / 2 + dot.modelData[3] + (dot.modelData[5] - dot.modelData[3]) * root.hoverPose - width / 2
                y: root.height / 2 + dot.modelData[4] + (dot.modelData[6] - dot.modelData[4]) * root.hoverPose - height / 2
            }
        }
    }

    // The mascot: face and badge, tilted while hovering, larger and raised while bouncing.
    Item {
        id: mascot
        objectName: "buddyMascot"
        width: 120
        height: 120
        x: (root.width - width) / 2
        // The bounce's lift wins over the hover's.
        y: (root.height - height) / 2 - 18 * root.bouncePose - 4 * root.hoverPose * (1 - Math.min(1, Math.max(0, root.bouncePose)))
        rotation: -6 * root.hoverPose
        scale: 1 + 0.1 * root.bouncePose

        Rectangle {
            objectName: "buddyFace"
            anchors.fill: parent
            radius: 36
            color: Qt.alpha(root.tint, Theme.palette.fillOpacity)
            border.width: 2
            border.color: Qt.alpha(root.tint, 0.45)
        }

        Column {
            id: features
            spacing: 10
            anchors.horizontalCenter: parent.horizontalCenter
            y: (mascot.height - height) / 2 + 4 - 10 * root.hoverPose

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 30
                Repeater {
                    model: 2
                    delegate: Item {
                        width: 11
                        height: 15
                        Rectangle {
                            objectName: "buddyEye"
                            // A blink wins over the bounce's squint.
                            readonly property real open: 15 - 7 * Math.min(1, Math.max(0, root.bouncePose))
                            width: 11
                            height: open + (2 - open) * root.blinkPose
                            radius: Math.min(width, height) / 2
                            anchors.centerIn: parent
                            color: Theme.colors.textPrimary
                        }
                    }
                }
            }
            Item {
                width: 14 * 2 + 58
                height: 16
                anchors.horizontalCenter: parent.horizontalCenter
                Row {
                    anchors.centerIn: parent
                    spacing: 58
                    Repeater {
                        model: 2
                        delegate: Rectangle {
                            width: 14
                            height: 14
                            radius: 7
                            color: Qt.alpha(root.tint, 0.28)
                        }
                    }
                }
                // The smile's frame, inside a margin the stroke and its round
                // caps draw into; drawn at twice its size and scaled down, so
                // the bounce's scale-up keeps it smooth.
                Shape {
                    id: smile
                    objectName: "buddySmile"
                    readonly property real frameWidth: 26 + 8 * root.bouncePose
                    readonly property real frameHeight: 10 + 6 * root.bouncePose
                    readonly property real margin: 4
                    width: 2 * (frameWidth + 2 * margin)
                    height: 2 * (frameHeight + 2 * margin)
                    scale: 0.5
                    anchors.centerIn: parent
                    layer.enabled: true
                    layer.samples: 4
                    layer.smooth: true
                    ShapePath {
                        strokeColor: Theme.colors.textPrimary
                        strokeWidth: 2 * 3.5
                        fillColor: "transparent"
                        capStyle: ShapePath.RoundCap
                        joinStyle: ShapePath.MiterJoin
                        miterLimit: 10
                        startX: 2 * smile.margin
                        startY: 2 * smile.margin
                        // The lowest point of the curve is the frame's bottom edge.
                        PathQuad {
                            x: 2 * (smile.margin + smile.frameWidth)
                            y: 2 * smile.margin
                            controlX: 2 * (smile.margin + smile.frameWidth / 2)
                            controlY: 2 * (smile.margin + 2 * smile.frameHeight)
                        }
                    }
                }
            }
        }

        // The badge overhangs the top-trailing corner.
        Rectangle {
            objectName: "buddyBadge"
            width: 34
            height: 34
            radius: 17
            x: mascot.width - width + 12
            y: -12
            rotation: 14 * root.hoverPose
            color: Theme.colors.surfaceElevated
            border.width: Theme.metrics.borderWidth
            border.color: Qt.alpha(root.tint, 0.4)
            Symbol {
                anchors.centerIn: parent
                name: root.badgeSymbol
                pointSize: 15
                color: root.tint
            }
        }
    }

    // The confetti: one burst per click of the last 0.9 s, taking no input.
    Repeater {
        model: root.animator.burstRows
        delegate: Item {
            id: burst
            required property var pieces
            property real launch: 0
            readonly property real shown: root.confettiHold >= 0 ? root.confettiHold : burst.launch
            objectName: "confettiBurst"
            x: root.width / 2
            y: root.height / 2
            enabled: false
            Component.onCompleted: {
                if (root.confettiHold < 0)
                    flight.start();
            }
            NumberAnimation {
                id: flight
                target: burst
                property: "launch"
                to: 1
                duration: 850
                easing.type: Easing.OutCubic
            }
            Repeater {
                model: burst.pieces
                delegate: Rectangle {
                    id: piece
                    required property var modelData
                    objectName: "confettiPiece"
                    width: piece.modelData.isCircle ? 7 : 5
                    height: piece.modelData.isCircle ? 7 : 11
                    radius: piece.modelData.isCircle ? 3.5 : 1.5
                    color: Theme.palette.color(piece.modelData.hue)
                    x: Math.cos(piece.modelData.angle) * piece.modelData.distance * burst.shown - width / 2
                    y: (Math.sin(piece.modelData.angle) * piece.modelData.distance + 20) * burst.shown - height / 2
                    rotation: piece.modelData.spin * burst.shown
                    opacity: 1 - burst.shown
                }
            }
        }
    }

    // The speech bubble: the current cheer, shown while hovering or bouncing.
    Rectangle {
        id: bubble
        objectName: "buddyBubble"
        readonly property real pose: Math.max(root.hoverPose, root.bouncePose)
        Accessible.ignored: true
        width: cheer.implicitWidth + 2 * Theme.metrics.space(3)
        height: cheer.implicitHeight + 2 * Theme.metrics.space(1)
        radius: height / 2
        x: root.width / 2 + 96 - width / 2
        y: root.height / 2 - 64 - height / 2
        color: Theme.colors.surfaceElevated
        border.width: Theme.metrics.borderWidth
        border.color: Qt.alpha(root.tint, 0.35)
        opacity: Math.min(1, Math.max(0, bubble.pose))
        scale: 0.6 + 0.4 * bubble.pose
        transformOrigin: Item.BottomLeft
        Text {
            id: cheer
            objectName: "buddyCheer"
            anchors.centerIn: parent
            text: root.animator.cheer
            textFormat: Text.PlainText
            font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
            color: root.tint
        }
    }
}

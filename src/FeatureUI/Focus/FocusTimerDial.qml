pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Vantle.Design
import Vantle.Focus
import Vantle.Theming

// The round focus timer: a face of sixty ticks, the ring whose arc shows the
// minutes within the current hour, inner rings for further hours, the knob
// that sets the length, the running arc and hand, the readout in the middle
// and, when `showsControls`, presets and Reset under the face. The rules are
// FocusDialModel's; this file only draws them.
Item {
    id: root

    property FocusTimer timer
    property int minutes: 25
    property bool showsControls: true
    // The user chose a length: store it where `minutes` comes from.
    signal minutesChosen(int minutes)

    readonly property alias model: dial
    readonly property real controlsPart: root.showsControls ? controls.implicitHeight + Theme.metrics.space(4) : 0
    readonly property real d: FocusDialRules.diameterFor(root.width, root.height - root.controlsPart, root.showsControls)
    readonly property real trackWidth: 0.035 * root.d
    readonly property real ringInset: 0.08 * root.d
    readonly property real ringRadius: 0.42 * root.d
    readonly property bool reduceMotion: Theme.engine ? Theme.engine.reduceMotion : false
    readonly property bool idleOrFinished: dial.canAdjust

    implicitWidth: 260
    implicitHeight: 260 + root.controlsPart

    FocusDialModel {
        id: dial
        timer: root.timer
        minutes: root.minutes
        diameter: root.d
        date: ticker.date
        onMinutesChosen: chosen => root.minutesChosen(chosen)
    }
    CountdownTicker {
        id: ticker
        anchor: root.timer ? root.timer.tickAnchor : new Date(0)
        active: root.visible && dial.phase === FocusTimer.Running
    }
    FocusDialProgress {
        id: progress
        diameter: root.d
        ringInset: root.ringInset
        trackWidth: root.trackWidth
        knobDiameter: 0.13 * root.d
        knobBorderWidth: Theme.metrics.borderWidth * 1.5
        accentColor: Theme.colors.accent
        knobFillColor: Theme.colors.surfaceElevated
        isRunning: dial.phase === FocusTimer.Running
        startFraction: dial.startFraction
        segmentDuration: dial.segmentDuration
        armID: dial.lapArmTick
        reduceMotion: root.reduceMotion
        pixelRatio: root.Screen.devicePixelRatio
    }

    Item {
        id: face
        objectName: "dialFace"
        width: root.d
        height: root.d
        x: (root.width - root.d) / 2
        y: (root.height - root.controlsPart - root.d) / 2

        // What the dial's value reads as: the whole minutes it shows (a
        // started minute counts), the time itself in the description. The
        // accessibility bridge serves a dial's value as a number only.
        readonly property int value: Math.ceil(dial.displaySeconds / 60)
        Accessible.role: Accessible.Dial
        Accessible.name: dial.accessibleLabel
        Accessible.description: dial.countdownText
        Accessible.onIncreaseAction: dial.increment()
        Accessible.onDecreaseAction: dial.decrement()
        // One Tab stop: the arrows turn it as the tool's steps do.
        activeFocusOnTab: true
        Keys.onUpPressed: dial.increment()
        Keys.onRightPressed: dial.increment()
        Keys.onDownPressed: dial.decrement()
        Keys.onLeftPressed: dial.decrement()

        FocusRing {
            shown: face.activeFocus
            innerRadius: face.width / 2
        }

        // Ticks: every fifth is a major one.
        Item {
            id: ticks
            anchors.fill: parent
            FocusStage.staged: true
            Repeater {
                model: 60
                delegate: Rectangle {
                    id: tick
                    required property int index
                    readonly property bool major: index % 5 === 0
                    readonly property real length: (major ? 0.045 : 0.025) * root.d
                    readonly property real tickRadius: 0.4825 * root.d
                    width: major ? Math.max(0.007 * root.d, 2.5) : Math.max(0.004 * root.d, 1.5)
                    height: length
                    radius: width / 2
                    color: major ? Theme.colors.textSecondary : Theme.colors.textTertiary
                    opacity: major ? 1 : 0.45
                    x: root.d / 2 - width / 2
                    y: root.d / 2 - tickRadius - length / 2
                    transform: Rotation {
                        origin.x: tick.width / 2
                        origin.y: tick.tickRadius + tick.length / 2
                        angle: tick.index * 6
                    }
                }
            }
        }

        // The track and the inner rings of further hours.
        Shape {
            anchors.fill: parent
            FocusStage.staged: true
            ShapePath {
                fillColor: "transparent"
                strokeColor: Qt.rgba(Theme.colors.separator.r, Theme.colors.separator.g, Theme.colors.separator.b, Theme.colors.separator.a * 0.6)
                strokeWidth: root.trackWidth
                capStyle: ShapePath.FlatCap
                PathAngleArc {
                    centerX: root.d / 2
                    centerY: root.d / 2
                    radiusX: root.ringRadius
                    radiusY: root.ringRadius
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }
        Repeater {
            model: Math.max(dial.laps - 1, 0)
            delegate: Shape {
                id: lapRing
                required property int index
                readonly property real radius: root.d / 2 - (root.ringInset + 0.8 * root.trackWidth * (index + 1))
                objectName: "lapRing"
                anchors.fill: parent
                FocusStage.staged: true
                ShapePath {
                    fillColor: "transparent"
                    strokeColor: Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, 0.22)
                    strokeWidth: 0.6 * root.trackWidth
                    PathAngleArc {
                        centerX: root.d / 2
                        centerY: root.d / 2
                        radiusX: lapRing.radius
                        radiusY: lapRing.radius
                        startAngle: 0
                        sweepAngle: 360
                    }
                }
            }
        }

        // The chosen length's arc, while idle or finished.
        Shape {
            id: arc
            objectName: "dialArc"
            // Held while the timer runs: the running arc is the progress
            // layer's, and a hidden arc easing to each second's fraction
            // would keep the window drawing frames for nothing.
            property real fraction: root.idleOrFinished ? dial.fraction : 0
            anchors.fill: parent
            visible: root.idleOrFinished && arc.fraction > 0
            FocusStage.staged: true
            Behavior on fraction {
                enabled: root.idleOrFinished
                NumberAnimation {
                    duration: root.reduceMotion ? 150 : 350
                    easing.type: root.reduceMotion ? Easing.InOutQuad : Easing.OutCubic
                }
            }
            ShapePath {
                fillColor: "transparent"
                strokeColor: Theme.colors.accent
                strokeWidth: root.trackWidth
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: root.d / 2
                    centerY: root.d / 2
                    radiusX: root.ringRadius
                    radiusY: root.ringRadius
                    startAngle: -90
                    sweepAngle: arc.fraction * 360
                }
            }
        }

        // The running arc and hand: one linear run-down per hour, armed by
        // FocusDialProgress, drawn a device pixel at a time.
        Item {
            id: progressHand
            objectName: "dialProgress"
            readonly property real value: progress.shownFraction
            anchors.fill: parent
            opacity: dial.progressOpacity
            visible: opacity > 0
            // Dimmed as one picture, so the arc does not show through the knob.
            // It hides with the dial's own stage: its layer is its dimming.
            layer.enabled: opacity < 1

            Shape {
                anchors.fill: parent
                visible: progressHand.value > 0
                ShapePath {
                    fillColor: "transparent"
                    strokeColor: progress.accentColor
                    strokeWidth: progress.trackWidth
                    capStyle: ShapePath.RoundCap
                    PathAngleArc {
                        centerX: root.d / 2
                        centerY: root.d / 2
                        radiusX: root.ringRadius
                        radiusY: root.ringRadius
                        startAngle: -90
                        sweepAngle: progressHand.value * 360
                    }
                }
            }
            Item {
                anchors.fill: parent
                rotation: progressHand.value * 360
                Rectangle {
                    width: progress.knobDiameter
                    height: width
                    radius: width / 2
                    x: root.d / 2 - width / 2
                    y: root.d / 2 - root.ringRadius - height / 2
                    color: progress.knobFillColor
                    border.color: progress.accentColor
                    border.width: progress.knobBorderWidth
                }
            }
        }

        // The knob, while idle or finished.
        Item {
            id: knob
            objectName: "dialKnob"
            readonly property real angle: (arc.fraction * 360 - 90) * Math.PI / 180
            width: 0.13 * root.d
            height: width
            visible: root.idleOrFinished
            x: root.d / 2 + Math.cos(knob.angle) * root.ringRadius - width / 2
            y: root.d / 2 + Math.sin(knob.angle) * root.ringRadius - height / 2
            scale: dial.isDragging ? 1.18 : 1
            FocusStage.staged: true
            Behavior on scale {
                NumberAnimation {
                    duration: root.reduceMotion ? 120 : 200
                    easing.type: Easing.OutQuad
                }
            }
            ShadowRect {
                anchors.fill: parent
                shape: ShadowRect.Circle
                blur: dial.isDragging ? 6 : 3
                offsetY: 2
                color: Qt.rgba(0, 0, 0, 0.25)
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.colors.surfaceElevated
                border.color: Theme.colors.accent
                border.width: Theme.metrics.borderWidth * 1.5
            }
            HoverHandler {
                cursorShape: dial.isDragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            }
        }

        // Extra hours.
        Rectangle {
            objectName: "lapBadge"
            visible: dial.laps >= 2
            width: badgeText.implicitWidth + 2 * Theme.metrics.space(2)
            height: badgeText.implicitHeight + Theme.metrics.space(1)
            radius: height / 2
            color: Theme.colors.accent
            x: (root.d - width) / 2
            y: root.d / 2 - 0.32 * root.d - height / 2
            FocusStage.staged: true
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: dial.lapBadge
                textFormat: Text.PlainText
                color: Theme.colors.accentText
                font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
            }
        }

        // The drag: the whole round face, under the readout's buttons.
        MouseArea {
            id: dragArea
            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => {
                const dx = mouse.x - root.d / 2;
                const dy = mouse.y - root.d / 2;
                mouse.accepted = dx * dx + dy * dy <= root.d * root.d / 4;
                if (mouse.accepted)
                    dial.press(mouse.x, mouse.y);
            }
            onPositionChanged: mouse => dial.move(mouse.x, mouse.y)
            onReleased: dial.release()
            onCanceled: dial.release()
        }
        HoverHandler {
            cursorShape: root.idleOrFinished ? Qt.PointingHandCursor : Qt.ArrowCursor
        }

        FocusDialReadout {
            anchors.centerIn: parent
            width: Math.max(0, 0.77 * root.d)
            dial: dial
        }
    }

    FocusDialControls {
        id: controls
        visible: root.showsControls
        anchors.horizontalCenter: parent.horizontalCenter
        y: face.y + root.d + Theme.metrics.space(4)
        dial: dial
    }
}

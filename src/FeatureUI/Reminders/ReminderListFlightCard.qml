pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders

// The reminders being carried onto a list, drawn from the flight: up to
// three fanned cards under the pointer, the front one with the list's ring,
// the glyph tile and the lead's title, and a count badge for several. While
// compact the card is a pill measured to its content. Laid over the columns
// (top-left at their origin); takes no input and is not read out.
Item {
    id: root

    required property ReminderListFlight flight

    // The front row's natural width, measured for the flight of that serial.
    property int measuredSerial: -1
    property real measuredWidth: 0
    readonly property var layout: flight.cargoAnimation, flight.isCompact, flight.serial,
        flight.cardLayout(measuredSerial, measuredWidth, Theme.metrics.rowHeight, Theme.metrics.space(1), Theme.metrics.space(3), Theme.metrics.space(5))
    readonly property int layers: Math.min(flight.count, 3)
    readonly property var fan: [[0, 0, 0], [-3.5, 3, 4], [3, -3, 7]]
    readonly property bool reduceMotion: Theme.motion.reduceMotion

    // What is drawn, driven by the flight's named animations.
    property real lagX: 0
    property real lagY: 0
    property real shownScale: 1
    property real shownTilt: 0
    property real cardWidth: 0
    property real cardHeight: 0

    objectName: "reminderListFlightCard"
    enabled: false
    visible: flight.hasCargo
    Accessible.ignored: true

    function run(animation, property, to, map) {
        animation.stop();
        const ms = Motion.duration(map);
        if (ms <= 0) {
            root[property] = to;
            return;
        }
        animation.property = property;
        animation.to = to;
        animation.duration = ms;
        animation.easing = Motion.easing(map);
        animation.start();
    }
    function follow() {
        run(lagXAnimation, "lagX", flight.lag.x, flight.lookAnimation);
        run(lagYAnimation, "lagY", flight.lag.y, flight.lookAnimation);
        run(scaleAnimation, "shownScale", flight.scale, flight.lookAnimation);
        run(tiltAnimation, "shownTilt", flight.tilt, flight.tiltAnimation);
        const fade = flight.opacityAnimation;
        opacityAnimation.stop();
        if (Motion.duration(fade) <= 0) {
            stack.opacity = flight.opacity;
        } else {
            opacityPause.duration = fade.delay || 0;
            opacityTo.to = flight.opacity;
            opacityTo.duration = Motion.duration(fade);
            opacityTo.easing = Motion.easing(fade);
            opacityAnimation.start();
        }
    }
    function resize() {
        if (!root.layout || root.layout.width === undefined)
            return;
        // A fresh flight takes its size at once; the change to the pill animates.
        const map = root.reduceMotion ? Motion.easeOut(0.16) : Motion.spring(0.36, 0.72);
        const animate = root.cardWidth > 0 && root.layout.compact;
        run(widthAnimation, "cardWidth", root.layout.width, animate ? map : ({}));
        run(heightAnimation, "cardHeight", root.layout.height, animate ? map : ({}));
    }
    function measure() {
        root.measuredSerial = root.flight.serial;
        root.measuredWidth = measuring.implicitWidth;
    }

    onLayoutChanged: resize()
    Component.onCompleted: {
        flight.takeHold();
        follow();
        resize();
    }
    Connections {
        target: root.flight
        function onLookChanged() { root.follow(); }
        function onSerialChanged() {
            root.cardWidth = 0;
            root.flight.takeHold();
            root.measure();
            root.follow();
        }
    }

    NumberAnimation { id: lagXAnimation; target: root }
    NumberAnimation { id: lagYAnimation; target: root }
    NumberAnimation { id: scaleAnimation; target: root }
    NumberAnimation { id: tiltAnimation; target: root }
    NumberAnimation { id: widthAnimation; target: root }
    NumberAnimation { id: heightAnimation; target: root }
    SequentialAnimation {
        id: opacityAnimation
        PauseAnimation { id: opacityPause }
        NumberAnimation { id: opacityTo; target: stack; property: "opacity" }
    }

    component CardRow: Row {
        spacing: Theme.metrics.space(2)
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            radius: 7
            color: "transparent"
            border.width: 1.5
            border.color: root.flight.hasListColor ? root.flight.listColor : Theme.colors.textTertiary
        }
        IconTile {
            anchors.verticalCenter: parent.verticalCenter
            symbol: root.flight.glyphSymbol
            hue: root.flight.glyphHue
            size: Theme.metrics.rowHeight * 0.8
        }
    }

    // The hidden copy that measures the front row at its natural width.
    Row {
        id: measuring
        visible: false
        spacing: Theme.metrics.space(2)
        CardRow {}
        Text {
            text: root.flight.title
            font: Theme.typography.bodyEmphasized
        }
        onImplicitWidthChanged: root.measure()
    }

    Item {
        id: stack
        anchors.fill: parent

        Repeater {
            model: root.layers
            delegate: Item {
                id: layer
                required property int index
                readonly property var look: root.fan[index]
                readonly property bool front: index === 0
                // The back cards trail the pointer; the front one is on it.
                property real px: root.flight.pointer.x
                property real py: root.flight.pointer.y
                Behavior on px {
                    enabled: !layer.front && !root.reduceMotion
                    NumberAnimation { duration: Motion.duration(Motion.spring(0.1 + 0.06 * layer.index, 0.66)); easing: Motion.easing(Motion.spring(0.1 + 0.06 * layer.index, 0.66)) }
                }
                Behavior on py {
                    enabled: !layer.front && !root.reduceMotion
                    NumberAnimation { duration: Motion.duration(Motion.spring(0.1 + 0.06 * layer.index, 0.66)); easing: Motion.easing(Motion.spring(0.1 + 0.06 * layer.index, 0.66)) }
                }

                objectName: "flightCardLayer" + index
                z: root.layers - index
                width: root.cardWidth
                height: root.cardHeight
                x: px + root.lagX + look[1] - (root.layout.holdX || 0)
                y: py + root.lagY + look[2] - (root.layout.holdY || 0)
                transform: [
                    Rotation {
                        origin.x: root.layout.holdX || 0
                        origin.y: root.layout.holdY || 0
                        angle: root.shownTilt + layer.look[0]
                    },
                    Scale {
                        origin.x: (root.layout.holdX || 0) - layer.look[1]
                        origin.y: (root.layout.holdY || 0) - layer.look[2]
                        xScale: root.shownScale
                        yScale: root.shownScale
                    }
                ]

                ShadowRect {
                    anchors.fill: parent
                    radius: Theme.metrics.cornerRadiusMedium
                    color: Qt.rgba(0, 0, 0, root.flight.hasTarget ? 0.16 : 0.24)
                    blur: root.flight.hasTarget ? 6 : 16
                    offsetY: root.flight.hasTarget ? 3 : 11
                }
                ShadowRect {
                    anchors.fill: parent
                    radius: Theme.metrics.cornerRadiusMedium
                    color: Qt.rgba(0, 0, 0, 0.14)
                    blur: 1.5
                    offsetY: 1
                }
                Rectangle {
                    objectName: "flightCardFace"
                    anchors.fill: parent
                    radius: Theme.metrics.cornerRadiusMedium
                    color: Theme.colors.surfaceElevated
                    border.color: layer.front && root.flight.hasTarget ? Theme.colors.accent : Theme.colors.cardBorder
                    border.width: layer.front && root.flight.hasTarget ? 1.5 : Theme.metrics.borderWidth
                }
                Row {
                    visible: layer.front
                    x: Theme.metrics.space(3)
                    width: parent.width - 2 * Theme.metrics.space(3)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.metrics.space(2)
                    clip: true
                    CardRow { id: leading }
                    Text {
                        objectName: "flightCardTitle"
                        width: Math.max(0, parent.width - leading.width - parent.spacing)
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.flight.title
                        font: Theme.typography.bodyEmphasized
                        color: Theme.colors.textPrimary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                Rectangle {
                    objectName: "flightCardBadge"
                    visible: layer.front && root.flight.count > 1
                    x: parent.width - width + Theme.metrics.space(2)
                    y: -Theme.metrics.space(2)
                    width: badgeText.implicitWidth + 2 * (Theme.metrics.space(1) + 2)
                    height: badgeText.implicitHeight + 4
                    radius: height / 2
                    color: Theme.colors.accent
                    Text {
                        id: badgeText
                        anchors.centerIn: parent
                        text: root.flight.count
                        font.family: Theme.typography.caption.family
                        font.pixelSize: Theme.typography.caption.pixelSize
                        font.bold: true
                        color: Theme.colors.accentText
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Focus
import Vantle.Theming

// The lifted task under the pointer: a ring in its list's colour, its
// title and time, on an elevated card with a deep shadow, tilted and scaled
// as the drag model says; over the zone it takes a slot's size. Placed by
// its centre in the page's space; takes no input and is not read out.
Item {
    id: root

    property FocusTaskBoard board
    readonly property FocusDragModel drag: board ? board.drag : null

    readonly property bool over: drag !== null && drag.isOverDropZone
    readonly property size displaySize: board && drag.flying ? board.displaySize(drag.size, over, drag.slotFrame, Theme.metrics.space(3)) : Qt.size(0, 0)
    // Whether the size shown is the one over the zone; crossing the zone's
    // edge animates the change, a new flight takes its size at once.
    property bool sizedOver: false
    readonly property string ringText: board && drag.flying ? board.colorOf(drag.listColorHex) : ""
    property real centreX: 0
    property real centreY: 0

    objectName: "focusDragFloatingCard"
    visible: drag !== null && drag.flying
    enabled: false
    Accessible.ignored: true
    width: 0
    height: 0
    onDisplaySizeChanged: {
        const animate = root.drag !== null && root.drag.flying && root.width > 0 && root.sizedOver !== root.over;
        root.sizedOver = root.over;
        resize.stop();
        if (!animate) {
            root.width = root.displaySize.width;
            root.height = root.displaySize.height;
            return;
        }
        resizeWidth.to = root.displaySize.width;
        resizeHeight.to = root.displaySize.height;
        resize.start();
    }
    x: centreX - width / 2
    y: centreY - height / 2

    Component.onCompleted: follow()
    Connections {
        target: root.drag
        function onFlightChanged() {
            root.follow();
        }
    }

    // Each change of the flight names its own animation: while carried the
    // card sits under the pointer and only tilt and scale spring; let go, it
    // glides to its target with the model's spring or curve.
    function follow() {
        const d = root.drag;
        if (!d || !d.flying) {
            glide.stop();
            look.stop();
            return;
        }
        const ms = Motion.duration(d.animation);
        if (ms <= 0) {
            glide.stop();
            look.stop();
            root.centreX = d.position.x;
            root.centreY = d.position.y;
            root.scale = d.scale;
            root.rotation = d.tilt;
            return;
        }
        const curve = Motion.easing(d.animation);
        if (d.released) {
            glide.stop();
            glideX.easing = curve;
            glideY.easing = curve;
            glideX.duration = ms;
            glideY.duration = ms;
            glideX.to = d.position.x;
            glideY.to = d.position.y;
            glide.start();
        } else {
            glide.stop();
            root.centreX = d.position.x;
            root.centreY = d.position.y;
        }
        look.stop();
        lookScale.easing = curve;
        lookTilt.easing = curve;
        lookScale.duration = ms;
        lookTilt.duration = ms;
        lookScale.to = d.scale;
        lookTilt.to = d.tilt;
        look.start();
    }

    ParallelAnimation {
        id: glide
        NumberAnimation {
            id: glideX
            target: root
            property: "centreX"
        }
        NumberAnimation {
            id: glideY
            target: root
            property: "centreY"
        }
    }
    ParallelAnimation {
        id: look
        NumberAnimation {
            id: lookScale
            target: root
            property: "scale"
        }
        NumberAnimation {
            id: lookTilt
            target: root
            property: "rotation"
        }
    }

    ParallelAnimation {
        id: resize
        NumberAnimation {
            id: resizeWidth
            target: root
            property: "width"
            duration: Motion.duration(Theme.motion.quick)
            easing: Motion.easing(Theme.motion.quick)
        }
        NumberAnimation {
            id: resizeHeight
            target: root
            property: "height"
            duration: Motion.duration(Theme.motion.quick)
            easing: Motion.easing(Theme.motion.quick)
        }
    }

    ShadowRect {
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusMedium
        color: Qt.rgba(0, 0, 0, 0.32)
        blur: 26
        offsetY: 16
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusMedium
        color: Theme.colors.surfaceElevated
        border.color: Theme.colors.cardBorder
        border.width: Theme.metrics.borderWidth
    }

    Rectangle {
        id: ring
        objectName: "focusDragRing"
        x: Theme.metrics.space(3)
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        radius: 9
        color: "transparent"
        border.width: 1.5
        border.color: root.ringText.length > 0 ? root.ringText : Theme.colors.textTertiary
        Symbol {
            anchors.centerIn: parent
            visible: root.drag !== null && root.drag.isCompleted
            name: "checkmark"
            pointSize: 10
            color: ring.border.color
        }
    }
    Column {
        x: ring.x + ring.width + Theme.metrics.space(3)
        width: parent.width - x - Theme.metrics.space(3)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(0)
        Text {
            objectName: "focusDragTitle"
            width: parent.width
            text: root.drag ? root.drag.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: Qt.font({ family: Theme.typography.bodyEmphasized.family, pixelSize: Theme.typography.bodyEmphasized.pixelSize, weight: Theme.typography.bodyEmphasized.weight, strikeout: root.drag !== null && root.drag.isCompleted })
            color: Theme.colors.textPrimary
        }
        Text {
            width: parent.width
            visible: text.length > 0
            text: root.drag ? root.drag.subtitle : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.typography.caption
            color: Theme.colors.textSecondary
        }
    }
}

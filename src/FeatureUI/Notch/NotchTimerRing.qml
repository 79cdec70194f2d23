pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// The progress ring of the collapsed notch's timer wing: a faint white track
// and the accent arc of the time left from 12 o'clock clockwise, dimmed with
// a pause symbol while paused. The arc glides linearly over each second
// while a second moves its end by half a pixel or more; in a longer run, or
// under reduced motion, it steps once a second (a glide there would redraw
// the notch every frame for a change no one can see).
Item {
    id: root

    // The share of the run that is over, 0 … 1.
    property real progress: 0
    property bool isPaused: false
    // Seconds of the whole run; 0 when unknown (the arc then glides).
    property real duration: 0

    readonly property real radius: Math.min(width, height) / 2 - 1
    readonly property bool glides: root.duration <= 0 || 2 * Math.PI * root.radius / root.duration >= 0.5

    property real remainingShare: 1 - Math.max(0, Math.min(1, root.progress))

    objectName: "notchTimerRing"

    Behavior on remainingShare {
        enabled: !Theme.motion.reduceMotion && root.glides
        NumberAnimation {
            duration: 1000
            easing.type: Easing.Linear
        }
    }

    onRemainingShareChanged: canvas.requestPaint()
    onIsPausedChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const r = root.radius;
            const cx = width / 2;
            const cy = height / 2;
            ctx.lineWidth = 2;
            ctx.strokeStyle = Qt.rgba(1, 1, 1, 0.22);
            ctx.beginPath();
            ctx.arc(cx, cy, r, 0, 2 * Math.PI);
            ctx.stroke();
            if (root.remainingShare <= 0)
                return;
            const accent = Theme.colors.accent;
            ctx.strokeStyle = Qt.rgba(accent.r, accent.g, accent.b, root.isPaused ? 0.45 : 1);
            ctx.lineCap = "round";
            ctx.beginPath();
            ctx.arc(cx, cy, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * root.remainingShare);
            ctx.stroke();
        }
    }

    Symbol {
        objectName: "notchTimerRingPause"
        anchors.centerIn: parent
        visible: root.isPaused
        name: "pause.fill"
        pointSize: Theme.metrics.iconSize * 0.45
        color: Qt.rgba(1, 1, 1, 0.7)
    }
}

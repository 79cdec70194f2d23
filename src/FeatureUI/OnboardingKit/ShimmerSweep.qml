pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.OnboardingKit

// A band of light crossing the item in a burst of 0.88 s at the start of
// every 4 s, redrawn only during the bursts. Takes no input; decorative.
Item {
    id: root

    readonly property var frame: OnboardingLook.shimmer(timeline.time, root.width)

    Accessible.ignored: true
    enabled: false

    TimelineDriver {
        id: timeline
        kind: TimelineDriver.Burst
        period: 4
        activeFraction: 0.22
        frameRate: 30
        running: root.visible && !AmbientMotion.rests
    }

    Rectangle {
        objectName: "shimmerBand"
        x: root.frame.x
        y: 0
        width: root.frame.width
        height: root.height
        rotation: 18
        opacity: root.frame.active && !AmbientMotion.rests ? 1 : 0
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0) }
            GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.35) }
            GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
        }
    }
}

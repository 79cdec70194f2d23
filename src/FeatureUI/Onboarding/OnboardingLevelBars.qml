pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.Onboarding

// Three accent bars bouncing out of phase, 14 × 12 (OnboardingLevelMeter
// sets their rates, phases and ranges); still at 60 % under reduce motion,
// and the bounce starts over from its phases whenever the meter shows again.
// Decorative: no input, nothing for screen readers.
Item {
    id: root

    property real seconds: 0
    // Resting, out of sight or on a renderer that paints with the processor, as under reduce motion.
    readonly property bool still: Theme.motion.reduceMotion || AmbientMotion.rests
    readonly property bool bouncing: root.visible && !root.still

    implicitWidth: 14
    implicitHeight: 12
    Accessible.ignored: true

    onBouncingChanged: root.seconds = 0

    FrameAnimation {
        running: root.bouncing
        onTriggered: root.seconds += frameTime
    }

    Repeater {
        model: 3

        Rectangle {
            required property int index

            objectName: "levelBar" + index
            width: 3
            x: OnboardingLevelMeter.centreX(index, root.width) - width / 2
            height: OnboardingLevelMeter.barHeight(index, root.seconds, root.height, root.still)
            y: root.height - height
            radius: 1.5
            color: Theme.colors.accent
        }
    }
}

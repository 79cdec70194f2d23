pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// Three accent bars bouncing out of phase, 14 × 12; still under reduce
// motion. Decorative: no input, nothing for screen readers.
Item {
    id: root

    implicitWidth: 14
    implicitHeight: 12
    Accessible.ignored: true

    Repeater {
        model: [
            { "low": 0.35, "high": 1.0, "duration": 520, "phase": 0 },
            { "low": 0.25, "high": 0.8, "duration": 440, "phase": 180 },
            { "low": 0.4, "high": 0.95, "duration": 600, "phase": 320 }
        ]

        Rectangle {
            id: bar
            required property var modelData
            required property int index
            property real level: bar.modelData.high

            width: 3
            x: bar.index * 5 + 0.5
            height: root.height * bar.level
            y: root.height - height
            radius: 1.5
            color: Theme.colors.accent

            SequentialAnimation on level {
                running: root.visible && !Theme.motion.reduceMotion && !AmbientMotion.rests
                loops: Animation.Infinite
                PauseAnimation { duration: bar.modelData.phase }
                SequentialAnimation {
                    loops: Animation.Infinite
                    NumberAnimation { to: bar.modelData.low; duration: bar.modelData.duration / 2; easing.type: Easing.InOutSine }
                    NumberAnimation { to: bar.modelData.high; duration: bar.modelData.duration / 2; easing.type: Easing.InOutSine }
                }
            }
        }
    }
}

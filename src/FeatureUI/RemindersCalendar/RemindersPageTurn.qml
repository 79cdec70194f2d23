import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.RemindersCalendar

// A page turned by a drag resting on a period arrow dissolves into the next.
// While the arrow is lit (with micro animations), the page is drawn through
// this layer, so it holds the last frame of the old page when the turn
// comes; then it stops following the page and fades out over the new one,
// with the curve the turn names. A turn that names none (micro animations
// off, the arrows pressed) just shows the new page.
ShaderEffectSource {
    id: root

    required property RemindersCalendarController controller
    // What turns: the month grid or the week.
    property Item page: null
    readonly property bool armed: root.controller.litChevron !== 0 && Theme.motion.enableMicroAnimations
    readonly property bool turning: fade.running

    objectName: "pageTurn"
    sourceItem: root.armed || root.turning ? root.page : null
    visible: root.sourceItem !== null
    live: !root.turning
    hideSource: root.armed && !root.turning
    enabled: false
    Accessible.ignored: true

    NumberAnimation {
        id: fade
        target: root
        property: "opacity"
        from: 1
        to: 0
        onStopped: root.opacity = 1
    }
    Connections {
        target: root.controller
        function onPeriodChanged() {
            const turn = root.controller.turnAnimation;
            const duration = Motion.duration(turn); // 0: the change names no animation
            if (duration <= 0 || !root.armed || root.turning)
                return;
            fade.duration = duration;
            fade.easing = Motion.easing(turn);
            fade.restart();
        }
    }
}

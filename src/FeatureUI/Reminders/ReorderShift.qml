import QtQuick
import Vantle.Design

// How one reorderable item is drawn off its resting place along one axis:
// the gap it opens for the dragged item (`follow`), at once for the dragged
// item itself, and after a drop the glide from where it was drawn into its
// new place (`settle`). `position` is the item's resting place along the
// axis; it draws itself at `drawnOffset` from it.
QtObject {
    id: shift

    property real position: 0
    property real gap: 0
    property real settleDelta: 0
    property real settleBase: 0
    property real settleProgress: 0
    readonly property real drawnOffset: gap + settleProgress * (settleDelta - (position - settleBase))

    readonly property NumberAnimation gapAnimation: NumberAnimation { target: shift; property: "gap" }
    readonly property NumberAnimation settleAnimation: NumberAnimation { target: shift; property: "settleProgress"; to: 0 }

    // Toward the gap `target`: along `motion`, or at once while `pinned`.
    function follow(target: real, pinned: bool, motion: var) {
        if (!pinned && (shift.gapAnimation.running ? shift.gapAnimation.to === target : shift.gap === target))
            return;
        shift.gapAnimation.stop();
        if (pinned)
            shift.gap = target;
        else
            shift.run(shift.gapAnimation, shift.gap, target, motion);
    }

    // No gap; from `drawn` (NaN: nowhere) into the place at `here`, along `motion`.
    function settle(drawn: real, here: real, motion: var) {
        shift.follow(0, true, motion); // the gap closes at once
        if (isNaN(drawn))
            return;
        shift.settleDelta = drawn - here;
        shift.settleBase = shift.position;
        shift.settleProgress = 1;
        shift.run(shift.settleAnimation, 1, 0, motion);
    }

    // `animation` untyped: Qt 6.4's qmllint crashes on an animation-typed
    // parameter of this object when it lints the files that use it.
    function run(animation: var, from: real, to: real, motion: var) {
        animation.stop();
        animation.from = from;
        animation.to = to;
        animation.duration = Motion.duration(motion);
        animation.easing = Motion.easing(motion);
        animation.start();
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Design

// The press look of the icon segments: a pressed segment shrinks to 0.92
// on a quick spring (only while `scalesWhenPressed`, which follows the
// theme's micro-animations) and the pointer is the pointing hand. It draws
// no look of its own and does not dim.
T.AbstractButton {
    id: root

    property bool scalesWhenPressed: true

    // Reached with Tab; a click leaves the keys where they were (the rows,
    // the calendar), so Space after switching acts on the selection there.
    focusPolicy: Qt.TabFocus
    padding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    background: null
    scale: root.down && root.scalesWhenPressed ? 0.92 : 1

    Behavior on scale {
        NumberAnimation {
            readonly property var spring: Motion.spring(0.25, 0.6)
            duration: Motion.duration(spring)
            easing: Motion.easing(spring)
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}

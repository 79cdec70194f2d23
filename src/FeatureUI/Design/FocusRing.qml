import QtQuick
import Vantle.Theming

// Where the keyboard focus is: a ring in the focus ring colour round the
// item it fills, shown while `shown` (a control's visualFocus: reached by
// Tab or the arrows, not by a click). Drawn over the control, outside it.
// With `control`, a control hidden while it has the focus hands the focus
// on to the next control of the Tab chain, so the keys never go to a
// control nobody sees.
Rectangle {
    id: ring

    property bool shown: false
    // The corner radius of what it rings; the ring follows it at its distance.
    property real innerRadius: Theme.metrics.cornerRadiusSmall
    property Item control: null

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -3
    z: 100
    visible: shown
    radius: innerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Theme.colors.focusRing

    // Also when the control is hidden while its window has not the keys
    // (another window took them): it gets them back with the window, and
    // hands them on then.
    function handOn() {
        const control = ring.control;
        if (control && !control.visible && control.activeFocus) {
            const next = control.nextItemInFocusChain(true);
            if (next && next !== control)
                next.forceActiveFocus(Qt.TabFocusReason);
        }
    }
    Connections {
        target: ring.control
        function onVisibleChanged() {
            ring.handOn();
        }
        function onActiveFocusChanged() {
            ring.handOn();
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// A button that draws its own look (its contentItem): adds only the pointing
// hand, the dimming, 0.7 while pressed and 0.45 when disabled, and the focus
// ring. It adds no hit shape: set containmentMask for one. The hand is the
// button's own cursor, not a hover handler's: a sheet holds dozens of these.
// Tab reaches it (a caller that sets no focus policy keeps the control's own)
// and an assistive tool's press clicks it.
T.AbstractButton {
    id: root

    // The corner radius of what the button draws, for its focus ring.
    property real focusRingRadius: Theme.metrics.cornerRadiusSmall

    padding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: !enabled ? 0.45 : (down ? 0.7 : 1)
    // Its text names it where its page gives no name.
    AccessibleHint.defaultName: root.text
    AccessibleHint.onActivated: {
        if (root.checkable)
            root.toggle();
        root.clicked();
    }

    HandCursor {}
    FocusRing {
        shown: root.visualFocus
        innerRadius: root.focusRingRadius
        control: root
    }
}

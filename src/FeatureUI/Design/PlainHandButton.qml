pragma ComponentBehavior: Bound
import QtQuick.Templates as T
import Vantle.Design

// A button that draws its own look (its contentItem): adds only the pointing
// hand and the dimming, 0.7 while pressed and 0.45 when disabled. It adds no
// hit shape: set containmentMask for one. The hand is the button's own
// cursor, not a hover handler's: a sheet holds dozens of these.
T.AbstractButton {
    id: root

    padding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: !enabled ? 0.45 : (down ? 0.7 : 1)

    HandCursor {}
}

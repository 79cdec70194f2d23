import QtQuick

// Put first in a popup's background: every press, release, wheel turn and
// hover inside the popup that its controls leave (a label, the padding, the
// blank beside a row of chips) ends here instead of passing through to the
// control under the popup. A non-modal popup does not hold them itself.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    cursorShape: Qt.ArrowCursor
    onWheel: wheel => wheel.accepted = true
}

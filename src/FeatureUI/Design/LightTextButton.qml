import QtQuick
import Vantle.Design

// PlainHandButton's behaviour for a text views make by the dozen (a month's
// "+N more"): the pointing hand, 0.7 while pressed and 0.45 when disabled,
// focus on a click and from Tab, Space, a button to accessibility; no
// templated control under it. It draws its text itself (set `font`,
// `color`, the paddings).
Text {
    id: root

    property string accessibleName

    signal clicked()

    activeFocusOnTab: true
    opacity: !enabled ? 0.45 : (area.pressed ? 0.7 : 1)
    maximumLineCount: 1
    // Handed to accessibility only once a tool turns it on.
    AccessibleHint.role: Accessible.Button
    AccessibleHint.name: root.accessibleName.length > 0 ? root.accessibleName : root.text
    AccessibleHint.focusable: true
    AccessibleHint.onActivated: root.clicked()

    PressArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        focusTarget: root
        onClicked: root.clicked()
    }
}

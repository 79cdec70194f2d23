import QtQuick
import Vantle.Design

// ThemedCheckbox's look and behaviour for views that make hundreds of them
// (a month of calendar chips): no templated control under it, only the
// glyph and a press area. Shows `isOn` as the caller owns it and reports a
// click (or Space while it has focus) through clicked(); it takes focus on
// a click and from Tab like the control, dims to 0.7 while pressed and to
// 0.45 when disabled, and shows the pointing hand.
CheckboxGlyph {
    id: root

    property string accessibleName
    // False for a copy that only shows the box: drawn as it is (not dimmed
    // as a disabled one), it takes no clicks, focus or pointing hand.
    property bool interactive: true

    signal clicked()

    activeFocusOnTab: root.interactive
    // The box's own dimming under the 0.45 of a disabled one, as the control's.
    opacity: !enabled ? 0.45 * 0.5 : (area.pressed ? 0.7 : 1)
    // Handed to accessibility only once a tool turns it on.
    AccessibleHint.role: Accessible.CheckBox
    AccessibleHint.checkable: true
    AccessibleHint.checked: root.isOn
    AccessibleHint.focusable: true
    AccessibleHint.name: root.accessibleName.length > 0 ? root.accessibleName : (root.isOn ? qsTr("Completed") : qsTr("Not completed"))
    AccessibleHint.onActivated: root.clicked()
    PressArea {
        id: area
        anchors.fill: parent
        enabled: root.interactive
        cursorShape: root.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
        focusTarget: root
        onClicked: root.clicked()
    }
}

import QtQuick
import Vantle.Design

// ThemedCheckbox's look and behaviour for views that make hundreds of them
// (a month of calendar chips): no templated control under it, only the
// glyph and a mouse area. Shows `isOn` as the caller owns it and reports a
// click (or Space while it has focus) through clicked(); it takes focus on
// a click and from Tab like the control, dims to 0.7 while pressed and to
// 0.45 when disabled, and shows the pointing hand.
CheckboxGlyph {
    id: root

    property string accessibleName

    signal clicked()

    activeFocusOnTab: true
    // The box's own dimming under the 0.45 of a disabled one, as the control's.
    opacity: !enabled ? 0.45 * 0.5 : (area.pressed ? 0.7 : 1)
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: root.isOn
    Accessible.focusable: true
    Accessible.name: root.accessibleName.length > 0 ? root.accessibleName : (root.isOn ? qsTr("Completed") : qsTr("Not completed"))
    Accessible.onPressAction: root.clicked()
    Accessible.onToggleAction: root.clicked()
    Keys.onReleased: (event) => {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat) {
            event.accepted = true;
            root.clicked();
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onPressed: root.forceActiveFocus(Qt.MouseFocusReason)
        onClicked: root.clicked()
    }
}

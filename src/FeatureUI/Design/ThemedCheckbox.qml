pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design

// The one tick box: shows `checked` as the caller owns it and reports a
// click through clicked(); it never changes `checked` itself. The shape
// follows the theme's checkbox style. `accessibleName` names what is ticked
// ("Completed"/"Not completed" when empty); the whole square takes clicks.
PlainHandButton {
    id: root

    property bool isOn: false
    property var tint: null
    property string accessibleName

    checkable: false
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: root.isOn
    Accessible.name: root.accessibleName.length > 0 ? root.accessibleName : (root.isOn ? qsTr("Completed") : qsTr("Not completed"))

    contentItem: CheckboxGlyph {
        isOn: root.isOn
        tint: root.tint
        // The box's own dimming, under the button's 0.45.
        opacity: root.enabled ? 1 : 0.5
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Design

// The one tick box: shows `isOn` as the caller owns it and reports a click
// through clicked(); it never changes it itself. The shape follows the
// theme's checkbox style. `accessibleName` names what is ticked
// ("Completed"/"Not completed" when empty); the whole square takes clicks.
// A check box underneath, so assistive tools read a check box and its
// state; Tab reaches it, and it dims to 0.7 while pressed and 0.45 when
// disabled.
T.CheckBox {
    id: root

    property bool isOn: false
    property var tint: null
    property string accessibleName

    checked: root.isOn
    // A click leaves the state to the caller.
    nextCheckState: () => root.checkState
    padding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: !enabled ? 0.45 : (down ? 0.7 : 1)
    indicator: null
    Accessible.name: root.accessibleName.length > 0 ? root.accessibleName : (root.isOn ? qsTr("Completed") : qsTr("Not completed"))
    AccessibleHint.onActivated: root.clicked()

    HandCursor {}
    FocusRing {
        shown: root.visualFocus
        control: root
    }

    contentItem: CheckboxGlyph {
        isOn: root.isOn
        tint: root.tint
        // The box's own dimming, under the button's 0.45.
        opacity: root.enabled ? 1 : 0.5
    }
}

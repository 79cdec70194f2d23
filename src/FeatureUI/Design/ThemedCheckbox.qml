pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// The one tick box: shows `checked` as the caller owns it and reports a
// click through clicked(); it never changes `checked` itself. The shape
// follows the theme's checkbox style. `accessibleName` names what is ticked
// ("Completed"/"Not completed" when empty); the whole square takes clicks.
PlainHandButton {
    id: root

    property bool isOn: false
    property var tint: null
    property string accessibleName

    readonly property real side: Theme.metrics.iconSize * 1.2
    readonly property string style: Theme.icons.checkboxStyle
    readonly property real cornerRadius: style === "circle" ? side * 0.5 : (style === "square" ? 3 : side * 0.3)
    readonly property color ringColor: isOn ? Theme.colors.success : ((tint === null || tint === undefined) ? Theme.colors.textTertiary : tint)

    checkable: false
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: root.isOn
    Accessible.name: root.accessibleName.length > 0 ? root.accessibleName : (root.isOn ? qsTr("Completed") : qsTr("Not completed"))

    contentItem: Item {
        implicitWidth: root.side
        implicitHeight: root.side
        // The box's own dimming, under the button's 0.45.
        opacity: root.enabled ? 1 : 0.5

        Rectangle {
            objectName: "checkboxBox"
            anchors.fill: parent
            radius: root.cornerRadius
            color: root.isOn ? Theme.colors.success : "transparent"
            border.width: 1.5
            border.color: root.ringColor
        }
        Symbol {
            objectName: "checkboxMark"
            anchors.centerIn: parent
            visible: root.isOn
            name: "checkmark"
            pointSize: root.side * 0.55
            color: "white"
        }
    }
}

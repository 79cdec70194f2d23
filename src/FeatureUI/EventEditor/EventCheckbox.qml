pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// A rounded check box followed by its label; the whole row is the button.
// `checked` is the host's: a click anywhere on the row emits toggled() and
// the host flips it (the button never checks itself). No animation.
PlainHandButton {
    id: root

    property string label

    signal toggled()

    readonly property var look: EventEditorLooks.look(EventEditorLooks.Checkbox, root.checked ? EventEditorLooks.Selected : 0,
        "transparent", Theme.colors, Theme.isDark, Theme.metrics.borderWidth)

    checkable: false
    onClicked: root.toggled()
    Accessible.role: Accessible.CheckBox
    Accessible.name: root.label
    Accessible.checkable: true
    Accessible.checked: root.checked

    contentItem: Row {
        spacing: Theme.metrics.space(3)
        Rectangle {
            objectName: "checkboxBox"
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            radius: 7
            color: root.look.fill
            border.color: root.look.border
            border.width: root.look.borderWidth
            Symbol {
                objectName: "checkboxMark"
                anchors.centerIn: parent
                visible: root.checked
                name: "checkmark"
                pointSize: 12
                color: root.look.foreground
            }
        }
        Text {
            objectName: "checkboxLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            font: Theme.typography.body
            color: Theme.colors.textPrimary
        }
    }
}

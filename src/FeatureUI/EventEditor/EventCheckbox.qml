pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// A rounded check box followed by its label; the whole row is the button.
// `checked` is the host's: a click anywhere on the row emits toggled() and
// the host flips it (the button never checks itself). No animation. A
// check box underneath, so assistive tools read one and its state; Tab
// reaches it.
T.CheckBox {
    id: root

    property string label

    signal toggled()

    readonly property var look: EventEditorLooks.look(EventEditorLooks.Checkbox, root.checked ? EventEditorLooks.Selected : 0,
        "transparent", Theme.colors, Theme.isDark, Theme.metrics.borderWidth)

    // A click leaves the state to the host.
    nextCheckState: () => root.checkState
    padding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: !enabled ? 0.45 : (down ? 0.7 : 1)
    indicator: null
    onClicked: root.toggled()
    Accessible.name: root.label
    AccessibleHint.onActivated: root.clicked()

    HandCursor {}
    FocusRing {
        shown: root.visualFocus
        control: root
    }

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

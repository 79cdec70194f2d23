import QtQuick
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// The value of the editor's Alert field: the first alert and how many more,
// opening a picker that replaces the first alert or removes every alert.
// The picker is built by the popover's loader at each open, so this is no
// bound-component file: the content finds the editor through its context.
Item {
    id: root

    property EventEditorModel editor

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    function animated(change: var) {
        if (Theme.motion.enableMicroAnimations)
            Transaction.animate(Theme.motion.quick, change);
        else
            change();
    }

    PlainHandButton {
        id: button
        objectName: "alertButton"
        anchors.fill: parent
        focusPolicy: Qt.NoFocus
        Accessible.name: qsTr("Alert: %1").arg(root.editor.alertTitle)
        onClicked: root.editor.showAlertPopover = true
        contentItem: EventFieldValueLabel {
            objectName: "alertLabel"
            title: root.editor.alertTitle
        }

        StablePopover {
            id: popover
            objectName: "alertPopover"
            anchorAlignment: Qt.AlignLeft | Qt.AlignVCenter
            preferredEdge: PopoverPlacement.Leading
            readonly property bool shown: root.editor.showAlertPopover
            onShownChanged: shown ? open() : close()
            onClosed: root.editor.showAlertPopover = false
            content: Component {
                EventAlertPicker {
                    objectName: "alertFieldPicker"
                    // qmllint disable unqualified
                    presets: root.editor.alarmPresets
                    includesNone: true
                    isNoneChecked: root.editor.alarms.length === 0
                    isChecked: alarm => root.editor.isPrimaryAlarm(alarm)
                    customActionTitle: qsTr("Set Alert")
                    initialDate: root.editor.start
                    onPicked: alarm => root.animated(() => root.editor.pickPrimaryAlarm(alarm))
                    // qmllint enable unqualified
                }
            }
        }
    }
}

import QtQuick
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// The value of the editor's Alert field: the first alert and how many more,
// opening a picker that replaces the first alert or removes every alert.
// The popover is made the first time it is wanted and its picker by the
// popover's loader at each open, so this is no bound-component file: they
// find the editor through their creation context.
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
        focusPolicy: Qt.TabFocus
        Accessible.name: qsTr("Alert: %1").arg(root.editor.alertTitle)
        onClicked: root.editor.showAlertPopover = true
        contentItem: EventFieldValueLabel {
            objectName: "alertLabel"
            title: root.editor.alertTitle
        }

        // The picker's popover, made the first time it is wanted.
        FirstUseSlot {
            anchors.fill: parent
            wanted: root.editor.showAlertPopover
            component: StablePopover {
                objectName: "alertPopover"
                title: qsTr("Alert")
                anchorAlignment: Qt.AlignLeft | Qt.AlignVCenter
                preferredEdge: PopoverPlacement.Leading
                readonly property bool shown: root.editor.showAlertPopover // qmllint disable unqualified
                onShownChanged: shown ? open() : close()
                // Made on demand, often because it is wanted at once.
                Component.onCompleted: if (shown) open()
                onClosed: root.editor.showAlertPopover = false // qmllint disable unqualified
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
}

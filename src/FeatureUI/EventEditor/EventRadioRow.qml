pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// One choice of a group: a radio mark and its title (the button, which
// emits activated() also when already selected), then the choice's own
// trailing controls, usable only while the row is the selected one.
Row {
    id: root

    property string title
    property bool isSelected: false
    default property alias trailing: trailingSlot.data

    signal activated()

    readonly property var look: EventEditorLooks.look(EventEditorLooks.RadioMark, root.isSelected ? EventEditorLooks.Selected : 0,
        "transparent", Theme.colors, Theme.isDark, Theme.metrics.borderWidth)

    spacing: Theme.metrics.space(3)

    PlainHandButton {
        id: radio
        objectName: "radioButton"
        anchors.verticalCenter: parent.verticalCenter
        onClicked: root.activated()
        // Through the hint, handed over after the button's own role and state.
        AccessibleHint.role: Accessible.RadioButton
        Accessible.name: root.title
        AccessibleHint.checkable: true
        AccessibleHint.checked: root.isSelected

        contentItem: Row {
            spacing: Theme.metrics.space(3)
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                Rectangle {
                    objectName: "radioRing"
                    anchors.fill: parent
                    radius: 10
                    color: "transparent"
                    border.color: root.look.border
                    border.width: root.look.borderWidth
                }
                Rectangle {
                    objectName: "radioDot"
                    anchors.centerIn: parent
                    visible: root.isSelected
                    width: 10
                    height: 10
                    radius: 5
                    color: root.look.fill
                }
            }
            Text {
                objectName: "radioTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                textFormat: Text.PlainText
                font: Theme.typography.body
                color: Theme.colors.textPrimary
            }
        }
    }
    Item {
        id: trailingSlot
        objectName: "radioTrailing"
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.isSelected
        opacity: root.isSelected ? 1 : 0.55
        readonly property Item shown: children.length > 0 ? children[0] : null
        implicitWidth: shown ? shown.implicitWidth : 0
        implicitHeight: shown ? shown.implicitHeight : 0
        width: implicitWidth
        height: implicitHeight
    }
}

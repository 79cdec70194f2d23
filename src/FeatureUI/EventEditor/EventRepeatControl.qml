import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// The value of the editor's Repeat field: the frequency menu over the rule's
// summary, or, for a loaded rule with parts the editor cannot show, a
// "Custom" button that opens the user's calendar app (a plain label when
// there is none). The menu is made afresh at each opening, so its check
// marks always follow the draft (a checkable item unbinds itself when
// triggered).
Item {
    id: root

    property EventEditorModel editor
    property Menu menu: null

    // "Custom…": the host opens the more-options panel.
    signal customRequested()

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    function animated(change: var) {
        if (Theme.motion.enableMicroAnimations)
            Transaction.animate(Theme.motion.quick, change);
        else
            change();
    }

    function openMenu() {
        root.menu = menuComponent.createObject(button) as Menu;
        root.menu.popup(button, 0, button.height + Theme.metrics.space(1));
    }

    PlainHandButton {
        id: button
        objectName: "repeatButton"
        anchors.fill: parent
        enabled: !root.editor.repeatReadOnly || root.editor.canOpenInCalendar
        focusPolicy: Qt.TabFocus
        Accessible.name: root.editor.repeatReadOnly ? qsTr("Repeat: Custom") : qsTr("Repeat: %1").arg(root.editor.repeatSummary)
        Accessible.description: root.editor.repeatReadOnly ? qsTr("Opens your calendar app") : ""
        onClicked: root.editor.repeatReadOnly ? root.editor.openInCalendar() : root.openMenu()
        contentItem: EventFieldValueLabel {
            objectName: "repeatLabel"
            title: root.editor.repeatSummary
        }
        HoverToolTip {
            shown: root.editor.repeatReadOnly && root.editor.canOpenInCalendar && button.hovered
            text: qsTr("This event's recurrence uses options Vantle can't edit yet. Opens your calendar app.")
        }
    }

    Component {
        id: menuComponent
        Menu {
            objectName: "repeatMenu"
            onClosed: destroy()
            // The items read the control's model through its id.
            // qmllint disable unqualified
            MenuItem {
                objectName: "repeatNever"
                text: qsTr("Never")
                checkable: true
                checked: root.editor.repeatFrequency === -1
                onTriggered: root.animated(() => root.editor.setFrequency(-1))
            }
            MenuSeparator {}
            Repeater {
                model: [qsTr("Daily"), qsTr("Weekly"), qsTr("Monthly"), qsTr("Yearly")]
                delegate: MenuItem {
                    id: frequencyItem
                    required property string modelData
                    required property int index
                    objectName: "repeat" + frequencyItem.modelData
                    text: frequencyItem.modelData
                    checkable: true
                    checked: root.editor.repeatFrequency === frequencyItem.index
                    onTriggered: root.animated(() => root.editor.setFrequency(frequencyItem.index))
                }
            }
            MenuSeparator {}
            MenuItem {
                objectName: "repeatCustom"
                text: qsTr("Custom…")
                onTriggered: root.customRequested()
            }
            // qmllint enable unqualified
        }
    }
}

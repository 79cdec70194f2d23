pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Theming
import Vantle.Design

// The small editor a list is named or renamed in, as a popover's content:
// the heading, the name field and Cancel with the confirm button. It trims
// the name and hands a non-empty one to `saved`; Return in the field
// confirms, Escape cancels. The presenter closes the popover on either.
EditorPopoverSurface {
    id: root

    // The heading and the confirm button's title, shown as given.
    property string title
    property string confirmTitle
    // The text being edited; the caller gives the initial name.
    property alias name: field.text

    signal saved(string name)
    signal cancelled

    readonly property string trimmedName: field.text.trim()

    function save() {
        if (root.trimmedName.length > 0)
            root.saved(root.trimmedName);
    }

    objectName: "reminderListNameEditor"
    width: 260
    implicitWidth: 260
    implicitHeight: column.implicitHeight + 2 * Theme.metrics.space(3)

    FocusScope {
        id: scope
        width: 260
        height: root.implicitHeight
        focus: true
        Keys.onEscapePressed: event => {
            event.accepted = true;
            root.cancelled();
        }

        Column {
            id: column
            x: Theme.metrics.space(3)
            y: Theme.metrics.space(3)
            width: parent.width - 2 * Theme.metrics.space(3)
            spacing: Theme.metrics.space(3)

            Text {
                objectName: "nameEditorTitle"
                width: parent.width
                text: root.title
                textFormat: Text.PlainText
                font: Theme.typography.headline
                color: Theme.colors.textPrimary
                elide: Text.ElideRight
            }

            Rectangle {
                width: parent.width
                height: 30
                radius: Theme.metrics.cornerRadiusSmall
                color: Theme.colors.surfaceMuted

                TextField {
                    id: field
                    objectName: "nameEditorField"
                    x: Theme.metrics.space(2)
                    width: parent.width - 2 * Theme.metrics.space(2)
                    anchors.verticalCenter: parent.verticalCenter
                    focus: true
                    placeholderText: qsTr("List name")
                    placeholderTextColor: Theme.colors.textTertiary
                    font: Theme.typography.body
                    color: Theme.colors.textPrimary
                    background: null
                    padding: 0
                    onAccepted: root.save()
                }
            }

            Row {
                anchors.right: parent.right
                spacing: Theme.metrics.space(2)

                SecondaryButton {
                    objectName: "nameEditorCancel"
                    text: qsTr("Cancel")
                    onClicked: root.cancelled()
                }
                PrimaryButton {
                    objectName: "nameEditorConfirm"
                    text: root.confirmTitle
                    enabled: root.trimmedName.length > 0
                    onClicked: root.save()
                }
            }
        }
    }

    Component.onCompleted: field.forceActiveFocus()
}

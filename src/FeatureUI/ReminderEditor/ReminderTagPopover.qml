pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.ReminderEditor
import Vantle.Theming

// The tag popover: the tag field (Return, a space or a comma commits), the
// draft's tags as chips with their remove buttons, and the suggestions.
ReminderPopoverColumn {
    id: root

    required property ReminderEditorModel editor
    readonly property alias field: field

    contentWidth: 280

    function focusField() {
        field.forceActiveFocus();
    }

    EditorFieldBackground {
        Layout.fillWidth: true
        Layout.preferredHeight: field.implicitHeight + 2 * Theme.metrics.space(2)
        isFocused: field.activeFocus
        TextField {
            id: field
            objectName: "tagField"
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: Theme.metrics.space(2)
            rightPadding: Theme.metrics.space(2)
            placeholderText: qsTr("New tag")
            text: root.editor.tagInput
            font: Theme.typography.body
            color: Theme.colors.textPrimary
            background: null
            Accessible.name: qsTr("Add tag")
            onTextEdited: root.editor.tagInput = text
            onAccepted: root.editor.commitTagInput()
        }
    }
    Flow {
        objectName: "tagChips"
        Layout.fillWidth: true
        visible: root.editor.tags.length > 0
        spacing: Theme.metrics.space(1)
        Repeater {
            model: root.editor.tags
            delegate: Row {
                id: chipRow
                required property string modelData
                spacing: Theme.metrics.space(1)
                TagChip {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "#" + chipRow.modelData
                }
                PlainHandButton {
                    objectName: "removeTag_" + chipRow.modelData
                    anchors.verticalCenter: parent.verticalCenter
                    focusPolicy: Qt.TabFocus
                    Accessible.name: qsTr("Remove tag %1").arg(chipRow.modelData)
                    onClicked: {
                        if (Theme.motion.enableMicroAnimations)
                            Transaction.animate(Theme.motion.quick, () => root.editor.removeTag(chipRow.modelData));
                        else
                            root.editor.removeTag(chipRow.modelData);
                    }
                    contentItem: Symbol {
                        name: "xmark.circle.fill"
                        pointSize: Theme.typography.caption.pixelSize - 1
                        color: Theme.colors.textTertiary
                    }
                }
            }
        }
    }
    Text {
        visible: root.editor.tagSuggestions.length > 0
        text: qsTr("Suggestions")
        textFormat: Text.PlainText
        font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
        color: Theme.colors.textTertiary
    }
    Flow {
        objectName: "tagSuggestions"
        Layout.fillWidth: true
        visible: root.editor.tagSuggestions.length > 0
        spacing: Theme.metrics.space(1)
        Repeater {
            model: root.editor.tagSuggestions
            delegate: PlainHandButton {
                id: suggestion
                required property string modelData
                objectName: "suggestion_" + suggestion.modelData
                focusPolicy: Qt.TabFocus
                Accessible.name: qsTr("Add tag %1").arg(suggestion.modelData)
                onClicked: root.editor.addSuggestion(suggestion.modelData)
                contentItem: TagChip {
                    text: "#" + suggestion.modelData
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.MainWindow
import Vantle.Services
import Vantle.Theming

// Explains an undo that would overwrite a later edit: the action, every
// field that changed since with the logged and the current value, and the
// two answers. Escape is Cancel; Return does nothing (neither button is the
// default). It holds no state: both answers go to the service container.
Item {
    id: root

    // {entryID, summary, changes: [{field, logged, current}]}
    required property var conflict
    readonly property var changes: conflict && conflict.changes ? conflict.changes : []
    readonly property real pad: Theme.metrics.space(4)

    objectName: "undoConflictSheet"
    implicitWidth: Math.max(420, Math.min(520, column.implicitWidth + 2 * pad))
    implicitHeight: column.implicitHeight + 2 * pad
    focus: true

    function cancel() {
        Services.cancelPendingUndo();
    }

    function undoAnyway() {
        // The container forces whatever conflict is pending at this moment,
        // and clearing it closes this sheet.
        Services.confirmPendingUndo();
    }

    Keys.onEscapePressed: event => {
        root.cancel();
        event.accepted = false;
    }
    Keys.onReturnPressed: event => event.accepted = true
    Keys.onEnterPressed: event => event.accepted = true

    // No fill of its own: the sheet host's elevated surface, hairline and
    // shadow set it off the dimmed window, in the dark look too.

    Column {
        id: column
        x: root.pad
        y: root.pad
        width: root.width - 2 * root.pad
        spacing: Theme.metrics.space(4)

        Column {
            width: parent.width
            spacing: Theme.metrics.space(1)
            Text {
                text: qsTr("This item changed")
                font: Theme.typography.headline
                color: Theme.colors.textPrimary
            }
            Text {
                objectName: "conflictExplanation"
                width: parent.width
                text: ShellText.conflictExplanation(root.conflict ? root.conflict.summary : "")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.typography.body
                color: Theme.colors.textSecondary
            }
        }

        Rectangle {
            objectName: "changesBox"
            visible: root.changes.length > 0
            width: parent.width
            height: changeRows.implicitHeight + 2 * Theme.metrics.space(3)
            radius: Theme.metrics.cornerRadiusMedium
            color: Theme.colors.surfaceMuted

            Column {
                id: changeRows
                x: Theme.metrics.space(3)
                y: Theme.metrics.space(3)
                width: parent.width - 2 * Theme.metrics.space(3)
                spacing: Theme.metrics.space(2)

                Repeater {
                    model: root.changes
                    delegate: Column {
                        id: changeRow
                        required property var modelData
                        objectName: "changeRow_" + modelData.field
                        width: changeRows.width
                        spacing: Theme.metrics.space(1)

                        Text {
                            objectName: "fieldTitle"
                            text: ShellText.fieldTitle(changeRow.modelData.field)
                            textFormat: Text.PlainText
                            font.family: Theme.typography.caption.family
                            font.pointSize: Theme.typography.caption.pointSize
                            font.weight: Font.DemiBold
                            color: Theme.colors.textSecondary
                        }
                        Row {
                            width: parent.width
                            spacing: Theme.metrics.space(2)
                            readonly property real columnWidth: (width - spacing) / 2

                            Repeater {
                                model: [{ label: qsTr("Logged"), value: changeRow.modelData.logged }, { label: qsTr("Current"), value: changeRow.modelData.current }]
                                delegate: Column {
                                    id: fieldColumn
                                    required property var modelData
                                    required property int index
                                    width: (changeRows.width - Theme.metrics.space(2)) / 2
                                    spacing: 1
                                    Text {
                                        text: fieldColumn.modelData.label
                                        font: Theme.typography.caption
                                        color: Theme.colors.textTertiary
                                    }
                                    Text {
                                        objectName: fieldColumn.index === 0 ? "loggedValue" : "currentValue"
                                        width: parent.width
                                        text: ShellText.fieldValue(fieldColumn.modelData.value)
                                        textFormat: Text.PlainText
                                        wrapMode: Text.Wrap
                                        maximumLineCount: 3
                                        elide: Text.ElideRight
                                        font: Theme.typography.body
                                        color: Theme.colors.textPrimary
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: buttons.implicitHeight
            SheetButtons {
                id: buttons
                objectName: "conflictButtons"
                anchors.right: parent.right
                SecondaryButton {
                    objectName: "cancelButton"
                    text: qsTr("Cancel")
                    focusPolicy: Qt.NoFocus
                    onClicked: root.cancel()
                }
                PrimaryButton {
                    objectName: "undoAnywayButton"
                    text: qsTr("Undo Anyway")
                    focusPolicy: Qt.NoFocus
                    onClicked: root.undoAnyway()
                }
            }
        }
    }
}

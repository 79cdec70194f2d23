pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.ReminderBulkBar
import Vantle.Style as Style
import Vantle.Theming

// "Move Into": the reminders that can take the selection as subtasks,
// filtered by what is typed (the model's rule), 300 points wide. A click on
// a row or Return (the first match) reports the pick; the host closes the
// popover. The field has the keys as soon as the picker shows.
EditorPopoverSurface {
    id: root

    required property ReminderBulkMenus menus
    property string query: ""
    readonly property var rows: root.menus.parentRows(root.query)

    signal picked(string reminderID)

    objectName: "reminderParentPicker"
    implicitWidth: 300
    implicitHeight: stack.implicitHeight + 2 * Theme.metrics.space(3)
    width: 300

    Component.onCompleted: searchField.forceActiveFocus()

    Column {
        id: stack
        x: Theme.metrics.space(3)
        y: Theme.metrics.space(3)
        width: 300 - 2 * Theme.metrics.space(3)
        spacing: Theme.metrics.space(2)

        Text {
            text: qsTr("Move Into")
            textFormat: Text.PlainText
            font: Theme.typography.headline
            color: Theme.colors.textPrimary
        }

        Rectangle {
            width: parent.width
            height: 30
            radius: Theme.metrics.cornerRadiusSmall
            color: Theme.colors.surfaceMuted

            Symbol {
                id: glass
                x: Theme.metrics.space(2)
                anchors.verticalCenter: parent.verticalCenter
                name: "magnifyingglass"
                pointSize: Theme.typography.body.pixelSize
                color: Theme.colors.textTertiary
            }
            TextInput {
                id: searchField
                objectName: "parentSearchField"
                cursorDelegate: Style.Caret {
                    field: searchField
                }
                anchors.left: glass.right
                anchors.leftMargin: Theme.metrics.space(2)
                anchors.right: parent.right
                anchors.rightMargin: Theme.metrics.space(2)
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                font: Theme.typography.body
                color: Theme.colors.textPrimary
                selectionColor: Theme.colors.accent
                selectByMouse: true
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("Search reminders")
                onTextEdited: root.query = searchField.text
                Keys.onReturnPressed: root.pickFirst()
                Keys.onEnterPressed: root.pickFirst()

                Text {
                    anchors.fill: parent
                    visible: searchField.text.length === 0
                    text: qsTr("Search reminders")
                    textFormat: Text.PlainText
                    font: searchField.font
                    color: Theme.colors.textTertiary
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        Text {
            objectName: "parentPickerEmpty"
            visible: root.rows.length === 0
            width: parent.width
            topPadding: Theme.metrics.space(4)
            bottomPadding: Theme.metrics.space(4)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.menus.hasParentCandidates ? qsTr("No matches") : qsTr("No reminder can take subtasks here")
            textFormat: Text.PlainText
            font: Theme.typography.callout
            color: Theme.colors.textSecondary
        }

        ListView {
            id: list
            objectName: "parentPickerList"
            visible: root.rows.length > 0
            width: parent.width
            height: Math.min(list.contentHeight, 260)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.rows
            ScrollBar.vertical: ScrollBar { policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

            delegate: PlainHandButton {
                id: row
                required property var modelData
                objectName: "parentRow"
                width: ListView.view.width
                leftPadding: Theme.metrics.space(2)
                rightPadding: Theme.metrics.space(2)
                topPadding: Theme.metrics.space(1) + 2
                bottomPadding: Theme.metrics.space(1) + 2
                Accessible.name: row.modelData.title
                onClicked: root.picked(row.modelData.id)

                contentItem: Column {
                    spacing: 1
                    Text {
                        width: parent.width
                        text: row.modelData.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Theme.typography.body
                        color: Theme.colors.textPrimary
                    }
                    Text {
                        width: parent.width
                        visible: row.modelData.listTitle.length > 0
                        text: row.modelData.listTitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Theme.typography.caption
                        color: Theme.colors.textSecondary
                    }
                }
            }
        }
    }

    function pickFirst() {
        if (root.rows.length > 0)
            root.picked(root.rows[0].id);
    }
}

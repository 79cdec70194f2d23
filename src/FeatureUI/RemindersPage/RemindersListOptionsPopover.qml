pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.RemindersPage
import Vantle.Style
import Vantle.Theming

// The list options: in list mode how the selection is sorted and Collapse
// or Expand All; in both modes Show Completed (always on, and disabled, in
// Completed). Each choice applies at once and the popover stays open.
EditorPopoverSurface {
    id: root

    required property RemindersFrameModel frame
    readonly property bool listMode: root.frame.viewMode === "list"

    objectName: "listOptionsPopover"
    width: 240
    implicitWidth: 240
    implicitHeight: column.implicitHeight + 2 * Theme.metrics.space(3)

    component SectionTitle: Text {
        x: Theme.metrics.space(2)
        width: parent ? parent.width - 2 * Theme.metrics.space(2) : implicitWidth
        textFormat: Text.PlainText
        font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
        color: Theme.colors.textSecondary
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    component OptionRow: PlainHandButton {
        id: option
        property bool isSelected: false
        width: parent ? parent.width : implicitWidth
        height: 28
        leftPadding: Theme.metrics.space(2)
        rightPadding: Theme.metrics.space(2)
        Accessible.role: Accessible.Button
        Accessible.selectable: option.isSelected
        Accessible.selected: option.isSelected
        contentItem: Item {
            implicitHeight: 28
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (option.isSelected ? Theme.typography.callout.pixelSize + Theme.metrics.space(2) : 0)
                text: option.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.typography.body
                color: Theme.colors.textPrimary
            }
            Symbol {
                objectName: "checkmark"
                visible: option.isSelected
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark"
                pointSize: Theme.typography.callout.pixelSize
                color: Theme.colors.accent
            }
        }
    }

    component Divider: Item {
        width: parent ? parent.width : 0
        height: 2 * Theme.metrics.space(1) + Theme.metrics.borderWidth
        Rectangle {
            y: Theme.metrics.space(1)
            width: parent.width
            height: Theme.metrics.borderWidth
            color: Theme.colors.separator
        }
    }

    Column {
        id: column
        x: Theme.metrics.space(3)
        y: Theme.metrics.space(3)
        width: 240 - 2 * Theme.metrics.space(3)
        spacing: Theme.metrics.space(1)

        SectionTitle {
            visible: root.listMode
            text: qsTr("Sort By")
        }
        Repeater {
            model: root.listMode ? root.frame.sortItems : []
            delegate: OptionRow {
                required property var modelData
                objectName: "sort_" + modelData.raw
                text: modelData.title
                isSelected: modelData.checked
                Accessible.name: qsTr("Sort by %1").arg(modelData.title)
                onClicked: root.frame.chooseSort(modelData.raw)
            }
        }
        Divider {
            visible: root.listMode
        }
        SectionTitle {
            visible: root.listMode
            text: qsTr("Subtasks")
        }
        OptionRow {
            objectName: "collapseAll"
            visible: root.listMode
            text: qsTr("Collapse All")
            Accessible.name: text
            onClicked: root.frame.model.collapseAllSubtasks()
        }
        OptionRow {
            objectName: "expandAll"
            visible: root.listMode
            text: qsTr("Expand All")
            Accessible.name: text
            onClicked: root.frame.model.expandAllSubtasks()
        }
        Divider {
            visible: root.listMode
        }

        Item {
            objectName: "showCompletedRow"
            width: parent.width
            implicitHeight: Math.max(texts.implicitHeight, toggle.implicitHeight)

            Column {
                id: texts
                x: Theme.metrics.space(2)
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, toggle.x - Theme.metrics.space(2) - x)
                spacing: 2
                Text {
                    width: parent.width
                    text: qsTr("Show Completed")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.typography.body
                    color: Theme.colors.textPrimary
                }
                Text {
                    objectName: "alwaysShownNote"
                    visible: root.frame.isCompletedView
                    width: parent.width
                    text: qsTr("Always shown in Completed")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.typography.caption
                    color: Theme.colors.textTertiary
                }
            }
            Switch {
                id: toggle
                objectName: "showCompletedSwitch"
                x: parent.width - Theme.metrics.space(2) - width
                anchors.verticalCenter: parent.verticalCenter
                enabled: !root.frame.isCompletedView
                checked: root.frame.showCompleted
                Accessible.name: qsTr("Show Completed")
                onToggled: root.frame.showCompleted = toggle.checked
            }
        }
    }
}

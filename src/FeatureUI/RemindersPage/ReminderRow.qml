pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Reminders
import Vantle.Theming

// One reminder of the page's list, drawn from its row values: the 12-point
// chevron slot (empty without subtasks, so checkboxes line up), the
// checkbox tinted with the list's colour, the glyph tile, the title over
// its subtitle, the badges and the priority mark. It keeps no state: the
// checkbox and the chevron only report clicks.
Item {
    id: root

    // A row of RemindersPageModel.rows.
    property var row: ({})
    signal toggle
    signal toggleDisclosure

    readonly property bool selected: Boolean(root.row.isSelected)
    readonly property bool hasDisclosure: Boolean(root.row.hasDisclosure)
    readonly property bool collapsed: Boolean(root.row.isCollapsed)
    readonly property string subtitle: String(root.row.subtitle ?? "")
    readonly property string mark: String(root.row.priorityMark ?? "")
    readonly property string disclosureText: root.collapsed ? qsTr("Expand subtasks") : qsTr("Collapse subtasks")
    readonly property color markColor: {
        switch (Number(root.row.priority ?? 0)) {
        case 1:
            return Theme.colors.textSecondary;
        case 2:
            return Theme.colors.warning;
        case 3:
            return Theme.colors.danger;
        }
        return "transparent";
    }

    implicitWidth: 480
    implicitHeight: Math.max(Theme.metrics.rowHeight + Theme.metrics.space(2), content.implicitHeight + 2 * Theme.metrics.space(2))

    Accessible.role: Accessible.ListItem
    Accessible.name: [String(root.row.title ?? ""), root.subtitle, root.mark].filter(t => t.length > 0).join(", ")
    Accessible.focusable: true
    Accessible.checkable: true
    Accessible.checked: Boolean(root.row.isCompleted)
    Accessible.selected: root.selected
    // Qt 6.4 has no expandable/expanded state: the disclosure is told by its action's name.
    Accessible.description: root.hasDisclosure ? root.disclosureText : ""
    Accessible.onToggleAction: {
        if (root.hasDisclosure)
            root.toggleDisclosure();
    }

    Rectangle {
        objectName: "selectionFill"
        anchors.fill: parent
        visible: root.selected
        radius: Theme.metrics.cornerRadiusMedium
        color: Theme.colors.accentSoft
    }

    Row {
        id: content
        x: Theme.metrics.space(2)
        width: root.width - 2 * Theme.metrics.space(2)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(3)

        Item {
            id: slot
            objectName: "leadingSlot"
            width: 12
            height: Theme.metrics.rowHeight
            anchors.verticalCenter: parent.verticalCenter

            PlainHandButton {
                id: chevron
                objectName: "chevron"
                visible: root.hasDisclosure
                anchors.fill: parent
                Accessible.ignored: true
                onClicked: root.toggleDisclosure()
                contentItem: Item {
                    Symbol {
                        anchors.centerIn: parent
                        name: "chevron.right"
                        pointSize: 10
                        color: root.selected ? Theme.colors.accent : Theme.colors.textTertiary
                        rotation: root.collapsed ? 0 : 90
                    }
                }
                HoverToolTip {
                    anchors.fill: parent
                    text: root.disclosureText
                    shown: chevron.hovered
                }
            }
        }

        ThemedCheckbox {
            id: checkbox
            objectName: "checkbox"
            anchors.verticalCenter: parent.verticalCenter
            isOn: Boolean(root.row.isCompleted)
            tint: String(root.row.tint ?? "").length > 0 ? String(root.row.tint) : null
            Accessible.ignored: true
            // The list is the Tab stop; Space on a row ticks it.
            focusPolicy: Qt.NoFocus
            onClicked: root.toggle()
        }

        IconTile {
            anchors.verticalCenter: parent.verticalCenter
            symbol: String(root.row.glyphSymbol ?? "")
            hue: String(root.row.glyphHue ?? "")
            size: Theme.metrics.rowHeight
            Accessible.ignored: true
        }

        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, content.width - x - badges.width - (markText.visible ? markText.implicitWidth : 0) - 2 * content.spacing
                - Theme.metrics.space(2))
            Text {
                objectName: "title"
                width: parent.width
                text: String(root.row.title ?? "")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.typography.bodyEmphasized
                color: Theme.colors.textPrimary
                Accessible.ignored: true
            }
            Text {
                objectName: "subtitle"
                visible: root.subtitle.length > 0
                width: parent.width
                text: root.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.typography.caption
                color: Boolean(root.row.isOverdue) ? Theme.colors.danger : Theme.colors.textSecondary
                Accessible.ignored: true
            }
        }
    }

    Row {
        x: root.width - width - Theme.metrics.space(2)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.metrics.space(3)
        ReminderBadges {
            id: badges
            anchors.verticalCenter: parent.verticalCenter
            tags: root.row.tags ?? []
            isFlagged: Boolean(root.row.isFlagged)
            subtaskProgress: root.row.subtaskProgress ?? null
            collapsedSubtaskCount: Number(root.row.collapsedCount ?? 0) > 0 ? Number(root.row.collapsedCount) : null
            maxTags: 2
        }
        Text {
            id: markText
            objectName: "priorityMark"
            anchors.verticalCenter: parent.verticalCenter
            // Its natural width: the row leaves a hidden mark out, and a
            // width bound to its own implicit width looped as it showed.
            visible: root.mark.length > 0
            text: root.mark
            textFormat: Text.PlainText
            font.family: Theme.typography.caption.family
            font.pixelSize: Theme.typography.caption.pixelSize
            font.bold: true
            color: root.markColor
            Accessible.ignored: true
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.EditorKit
import Vantle.ItemLinks
import Vantle.ReminderInspector
import Vantle.Reminders
import Vantle.Services
import Vantle.Style as Style
import Vantle.Theming

// The reminder inspector of the detail column: a progress indicator until a
// load finds the reminder, then the header (completion, title, flag, edit,
// delete, close), the notes, the property rows, the tags (with the parent of
// a subtask), the subtasks and the linked items. Every edit goes through the
// model; the fields report their focus. Each row's face is a control of its
// own: Tab reaches it, Space or Return opens its menu or popover.
Item {
    id: root

    required property ReminderInspectorModel inspector
    readonly property color listTint: CategoryGlyph.calendarColorFor(root.inspector.listColorHex, Theme.colors.textTertiary)

    objectName: "reminderInspector"
    implicitWidth: Theme.layout.detailColumnWidth
    implicitHeight: root.inspector.hasReminder ? stack.implicitHeight
        : root.inspector.offersSaveAsNew ? deletedCard.implicitHeight : 120

    Component.onDestruction: root.inspector.flushAll()

    // The rows' popovers and menus, as their faces open them.
    function openDuePopover() { duePopover.open(); }
    function openStartPopover() { startPopover.open(); }
    function openAlertsMenu() { alertsMenu.popup(alertsFace, 0, alertsFace.height); }
    function openRepeatPopover() { repeatPopover.open(); }
    function askDelete() { deleteDialog.open(); }

    BusyIndicator {
        objectName: "inspectorSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.metrics.space(6)
        visible: !root.inspector.hasReminder && !root.inspector.offersSaveAsNew
        running: visible
    }

    // The reminder was deleted in another app under a save: what it carried
    // can still be saved as a new one.
    GlassCard {
        id: deletedCard
        objectName: "deletedMeanwhileCard"
        visible: !root.inspector.hasReminder && root.inspector.offersSaveAsNew
        width: root.width
        radius: Theme.metrics.cornerRadiusLarge
        shadow: true
        Column {
            width: deletedCard.width - 2 * deletedCard.effectivePadding
            spacing: Theme.metrics.space(2)
            EditorSaveNotice {
                width: parent.width
                notice: root.inspector.saveNotice
            }
            // Discard closes the inspector, and what was typed goes with it.
            Row {
                anchors.right: parent.right
                spacing: Theme.metrics.space(2)
                SecondaryButton {
                    objectName: "discardOrphanButton"
                    text: qsTr("Discard")
                    onClicked: root.inspector.close()
                }
                PrimaryButton {
                    objectName: "saveAsNewButton"
                    text: qsTr("Save as New")
                    onClicked: root.inspector.saveAsNew()
                }
            }
        }
    }

    // A row's face as a control: a click, Space or Return activates it; the
    // accent ring shows keyboard focus. One that is not `interactive` stays
    // under the pointer for its tooltip but takes no focus and no action.
    component FieldButton: InspectorFieldLabel {
        id: field
        property bool interactive: true
        signal clicked()
        function activate() {
            if (field.interactive)
                field.clicked();
        }
        width: parent ? parent.width : 0
        isFocused: field.activeFocus
        activeFocusOnTab: field.interactive
        opacity: field.interactive ? 1 : 0.45
        Accessible.role: Accessible.Button
        Accessible.focusable: field.interactive
        Accessible.onPressAction: field.activate()
        Keys.onSpacePressed: field.activate()
        Keys.onReturnPressed: field.activate()
        Keys.onEnterPressed: field.activate()
        TapHandler {
            enabled: field.interactive
            cursorShape: Qt.PointingHandCursor
            onTapped: field.activate()
        }
    }

    // A face that drops down its menu; the keyboard's focus comes back to it
    // when the menu closes.
    component MenuFace: FieldButton {
        id: face
        property Style.Menu menu
        property bool refocus: false
        Accessible.role: Accessible.ButtonMenu
        onClicked: {
            face.refocus = face.activeFocus;
            face.menu.popup(face, 0, face.height);
        }
        Connections {
            target: face.menu
            function onClosed() {
                if (face.refocus)
                    face.forceActiveFocus(Qt.PopupFocusReason);
                face.refocus = false;
            }
        }
    }

    component InnerBlock: Rectangle {
        default property alias content: blockColumn.data
        width: parent ? parent.width : 0
        implicitHeight: blockColumn.implicitHeight + 2 * Theme.metrics.space(3)
        radius: Theme.metrics.cornerRadiusMedium
        color: Theme.colors.surfaceMuted
        Column {
            id: blockColumn
            x: Theme.metrics.space(3)
            y: Theme.metrics.space(3)
            width: parent.width - 2 * Theme.metrics.space(3)
            spacing: Theme.metrics.space(2)
        }
    }

    Column {
        id: stack
        visible: root.inspector.hasReminder
        width: root.width
        spacing: Theme.metrics.space(3)

        GlassCard {
            id: card
            objectName: "inspectorCard"
            width: parent.width
            radius: Theme.metrics.cornerRadiusLarge
            shadow: true

            Column {
                width: card.width - 2 * card.effectivePadding
                spacing: Theme.metrics.space(4)

                Item {
                    id: header
                    width: parent.width
                    implicitHeight: Math.max(titleField.implicitHeight, buttons.implicitHeight)

                    ThemedCheckbox {
                        id: checkbox
                        objectName: "completedCheckbox"
                        anchors.top: parent.top
                        anchors.topMargin: Theme.metrics.space(1)
                        isOn: root.inspector.isCompleted
                        tint: root.listTint
                        onClicked: root.inspector.toggleCompleted()
                    }
                    GrowingTextArea {
                        id: titleField
                        objectName: "titleField"
                        x: checkbox.width + Theme.metrics.space(2)
                        width: buttons.x - x - Theme.metrics.space(2)
                        minimumLines: 1
                        maximumLines: 3
                        singleParagraph: true
                        placeholder: qsTr("Title")
                        accessibleName: qsTr("Reminder title")
                        area.font: Fonts.weighted(Theme.typography.headline, Font.DemiBold)
                        area.color: Theme.colors.textPrimary
                        text: root.inspector.titleText
                        isFocused: root.inspector.titleFocused
                        onFocusEdited: focused => root.inspector.titleFocused = focused
                        area.onTextChanged: if (area.activeFocus) root.inspector.titleText = area.text
                        area.Keys.onReturnPressed: root.inspector.commitTitleIfNeeded()
                        area.Keys.onEnterPressed: root.inspector.commitTitleIfNeeded()
                    }
                    Row {
                        id: buttons
                        anchors.right: parent.right
                        spacing: Theme.metrics.space(1)
                        readonly property real diameter: Theme.metrics.rowHeight * 0.8
                        CircleIconButton {
                            objectName: "flagButton"
                            diameter: buttons.diameter
                            symbol: root.inspector.isFlagged ? "flag.fill" : "flag"
                            tint: root.inspector.isFlagged ? Theme.palette.color("orange") : null
                            Accessible.name: root.inspector.isFlagged ? qsTr("Unflag") : qsTr("Flag")
                            onClicked: root.inspector.toggleFlagged()
                        }
                        CircleIconButton {
                            objectName: "editButton"
                            diameter: buttons.diameter
                            symbol: "pencil"
                            Accessible.name: qsTr("Edit reminder")
                            onClicked: root.inspector.edit()
                        }
                        CircleIconButton {
                            objectName: "deleteButton"
                            diameter: buttons.diameter
                            symbol: "trash"
                            Accessible.name: qsTr("Delete reminder")
                            onClicked: deleteDialog.open()
                        }
                        CircleIconButton {
                            objectName: "closeButton"
                            diameter: buttons.diameter
                            symbol: "xmark"
                            Accessible.name: qsTr("Close")
                            onClicked: root.inspector.close()
                        }
                    }
                }

                // After a refused save: the other app's values, and the choice.
                Column {
                    objectName: "saveNoticeBlock"
                    visible: root.inspector.saveNotice.length > 0
                    width: parent.width
                    spacing: Theme.metrics.space(2)
                    EditorSaveNotice {
                        width: parent.width
                        notice: root.inspector.saveNotice
                    }
                    Row {
                        anchors.right: parent.right
                        spacing: Theme.metrics.space(2)
                        SecondaryButton {
                            objectName: "discardKeptText"
                            text: qsTr("Cancel")
                            onClicked: root.inspector.discardKeptText()
                        }
                        PrimaryButton {
                            objectName: "saveKeptText"
                            text: qsTr("Save")
                            onClicked: root.inspector.saveKeptText()
                        }
                    }
                }

                Rectangle {
                    objectName: "notesBlock"
                    width: parent.width
                    implicitHeight: notesField.implicitHeight + 2 * Theme.metrics.space(3)
                    radius: Theme.metrics.cornerRadiusMedium
                    color: Theme.colors.surfaceMuted
                    GrowingTextArea {
                        id: notesField
                        objectName: "notesField"
                        x: Theme.metrics.space(3)
                        y: Theme.metrics.space(3)
                        width: parent.width - 2 * Theme.metrics.space(3)
                        minimumLines: 1
                        maximumLines: 6
                        placeholder: qsTr("Add notes")
                        accessibleName: qsTr("Notes")
                        area.font: Theme.typography.body
                        area.color: Theme.colors.textPrimary
                        text: root.inspector.notesText
                        isFocused: root.inspector.notesFocused
                        onFocusEdited: focused => root.inspector.notesFocused = focused
                        area.onTextChanged: if (area.activeFocus) root.inspector.notesText = area.text
                    }
                }

                Column {
                    objectName: "propertyRows"
                    width: parent.width
                    spacing: Theme.metrics.space(2)

                    InspectorPropertyRow {
                        width: parent.width
                        symbol: "calendar"
                        label: qsTr("Due")
                        FieldButton {
                            objectName: "dueRow"
                            title: root.inspector.duePillTitle
                            isPlaceholder: !root.inspector.hasDue
                            Accessible.name: qsTr("Due: %1").arg(root.inspector.duePillTitle)
                            Accessible.description: qsTr("Set the due date and time")
                            onClicked: duePopover.open()
                            InspectorDuePopover {
                                id: duePopover
                                inspector: root.inspector
                            }
                        }
                    }

                    // Only a due with a time of day has a start.
                    InspectorPropertyRow {
                        objectName: "startPropertyRow"
                        width: parent.width
                        visible: root.inspector.showsStartRow
                        symbol: "clock"
                        label: qsTr("Start")
                        onVisibleChanged: if (!visible) startPopover.close()
                        FieldButton {
                            objectName: "startRow"
                            title: root.inspector.startPillTitle
                            isPlaceholder: !root.inspector.hasTimeSpan
                            Accessible.name: qsTr("Start: %1").arg(root.inspector.startPillTitle)
                            Accessible.description: qsTr("Set when this reminder starts")
                            onClicked: startPopover.open()
                            InspectorStartPopover {
                                id: startPopover
                                inspector: root.inspector
                            }
                        }
                    }

                    InspectorPropertyRow {
                        width: parent.width
                        symbol: "bell"
                        label: root.inspector.alertRowLabel
                        MenuFace {
                            id: alertsFace
                            objectName: "alertsMenu"
                            title: root.inspector.alertSummary
                            isPlaceholder: root.inspector.alarmCount === 0
                            menu: alertsMenu
                            Accessible.name: qsTr("Alert: %1").arg(root.inspector.alertSummary)
                        }
                        Style.Menu {
                            id: alertsMenu
                            Style.MenuItem {
                                visible: !root.inspector.hasDue
                                height: visible ? implicitHeight : 0
                                enabled: false
                                text: qsTr("Set a due date to add alerts")
                            }
                            Style.MenuSeparator {
                                visible: !root.inspector.hasDue
                                height: visible ? implicitHeight : 0
                            }
                            Repeater {
                                model: AlarmFormatting.presets
                                delegate: Style.MenuItem {
                                    required property var modelData
                                    text: modelData.title
                                    checkable: true
                                    enabled: root.inspector.hasDue
                                    checked: root.inspector.alarmCount >= 0 && root.inspector.hasAlarm(modelData.seconds)
                                    onTriggered: root.inspector.toggleAlarm(modelData.seconds)
                                }
                            }
                            Style.MenuSeparator {
                                visible: root.inspector.alarmCount > 0
                                height: visible ? implicitHeight : 0
                            }
                            Style.MenuItem {
                                visible: root.inspector.alarmCount > 0
                                height: visible ? implicitHeight : 0
                                text: qsTr("Remove All Alerts")
                                onTriggered: root.inspector.removeAllAlarms()
                            }
                        }
                    }

                    InspectorPropertyRow {
                        width: parent.width
                        symbol: "list.bullet"
                        label: qsTr("List")
                        MenuFace {
                            id: listFace
                            objectName: "listMenu"
                            // A subtask lives in its parent's list.
                            interactive: !root.inspector.isSubtask
                            title: root.inspector.listTitle
                            systemImage: "circle.fill"
                            iconTint: root.listTint
                            menu: listMenu
                            Accessible.name: qsTr("List: %1").arg(root.inspector.listTitle)
                            HoverToolTip {
                                text: root.inspector.isSubtask ? qsTr("Subtasks live in their parent's list") : qsTr("Change the list")
                                shown: listFace.isHovered
                            }
                        }
                        Style.Menu {
                            id: listMenu
                            ActionGroup { id: listGroup }
                            Repeater {
                                model: root.inspector.lists
                                delegate: Style.MenuItem {
                                    required property var modelData
                                    text: modelData.title
                                    checkable: true
                                    checked: modelData.id === root.inspector.listID
                                    ActionGroup.group: listGroup
                                    onTriggered: root.inspector.chooseList(modelData.id)
                                }
                            }
                        }
                    }

                    InspectorPropertyRow {
                        id: priorityRow
                        width: parent.width
                        symbol: "exclamationmark.circle"
                        label: qsTr("Priority")
                        readonly property var names: [qsTr("None"), qsTr("Low"), qsTr("Medium"), qsTr("High")]
                        readonly property var symbols: ["", "exclamationmark", "exclamationmark.2", "exclamationmark.3"]
                        readonly property var tints: [null, Theme.colors.textPrimary, Theme.palette.color("orange"), Theme.colors.danger]
                        MenuFace {
                            objectName: "priorityMenu"
                            title: priorityRow.names[root.inspector.priority]
                            systemImage: priorityRow.symbols[root.inspector.priority]
                            iconTint: priorityRow.tints[root.inspector.priority]
                            isPlaceholder: root.inspector.priority === 0
                            menu: priorityMenu
                            Accessible.name: qsTr("Priority: %1").arg(priorityRow.names[root.inspector.priority])
                        }
                        Style.Menu {
                            id: priorityMenu
                            ActionGroup { id: priorityGroup }
                            Repeater {
                                model: 4
                                delegate: Style.MenuItem {
                                    required property int index
                                    text: priorityRow.names[index]
                                    checkable: true
                                    checked: root.inspector.priority === index
                                    ActionGroup.group: priorityGroup
                                    onTriggered: root.inspector.choosePriority(index)
                                }
                            }
                        }
                    }

                    InspectorPropertyRow {
                        id: repeatRow
                        width: parent.width
                        symbol: "repeat"
                        label: qsTr("Repeat")
                        readonly property var choices: [["never", qsTr("Never")], ["daily", qsTr("Daily")], ["weekly", qsTr("Weekly")],
                            ["monthly", qsTr("Monthly")], ["yearly", qsTr("Yearly")]]
                        MenuFace {
                            objectName: "repeatMenu"
                            title: root.inspector.repeatSummary
                            isPlaceholder: root.inspector.repeatChoice === "never"
                            menu: repeatMenu
                            Accessible.name: qsTr("Repeat: %1").arg(root.inspector.repeatSummary)
                            InspectorRepeatPopover {
                                id: repeatPopover
                                inspector: root.inspector
                            }
                        }
                        Style.Menu {
                            id: repeatMenu
                            ActionGroup { id: repeatGroup }
                            Repeater {
                                model: repeatRow.choices
                                delegate: Style.MenuItem {
                                    required property var modelData
                                    text: modelData[1]
                                    checkable: true
                                    checked: root.inspector.repeatChoice === modelData[0]
                                    ActionGroup.group: repeatGroup
                                    onTriggered: root.inspector.chooseRepeat(modelData[0])
                                }
                            }
                            Style.MenuItem {
                                visible: root.inspector.repeatChoice === "custom"
                                height: visible ? implicitHeight : 0
                                text: root.inspector.repeatSummary
                                checkable: true
                                checked: visible
                                ActionGroup.group: repeatGroup
                            }
                            Style.MenuSeparator {}
                            Style.MenuItem {
                                text: qsTr("Custom…")
                                onTriggered: repeatPopover.open()
                            }
                        }
                    }

                    InspectorPropertyRow {
                        width: parent.width
                        symbol: "hourglass"
                        label: qsTr("Est. Duration")
                        MenuFace {
                            objectName: "durationMenu"
                            title: root.inspector.durationTitle
                            menu: durationMenu
                            Accessible.name: qsTr("Estimated duration: %1").arg(root.inspector.durationTitle)
                        }
                        Style.Menu {
                            id: durationMenu
                            ActionGroup { id: durationGroup }
                            Repeater {
                                model: root.inspector.durationChoices
                                delegate: Style.MenuItem {
                                    required property int modelData
                                    text: ReminderLabels.durationTitle(modelData)
                                    checkable: true
                                    checked: root.inspector.estimateMinutes === modelData
                                    ActionGroup.group: durationGroup
                                    onTriggered: root.inspector.chooseEstimate(modelData)
                                }
                            }
                        }
                    }

                    InspectorPropertyRow {
                        width: parent.width
                        symbol: "link"
                        label: qsTr("URL")
                        InspectorFieldChrome {
                            width: parent ? parent.width : 0
                            isFocused: root.inspector.urlFocused
                            TextInput {
                                id: urlField
                                objectName: "urlField"
                                cursorDelegate: Style.Caret {
                                    field: urlField
                                }
                                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                                width: parent ? parent.width - (openLink.visible ? openLink.width + Theme.metrics.space(1) : 0) : 0
                                clip: true
                                text: root.inspector.urlText
                                font: Theme.typography.callout
                                color: Theme.colors.textPrimary
                                selectByMouse: true
                                Accessible.name: qsTr("URL")
                                onActiveFocusChanged: root.inspector.urlFocused = activeFocus
                                onTextEdited: root.inspector.urlText = text
                                onAccepted: root.inspector.commitURLIfNeeded()
                                Text {
                                    visible: urlField.text.length === 0
                                    text: "https://"
                                    font: urlField.font
                                    color: Theme.colors.textTertiary
                                }
                            }
                            CircleIconButton {
                                id: openLink
                                objectName: "openLink"
                                visible: root.inspector.storedLink.length > 0
                                anchors.right: parent ? parent.right : undefined
                                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                                diameter: 22
                                symbol: "arrow.up.forward.app"
                                Accessible.name: qsTr("Open Link")
                                onClicked: LinkPolicy.open(root.inspector.storedLink)
                            }
                        }
                    }
                }

                InnerBlock {
                    objectName: "tagsBlock"

                    InspectorPropertyRow {
                        width: parent.width
                        symbol: "tag"
                        label: qsTr("Tags")
                        firstLineHeight: 22
                        Flow {
                            objectName: "tagsFlow"
                            width: parent ? parent.width : 0
                            spacing: Theme.metrics.space(1)
                            Repeater {
                                model: root.inspector.tags
                                delegate: Row {
                                    id: tagPill
                                    required property string modelData
                                    spacing: Theme.metrics.space(1)
                                    TagChip {
                                        text: "#" + tagPill.modelData
                                    }
                                    PlainHandButton {
                                        anchors.verticalCenter: parent.verticalCenter
                                        Accessible.name: qsTr("Remove tag %1").arg(tagPill.modelData)
                                        contentItem: Symbol {
                                            name: "xmark.circle.fill"
                                            pointSize: 9
                                            color: Theme.colors.textTertiary
                                        }
                                        onClicked: root.inspector.removeTag(tagPill.modelData)
                                    }
                                }
                            }
                            TextInput {
                                id: tagInput
                                objectName: "tagInput"
                                cursorDelegate: Style.Caret {
                                    field: tagInput
                                }
                                width: 70
                                height: 22
                                verticalAlignment: TextInput.AlignVCenter
                                font: Theme.typography.caption
                                color: Theme.colors.textPrimary
                                text: root.inspector.tagInput
                                Accessible.name: qsTr("Add tag")
                                onTextEdited: root.inspector.tagInput = text
                                onAccepted: root.inspector.commitTagInput()
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: parent.text.length === 0
                                    text: qsTr("+ tag")
                                    font: parent.font
                                    color: Theme.colors.textTertiary
                                }
                            }
                        }
                    }

                    InspectorPropertyRow {
                        objectName: "subtaskOfRow"
                        width: parent.width
                        visible: root.inspector.isSubtask
                        symbol: "arrow.turn.up.left"
                        label: qsTr("Subtask of")
                        Text {
                            objectName: "subtaskOfValue"
                            width: parent ? parent.width : 0
                            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                            text: root.inspector.parentValue
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font: Theme.typography.body
                            color: Theme.colors.textPrimary
                        }
                    }
                }

                // A subtask keeps the block only for subtasks of its own, and never adds one.
                InnerBlock {
                    id: subtasksCard
                    objectName: "subtasksCard"
                    visible: !root.inspector.isSubtask || root.inspector.subtasks.length > 0

                    Text {
                        text: qsTr("Subtasks")
                        textFormat: Text.PlainText
                        font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                        color: Theme.colors.textSecondary
                    }
                    Repeater {
                        model: root.inspector.subtasks
                        delegate: Row {
                            id: subtaskRow
                            required property var modelData
                            spacing: Theme.metrics.space(2)
                            ThemedCheckbox {
                                isOn: subtaskRow.modelData.isCompleted
                                tint: root.listTint
                                onClicked: root.inspector.toggleSubtaskCompleted(subtaskRow.modelData.id)
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: subtasksCard.width - 2 * Theme.metrics.space(3) - Theme.metrics.iconSize * 1.2 - Theme.metrics.space(2)
                                text: subtaskRow.modelData.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font: Theme.typography.body
                                color: subtaskRow.modelData.isCompleted ? Theme.colors.textTertiary : Theme.colors.textPrimary
                            }
                        }
                    }
                    SecondaryButton {
                        objectName: "addSubtask"
                        visible: !root.inspector.isSubtask
                        text: qsTr("Add Subtask")
                        symbol: "plus"
                        onClicked: root.inspector.addSubtask()
                    }
                }
            }
        }

        LinkedItemsCard {
            width: parent.width
            item: ({ "kind": "reminder", "id": root.inspector.reminderID })
        }
    }

    ConfirmationDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        title: qsTr("Delete this reminder?")
        buttons: [{ "text": qsTr("Delete"), "role": "destructive" }, { "text": qsTr("Cancel"), "role": "cancel" }]
        onTriggered: index => {
            if (index === 0)
                root.inspector.confirmDelete();
        }
    }
}

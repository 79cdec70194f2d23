import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.EventEditor
import Vantle.ReminderEditor
import Vantle.Theming

// The priority row (priority pills, the repeat pill with its recurrence
// popover) and the alert row (the five alert presets, the tags pill with
// its popover).
ColumnLayout {
    id: root

    required property ReminderEditorModel editor
    readonly property alias repeatPopover: repeatPopover
    readonly property alias tagPopover: tagPopover
    readonly property alias alertFlow: alertFlow
    readonly property alias priorityFlow: priorityFlow

    spacing: Theme.metrics.space(5)
    enabled: root.editor.editable

    function animated(change: var) {
        if (Theme.motion.enableMicroAnimations)
            Transaction.animate(Theme.motion.quick, change);
        else
            change();
    }

    // none, low, medium, high
    readonly property var priorities: [
        { title: qsTr("None"), symbol: "minus.circle.fill", icon: Theme.colors.accent, tint: "transparent" },
        { title: qsTr("Low"), symbol: "exclamationmark", icon: Theme.colors.textPrimary, tint: "transparent" },
        { title: qsTr("Medium"), symbol: "exclamationmark.2", icon: Theme.palette.color("orange"), tint: Theme.palette.color("orange") },
        { title: qsTr("High"), symbol: "exclamationmark.3", icon: Theme.colors.danger, tint: Theme.colors.danger }
    ]

    EditorSplitRow {
        Layout.fillWidth: true
        leftContent: Column {
            spacing: Theme.metrics.space(2)
            EditorSectionLabel {
                title: qsTr("Priority")
                systemImage: "flag"
                tint: Theme.palette.color("orange")
            }
            Flow {
                id: priorityFlow
                objectName: "priorityFlow"
                width: parent.width
                spacing: Theme.metrics.space(2)
                Repeater {
                    model: root.priorities.length
                    // qmllint disable unqualified
                    delegate: EditorPill {
                        id: priorityPill
                        required property int index
                        readonly property var look: root.priorities[priorityPill.index]
                        objectName: "priority_" + priorityPill.index
                        focusPolicy: Qt.TabFocus
                        title: priorityPill.look.title
                        systemImage: priorityPill.look.symbol
                        iconTint: priorityPill.look.icon
                        tint: priorityPill.look.tint
                        isSelected: root.editor.priority === priorityPill.index
                        accessibilityHint: qsTr("%1 priority").arg(priorityPill.look.title)
                        onClicked: root.animated(() => root.editor.choosePriority(priorityPill.index))
                    }
                    // qmllint enable unqualified
                }
            }
        }
        sideContent: Column {
            spacing: Theme.metrics.space(2)
            EditorSectionLabel {
                title: qsTr("Repeat")
                systemImage: "repeat"
                tint: Theme.colors.textSecondary
            }
            EditorPill {
                id: repeatPill
                objectName: "repeatPill"
                width: parent.width
                focusPolicy: Qt.TabFocus
                title: root.editor.repeatSummary
                systemImage: "repeat"
                isSelected: root.editor.hasRecurrence
                fullWidth: true
                showsChevron: true
                accessibilityHint: qsTr("Choose how often this reminder repeats")
                onClicked: root.editor.showRepeatPopover = true

                StablePopover {
                    id: repeatPopover
                    objectName: "repeatPopover"
                    preferredEdge: PopoverPlacement.Bottom
                    readonly property bool shown: root.editor.showRepeatPopover
                    onShownChanged: shown ? open() : close()
                    onClosed: root.editor.showRepeatPopover = false
                    // qmllint disable unqualified
                    content: Component {
                        ReminderPopoverColumn {
                            contentWidth: 320
                            RecurrenceEditor {
                                objectName: "reminderRecurrenceEditor"
                                Layout.fillWidth: true
                                rule: root.editor.recurrence
                                start: root.editor.repeatStart
                                onEdited: rule => root.editor.recurrence = rule
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }
    }

    EditorSplitRow {
        Layout.fillWidth: true
        leftContent: Column {
            spacing: Theme.metrics.space(2)
            EditorSectionLabel {
                title: qsTr("Alert me")
                systemImage: "bell"
                tint: Theme.colors.accent
            }
            Item {
                width: parent.width
                implicitHeight: alertFlow.implicitHeight
                HoverHandler {
                    id: alertHover
                }
                HoverToolTip {
                    text: qsTr("Pick a date to add alerts")
                    shown: alertHover.hovered && !root.editor.hasDue
                }
                Flow {
                    id: alertFlow
                    objectName: "alertFlow"
                    width: parent.width
                    spacing: Theme.metrics.space(2)
                    opacity: root.editor.hasDue ? 1 : 0.45
                    enabled: root.editor.hasDue
                    Repeater {
                        model: root.editor.alertEntries
                        // qmllint disable unqualified
                        delegate: EditorPill {
                            id: alertPill
                            required property var modelData
                            objectName: "alert_" + alertPill.modelData.seconds
                            focusPolicy: Qt.TabFocus
                            title: alertPill.modelData.shortTitle
                            systemImage: alertPill.modelData.selected ? "bell.fill" : "bell"
                            isSelected: alertPill.modelData.selected
                            accessibilityHint: alertPill.modelData.title
                            onClicked: root.animated(() => root.editor.toggleAlert(alertPill.modelData.seconds))
                        }
                        // qmllint enable unqualified
                    }
                }
            }
        }
        sideContent: Column {
            spacing: Theme.metrics.space(2)
            EditorSectionLabel {
                title: qsTr("Tags")
                systemImage: "tag"
                tint: Theme.palette.color("teal")
            }
            EditorPill {
                id: tagsPill
                objectName: "tagsPill"
                width: parent.width
                focusPolicy: Qt.TabFocus
                title: root.editor.tagsPillTitle
                systemImage: "tag"
                iconTint: Theme.colors.textSecondary
                fullWidth: true
                showsChevron: true
                accessibilityHint: qsTr("Add or remove tags")
                onClicked: root.editor.showTagPopover = true

                StablePopover {
                    id: tagPopover
                    objectName: "tagPopover"
                    preferredEdge: PopoverPlacement.Bottom
                    readonly property bool shown: root.editor.showTagPopover
                    onShownChanged: shown ? open() : close()
                    onClosed: root.editor.showTagPopover = false
                    onOpenedChanged: {
                        const content = tagPopover.contentItem as ReminderTagPopover;
                        if (tagPopover.opened && content)
                            content.focusField();
                    }
                    // qmllint disable unqualified
                    content: Component {
                        ReminderTagPopover {
                            editor: root.editor
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }
    }
}

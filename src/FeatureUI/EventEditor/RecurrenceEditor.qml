import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.EventEditor
import Vantle.Theming

// The compact editor of one optional repeat rule, shown by the reminder
// screens inside their repeat popover. It owns no rule: the embedder binds
// `rule` (from its C++ model) and writes back every `edited(rule)`.
// Its end-date popover's content is built by the popover's loader, so this
// file is no bound-component file.
Column {
    id: root

    property var rule
    // The first occurrence's date; none (the default): an end counts from now.
    property date start: new Date(NaN)
    readonly property alias model: editor

    signal edited(var rule)

    spacing: Theme.metrics.space(2)

    RecurrenceEditorModel {
        id: editor
        rule: root.rule
        start: root.start
        onEdited: value => root.edited(value)
    }

    Text {
        objectName: "recurrenceNotice"
        visible: editor.notice.length > 0
        width: root.width
        text: editor.notice
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.colors.textSecondary
        font: Theme.typography.caption
    }

    EditorChipRow {
        objectName: "repeatsRow"
        width: root.width
        label: "Repeats"
        Repeater {
            model: [
                { title: "Never", frequency: RecurrenceEditorModel.Never },
                { title: "Daily", frequency: RecurrenceEditorModel.Daily },
                { title: "Weekly", frequency: RecurrenceEditorModel.Weekly },
                { title: "Monthly", frequency: RecurrenceEditorModel.Monthly },
                { title: "Yearly", frequency: RecurrenceEditorModel.Yearly }
            ]
            EditorChip {
                required property var modelData
                objectName: "repeatChip" + modelData.title
                title: modelData.title
                isSelected: editor.frequency === modelData.frequency // qmllint disable unqualified
                onClicked: editor.chooseFrequency(modelData.frequency) // qmllint disable unqualified
            }
        }
    }

    component StepperRow: RowLayout {
        id: stepperRow
        property string label
        property int value
        property int to
        signal stepped(int value)
        spacing: Theme.metrics.space(2)
        Text {
            Layout.fillWidth: true
            text: stepperRow.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.colors.textPrimary
            font: Theme.typography.body
        }
        EventCompactStepper {
            value: stepperRow.value
            from: 1
            to: stepperRow.to
            accessibilityLabel: stepperRow.label
            onValueModified: value => stepperRow.stepped(value)
        }
    }

    StepperRow {
        objectName: "intervalRow"
        visible: editor.hasRule
        width: root.width
        label: editor.intervalLabel
        value: editor.interval
        to: 99
        onStepped: value => editor.setInterval(value)
    }

    Row {
        objectName: "weekdayToggles"
        visible: editor.weekly
        spacing: Theme.metrics.space(1)
        Repeater {
            model: editor.days
            PlainHandButton {
                id: toggle
                required property var modelData
                readonly property bool on: editor.onDays.indexOf(modelData.day) >= 0 // qmllint disable unqualified
                objectName: "dayToggle" + modelData.letters
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                Accessible.name: modelData.name
                Accessible.checkable: true
                Accessible.checked: toggle.on
                onClicked: editor.toggleDay(modelData.day) // qmllint disable unqualified
                contentItem: Rectangle { // qmllint disable deferred-property-id
                    implicitWidth: Theme.metrics.rowHeight * 0.7
                    implicitHeight: implicitWidth
                    radius: width / 2
                    color: toggle.on ? Theme.colors.accent : Theme.colors.surfaceMuted
                    border.width: toggle.on ? 0 : Theme.metrics.borderWidth
                    border.color: Theme.isDark ? Theme.colors.cardBorder : Qt.alpha(Theme.colors.textTertiary, 0.3)
                    Text {
                        anchors.centerIn: parent
                        text: toggle.modelData.letters
                        textFormat: Text.PlainText
                        color: toggle.on ? Theme.colors.accentText : Theme.colors.textSecondary
                        font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                    }
                }
            }
        }
    }

    Column {
        objectName: "endSection"
        visible: editor.hasRule
        width: root.width
        spacing: Theme.metrics.space(1)

        EditorChipRow {
            width: parent.width
            label: "Ends"
            Repeater {
                model: [
                    { title: "Never", kind: RecurrenceEditorModel.EndNever },
                    { title: "On Date", kind: RecurrenceEditorModel.EndDate },
                    { title: "After Count", kind: RecurrenceEditorModel.EndCount }
                ]
                EditorChip {
                    required property var modelData
                    objectName: "endChip" + modelData.kind
                    title: modelData.title
                    isSelected: editor.endKind === modelData.kind // qmllint disable unqualified
                    onClicked: editor.chooseEnd(modelData.kind) // qmllint disable unqualified
                }
            }
        }

        EditorPill {
            id: endDatePill
            objectName: "endDatePill"
            visible: editor.hasRule && editor.endKind === RecurrenceEditorModel.EndDate
            title: editor.endDateText
            systemImage: "calendar"
            showsChevron: true
            accessibilityHint: "Choose the date this recurrence ends"
            onClicked: editor.showEndDatePopover = true

            StablePopover {
                id: endDatePopover
                objectName: "endDatePopover"
                anchorAlignment: Qt.AlignHCenter | Qt.AlignBottom
                preferredEdge: PopoverPlacement.Bottom
                readonly property bool shown: editor.showEndDatePopover
                onShownChanged: shown ? open() : close()
                onClosed: editor.showEndDatePopover = false
                content: Component {
                    EditorPopoverSurface {
                        implicitWidth: picker.implicitWidth + 2 * Theme.metrics.space(3)
                        implicitHeight: picker.implicitHeight + 2 * Theme.metrics.space(3)
                        ThemedDatePicker {
                            id: picker
                            objectName: "endDatePicker"
                            x: Theme.metrics.space(3)
                            y: Theme.metrics.space(3)
                            selection: editor.endDate // qmllint disable unqualified
                            onSelectionEdited: value => editor.setEndDate(value) // qmllint disable unqualified
                        }
                    }
                }
            }
        }

        StepperRow {
            objectName: "countRow"
            visible: editor.hasRule && editor.endKind === RecurrenceEditorModel.EndCount
            width: parent.width
            label: editor.endCountLabel
            value: editor.endCount
            to: 999
            onStepped: value => editor.setEndCount(value)
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.EventEditor
import Vantle.Theming

// The more-options panel's Advanced Repeat: the frequency menu and, while
// the draft repeats, every N units, the weekdays of a weekly rule (sorted,
// none meaning the start's day) and the end, with the end's problem. A
// loaded rule the editor cannot show offers only the calendar app. The
// end-date popover's content is built by its loader at each open.
ColumnLayout {
    id: root

    property EventEditorModel editor
    property Menu menu: null

    objectName: "advancedRepeatSection"
    spacing: Theme.metrics.space(3)

    readonly property bool repeats: root.editor.repeatFrequency !== -1
    readonly property string menuTitle: root.repeats ? [qsTr("Daily"), qsTr("Weekly"), qsTr("Monthly"),
        qsTr("Yearly")][root.editor.repeatFrequency] : qsTr("Never")

    function animated(change: var) {
        if (Theme.motion.enableMicroAnimations)
            Transaction.animate(Theme.motion.quick, change);
        else
            change();
    }

    EventOptionsSectionLabel {
        title: qsTr("Advanced Repeat")
        systemImage: "arrow.triangle.2.circlepath"
        tint: Theme.palette.color("green")
    }

    Text {
        objectName: "advancedRepeatNotice"
        visible: root.editor.repeatReadOnly
        Layout.fillWidth: true
        text: qsTr("This event repeats in a way Vantle can't edit yet.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.typography.callout
        color: Theme.colors.textSecondary
    }
    PlainHandButton {
        objectName: "advancedRepeatOpenInCalendar"
        visible: root.editor.repeatReadOnly && root.editor.canOpenInCalendar
        Layout.fillWidth: true
        focusPolicy: Qt.TabFocus
        Accessible.name: qsTr("Open in Calendar")
        onClicked: root.editor.openInCalendar()
        contentItem: EventOptionsFieldLabel {
            title: qsTr("Open in Calendar")
            systemImage: "arrow.up.forward.app"
            showsChevron: false
        }
    }

    PlainHandButton {
        id: menuButton
        objectName: "advancedRepeatMenuButton"
        visible: !root.editor.repeatReadOnly
        Layout.fillWidth: true
        focusPolicy: Qt.TabFocus
        Accessible.name: qsTr("Repeats: %1").arg(root.menuTitle)
        onClicked: {
            root.menu = menuComponent.createObject(menuButton) as Menu;
            root.menu.popup(menuButton, 0, menuButton.height + Theme.metrics.space(1));
        }
        contentItem: EventOptionsFieldLabel {
            title: root.menuTitle
        }
    }

    Component {
        id: menuComponent
        Menu {
            objectName: "advancedRepeatMenu"
            onClosed: destroy()
            // The items read the section's model through its id.
            // qmllint disable unqualified
            MenuItem {
                objectName: "advancedRepeatNever"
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
                    objectName: "advancedRepeat" + frequencyItem.modelData
                    text: frequencyItem.modelData
                    checkable: true
                    checked: root.editor.repeatFrequency === frequencyItem.index
                    onTriggered: root.animated(() => root.editor.setFrequency(frequencyItem.index))
                }
            }
            // qmllint enable unqualified
        }
    }

    RowLayout {
        objectName: "intervalRow"
        visible: root.repeats && !root.editor.repeatReadOnly
        spacing: Theme.metrics.space(2)
        Text {
            text: qsTr("Every")
            textFormat: Text.PlainText
            font: Theme.typography.body
            color: Theme.colors.textPrimary
        }
        EventCompactStepper {
            objectName: "intervalStepper"
            from: 1
            to: 99
            value: root.editor.repeatInterval
            accessibilityLabel: qsTr("Repeat interval")
            onValueModified: value => root.editor.setRepeatInterval(value)
        }
        Text {
            objectName: "intervalUnit"
            text: root.editor.repeatUnit
            textFormat: Text.PlainText
            font: Theme.typography.body
            color: Theme.colors.textPrimary
        }
    }

    Row {
        objectName: "weekdayRow"
        visible: root.repeats && !root.editor.repeatReadOnly && root.editor.repeatFrequency === 1
        spacing: Theme.metrics.space(1)
        Repeater {
            model: root.editor.repeatDays
            delegate: PlainHandButton {
                id: dayToggle
                required property var modelData
                objectName: "weekday" + dayToggle.modelData.text
                focusPolicy: Qt.TabFocus
                Accessible.name: String(dayToggle.modelData.name)
                Accessible.checkable: true
                Accessible.checked: dayToggle.modelData.selected === true
                onClicked: root.editor.toggleRepeatDay(dayToggle.modelData.day) // qmllint disable unqualified
                containmentMask: ShapeMask {
                    shape: ShapeMask.RoundedRectangle
                    width: 34
                    height: 34
                    radius: 17
                }
                contentItem: Rectangle { // qmllint disable deferred-property-id
                    implicitWidth: 34
                    implicitHeight: 34
                    radius: 17
                    readonly property bool on: dayToggle.modelData.selected === true
                    color: on ? Theme.colors.accent : (Theme.isDark ? Theme.colors.surfaceMuted : Theme.colors.surfaceElevated)
                    border.width: on ? 0 : Theme.metrics.borderWidth
                    border.color: Theme.isDark ? Theme.colors.cardBorder : Qt.alpha(Theme.colors.textTertiary, 0.3)
                    Text {
                        anchors.centerIn: parent
                        text: String(dayToggle.modelData.text)
                        textFormat: Text.PlainText
                        font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
                        color: parent.on ? Theme.colors.accentText : Theme.colors.textSecondary
                    }
                }
            }
        }
    }

    ColumnLayout {
        objectName: "repeatEndRows"
        visible: root.repeats && !root.editor.repeatReadOnly
        spacing: Theme.metrics.space(3)

        Text {
            Layout.topMargin: Theme.metrics.space(1)
            text: qsTr("Ends")
            textFormat: Text.PlainText
            font: Fonts.weighted(Theme.typography.body, Font.DemiBold)
            color: Theme.colors.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        EventRadioRow {
            objectName: "endAfterRow"
            title: qsTr("After")
            isSelected: root.editor.repeatEndKind === "count"
            onActivated: root.animated(() => root.editor.chooseRepeatEnd("count"))
            Row {
                spacing: Theme.metrics.space(2)
                EventCompactStepper {
                    objectName: "countStepper"
                    anchors.verticalCenter: parent.verticalCenter
                    from: 1
                    to: 999
                    value: root.editor.repeatCount
                    accessibilityLabel: qsTr("Number of times")
                    onValueModified: value => root.animated(() => root.editor.setRepeatCount(value))
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.editor.repeatCount === 1 ? qsTr("time") : qsTr("times")
                    textFormat: Text.PlainText
                    font: Theme.typography.body
                    color: Theme.colors.textSecondary
                }
            }
        }
        EventRadioRow {
            objectName: "endOnRow"
            title: qsTr("On")
            isSelected: root.editor.repeatEndKind === "until"
            onActivated: root.animated(() => root.editor.chooseRepeatEnd("until"))
            PlainHandButton {
                id: endDateButton
                objectName: "endDateButton"
                focusPolicy: Qt.TabFocus
                Accessible.name: qsTr("End date, %1").arg(root.editor.repeatEndDateLongText)
                onClicked: root.editor.showRecurrenceEndDatePopover = true
                contentItem: EventOptionsFieldLabel {
                    title: root.editor.repeatEndDateText
                    systemImage: "calendar"
                    showsChevron: false
                }

                StablePopover {
                    objectName: "repeatEndDatePopover"
                    anchorAlignment: Qt.AlignCenter
                    preferredEdge: PopoverPlacement.Bottom
                    readonly property bool shown: root.editor.showRecurrenceEndDatePopover
                    onShownChanged: shown ? open() : close()
                    onClosed: root.editor.showRecurrenceEndDatePopover = false
                    content: Component {
                        EditorPopoverSurface {
                            implicitWidth: 288
                            implicitHeight: picker.implicitHeight + 2 * Theme.metrics.space(3)
                            ThemedDatePicker {
                                id: picker
                                objectName: "repeatEndDatePicker"
                                x: Theme.metrics.space(3)
                                y: Theme.metrics.space(3)
                                width: 288 - 2 * Theme.metrics.space(3)
                                showsSelection: true
                                // qmllint disable unqualified
                                selection: root.editor.repeatEndDate
                                minimumDate: root.editor.start
                                onSelectionEdited: value => root.animated(() => root.editor.setRepeatEndDate(value))
                                // qmllint enable unqualified
                            }
                        }
                    }
                }
            }
        }
        EventRadioRow {
            objectName: "endNeverRow"
            title: qsTr("No end date")
            isSelected: root.editor.repeatEndKind === "never"
            onActivated: root.animated(() => root.editor.chooseRepeatEnd("never"))
        }
        Text {
            objectName: "repeatEndMessage"
            visible: root.editor.recurrenceEndMessage !== ""
            Layout.fillWidth: true
            text: root.editor.recurrenceEndMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.caption
            color: Theme.colors.danger
        }
    }
}

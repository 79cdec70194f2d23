pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.EventEditor
import Vantle.Theming

// The times popover's content: for an all-day draft its notice, its last
// day's row and "Add Start and End Times"; otherwise "Starts" or "Ends",
// the time picker of that end, the end's day row and the end's problem.
EditorPopoverSurface {
    id: root

    required property EventEditorModel editor

    // Moves only the end, and only while it stays after the start.
    component EndStepButton: PlainHandButton {
        id: endStep
        property string systemImage
        property int days
        Layout.preferredWidth: 28
        Layout.preferredHeight: 28
        onClicked: root.editor.stepEnd(endStep.days)
        background: Rectangle {
            radius: 14
            color: Theme.colors.surfaceMuted
        }
        contentItem: Symbol {
            name: endStep.systemImage
            pointSize: Theme.typography.caption.pixelSize
            color: Theme.colors.textPrimary
        }
    }

    implicitWidth: 300
    implicitHeight: times.implicitHeight + 2 * Theme.metrics.space(4)
    ColumnLayout {
        id: times
        x: Theme.metrics.space(4)
        y: Theme.metrics.space(4)
        width: 300 - 2 * Theme.metrics.space(4)
        spacing: Theme.metrics.space(3)

        Text {
            objectName: "allDayNotice"
            visible: root.editor.isAllDay
            text: qsTr("This is an all-day event.")
            textFormat: Text.PlainText
            font: Theme.typography.body
            color: Theme.colors.textPrimary
        }
        PrimaryButton {
            objectName: "addTimesButton"
            visible: root.editor.isAllDay
            text: qsTr("Add Start and End Times")
            onClicked: root.editor.addTimes()
        }

        PillSegmentedControl {
            objectName: "timeTargetControl"
            visible: !root.editor.isAllDay
            accessibilityLabel: qsTr("Edit time")
            options: [{ "value": false, "title": qsTr("Starts") }, { "value": true, "title": qsTr("Ends") }]
            selection: root.editor.editsEnd
            onActivated: value => root.editor.editsEnd = value
        }
        ThemedTimePicker {
            objectName: "startTimePicker"
            visible: !root.editor.isAllDay && !root.editor.editsEnd
            minuteStep: 5
            timeZone: root.editor.shownTimeZone
            selection: root.editor.start
            onSelectionEdited: value => root.editor.setStartTime(value)
        }
        ThemedTimePicker {
            objectName: "endTimePicker"
            visible: !root.editor.isAllDay && root.editor.editsEnd
            minuteStep: 5
            timeZone: root.editor.shownTimeZone
            selection: root.editor.end
            onSelectionEdited: value => root.editor.setEndTime(value)
        }
        RowLayout {
            visible: root.editor.isAllDay || root.editor.editsEnd
            spacing: Theme.metrics.space(2)
            Text {
                text: root.editor.isAllDay ? qsTr("Last day") : qsTr("Ends on")
                textFormat: Text.PlainText
                font: Theme.typography.callout
                color: Theme.colors.textSecondary
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: Theme.metrics.space(1)
            }
            EndStepButton {
                objectName: "endEarlier"
                systemImage: "chevron.left"
                days: -1
                Accessible.name: qsTr("End a day earlier")
            }
            Text {
                objectName: "endDayText"
                Layout.minimumWidth: 96
                horizontalAlignment: Text.AlignHCenter
                text: root.editor.dateText(root.editor.lastDay, "EEEMMMd")
                textFormat: Text.PlainText
                font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                color: Theme.colors.textPrimary
            }
            EndStepButton {
                objectName: "endLater"
                systemImage: "chevron.right"
                days: 1
                Accessible.name: qsTr("End a day later")
            }
        }
        Text {
            objectName: "popoverEndMessage"
            visible: !root.editor.isAllDay && root.editor.endMessage !== ""
            text: root.editor.endMessage
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.danger
        }
    }
}

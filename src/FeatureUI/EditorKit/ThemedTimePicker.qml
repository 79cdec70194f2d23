pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantle.Design
import Vantle.EditorKit
import Vantle.Theming

// Hour and minute boxes with step buttons, AM/PM on a 12-hour clock and
// quick picks for 9, 12, 15 and 18 o'clock. The host owns the date:
// `selection` in, `selectionEdited` out; the day and seconds never change.
// Typed text counts when committed: Return, leaving the box, or the
// popover closing (which takes the focus away first).
ColumnLayout {
    id: root

    property date selection
    // The zone whose clock shows the selection; empty for the user's.
    property string timeZone: ""
    property int minuteStep: 5

    signal selectionEdited(date value)

    spacing: Theme.metrics.space(3)
    implicitWidth: 256
    width: 256

    TimePickerModel {
        id: model
        timeZone: root.timeZone
        selection: root.selection
        minuteStep: root.minuteStep
        onSelectionEdited: value => root.selectionEdited(value)
    }

    component StepButton: PlainHandButton {
        id: step
        property string symbol
        implicitWidth: 24
        implicitHeight: 16
        contentItem: Item {
            Symbol {
                anchors.centerIn: parent
                name: step.symbol
                pointSize: 10
                color: Theme.colors.textSecondary
            }
        }
    }

    component TimeBox: ColumnLayout {
        id: box
        property alias text: field.text
        property string name
        property string increaseName
        property string decreaseName
        readonly property alias field: field
        signal increase()
        signal decrease()
        signal commit()
        signal edited(string text)
        spacing: 2

        StepButton {
            Layout.alignment: Qt.AlignHCenter
            symbol: "chevron.up"
            Accessible.name: box.increaseName
            onClicked: box.increase()
        }
        // A plain TextField: Qt 6.4 has no font features for tabular digits,
        // so the rounded semibold face's own digits are used.
        TextField {
            id: field
            objectName: box.name
            Layout.preferredWidth: 56
            Layout.preferredHeight: 48
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 22
            font.weight: Font.DemiBold
            color: Theme.colors.textPrimary
            Accessible.name: box.name
            readonly property var look: EditorLooks.look(EditorLooks.TimeBox, field.activeFocus ? EditorLooks.Focused : 0, "transparent", Theme.colors,
                Theme.isDark, Theme.metrics.borderWidth)
            background: Rectangle {
                radius: Theme.metrics.cornerRadiusMedium
                color: field.look.fill
                border.color: field.look.border
                border.width: field.look.borderWidth
            }
            onTextEdited: box.edited(text)
            onAccepted: box.commit()
            onActiveFocusChanged: if (!activeFocus) box.commit()
        }
        StepButton {
            Layout.alignment: Qt.AlignHCenter
            symbol: "chevron.down"
            Accessible.name: box.decreaseName
            onClicked: box.decrease()
        }
    }

    component Segment: PlainHandButton {
        id: segment
        property string title
        property bool isSelected: false
        Accessible.name: title
        Accessible.checkable: true
        Accessible.checked: isSelected
        Accessible.selectable: true
        Accessible.selected: isSelected
        contentItem: Rectangle {
            implicitWidth: 32
            implicitHeight: 24
            radius: height / 2
            color: segment.isSelected ? Theme.colors.accent : "transparent"
            Text {
                anchors.centerIn: parent
                text: segment.title
                textFormat: Text.PlainText
                color: segment.isSelected ? Theme.colors.accentText : Theme.colors.textSecondary
                font: Fonts.weighted(Theme.typography.caption, Font.Bold)
            }
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.metrics.space(2)

        TimeBox {
            id: hourBox
            name: qsTr("Hour")
            increaseName: qsTr("Increase hour")
            decreaseName: qsTr("Decrease hour")
            text: model.hourText
            onEdited: text => model.hourText = text
            onCommit: model.commitHourText()
            onIncrease: model.incrementHour()
            onDecrease: model.decrementHour()
        }
        Text {
            text: qsTr(":")
            textFormat: Text.PlainText
            color: Theme.colors.textSecondary
            font.pixelSize: 22
            font.weight: Font.DemiBold
        }
        TimeBox {
            id: minuteBox
            name: qsTr("Minute")
            increaseName: qsTr("Increase minute")
            decreaseName: qsTr("Decrease minute")
            text: model.minuteText
            onEdited: text => model.minuteText = text
            onCommit: model.commitMinuteText()
            onIncrease: model.incrementMinute()
            onDecrease: model.decrementMinute()
        }
        Rectangle {
            objectName: "amPmToggle"
            visible: model.uses12Hour
            readonly property var look: EditorLooks.look(EditorLooks.SegmentToggle, 0, "transparent", Theme.colors, Theme.isDark, Theme.metrics.borderWidth)
            implicitWidth: segments.implicitWidth + 4
            implicitHeight: segments.implicitHeight + 4
            radius: height / 2
            color: look.fill
            border.color: look.border
            border.width: look.borderWidth
            Row {
                id: segments
                anchors.centerIn: parent
                spacing: 2
                Segment {
                    objectName: "amSegment"
                    title: "AM"
                    isSelected: !model.isAfternoon
                    onClicked: model.pickMorning()
                }
                Segment {
                    objectName: "pmSegment"
                    title: "PM"
                    isSelected: model.isAfternoon
                    onClicked: model.pickAfternoon()
                }
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: Theme.metrics.space(2)
        Repeater {
            model: model.quickPicks
            delegate: EditorPill {
                required property var modelData
                required property int index
                title: modelData.title
                isSelected: modelData.isSelected
                accessibilityHint: modelData.hint
                onClicked: model.pickQuick(index)
            }
        }
    }
}

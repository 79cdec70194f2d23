import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design
import Vantle.EventEditor

// Each small control of the event editor in its states: check boxes off and
// on, show-as capsules (one selected, one unknown hue), option labels
// (enabled, disabled, plain), section labels with and without help, radio
// rows with a stepper, steppers at a bound and between, value labels short
// and long, a focused field and the duration pill.
CanvasBackground {
    implicitWidth: 760
    implicitHeight: 680

    ColumnLayout {
        x: 24
        y: 24
        width: 712
        spacing: Theme.metrics.space(4)

        RowLayout {
            spacing: Theme.metrics.space(5)
            EventCheckbox { label: "Add another event"; checked: false }
            EventCheckbox { label: "Add another event"; checked: true }
            EventDurationPillLabel { title: "1 hr 30 min" }
        }
        EventOptionsSectionLabel { title: "Show As"; systemImage: "circle.dashed"; tint: Theme.palette.color("purple"); help: "How this event shows your time to others" }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.metrics.space(2)
            EventShowAsButton { title: "Busy"; hue: "red"; symbol: "circle.fill"; isSelected: true }
            EventShowAsButton { title: "Free"; hue: "green"; symbol: "circle" }
            EventShowAsButton { title: "Tentative"; hue: "orange"; symbol: "circle.dashed" }
            EventShowAsButton { title: "Unavailable because of something long"; hue: "nosuchhue"; symbol: "xmark.circle" }
        }
        EventOptionsSectionLabel { title: "Time Zone"; systemImage: "globe"; tint: Theme.palette.color("teal") }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.metrics.space(2)
            EventOptionsFieldLabel { title: "Europe/Berlin (GMT+1)"; systemImage: "globe" }
            EventOptionsFieldLabel { title: "Floating time"; systemImage: "globe"; isEnabled: false }
            EventOptionsFieldLabel { title: "Plain"; showsChevron: false }
        }
        EventOptionsSectionLabel { title: "Ends"; systemImage: "repeat"; tint: Theme.colors.accent }
        EventRadioRow { title: "Never"; isSelected: false }
        EventRadioRow {
            title: "After"
            isSelected: true
            EventCompactStepper { value: 1; from: 1; to: 999; accessibilityLabel: "Number of times" }
        }
        EventRadioRow {
            title: "Every"
            isSelected: false
            EventCompactStepper { value: 12; from: 1; to: 99; accessibilityLabel: "Repeat interval" }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.metrics.space(3)
            EventDetailField {
                title: "Location"
                EventFieldChrome {
                    isFocused: true
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Room 4.12"
                        font: Theme.typography.body
                        color: Theme.colors.textPrimary
                    }
                }
            }
            EventDetailField {
                title: "Alert"
                EventFieldValueLabel { title: "At time of event" }
            }
            EventDetailField {
                title: "Repeat"
                Layout.fillWidth: false
                Layout.preferredWidth: 240
                EventFieldValueLabel { title: "Every second Tuesday of the month until further notice" }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Vantle.Design
import Vantle.EventEditor

Item {
    id: root
    width: 900
    height: 900

    property bool addAnother: false
    property int stepperValue: 1
    property var pickedAlarms: []
    property int radioActivations: 0

    EventCheckbox {
        id: checkbox
        x: 20
        y: 20
        label: "Add another event"
        checked: root.addAnother
        onToggled: root.addAnother = !root.addAnother
    }

    EventFieldChrome {
        id: chrome
        x: 20
        y: 70
        width: 240
        Rectangle { implicitWidth: 60; implicitHeight: 90; color: "tan" }
    }

    EventFieldValueLabel {
        id: valueLabel
        x: 300
        y: 70
        width: 160
        title: "Every second Tuesday of the month until further notice"
    }

    EventRadioRow {
        id: radio
        x: 20
        y: 140
        title: "After"
        isSelected: false
        onActivated: root.radioActivations++
        EventCompactStepper {
            id: trailingStepper
            value: 3
            from: 1
            to: 99
            accessibilityLabel: "Number of times"
        }
    }

    EventCompactStepper {
        id: stepper
        x: 20
        y: 200
        value: root.stepperValue
        from: 1
        to: 5
        accessibilityLabel: "Repeat interval"
        onValueModified: value => root.stepperValue = value
    }

    Loader {
        id: pickerLoader
        x: 400
        y: 140
        active: false
        sourceComponent: EventAlertPicker {
            presets: [
                { title: "At time of event", alarm: { relative: 0 } },
                { title: "5 minutes before", alarm: { relative: -300 } },
                { title: "1 hour before", alarm: { relative: -3600 } },
            ]
            includesNone: false
            isChecked: alarm => alarm.relative === 0 || alarm.relative === -3600
            initialDate: new Date(2026, 11, 16, 9, 0)
            onPicked: alarm => root.pickedAlarms.push(alarm)
        }
    }

    TestCase {
        name: "EventComponents"
        when: windowShown

        function test_theCheckboxRowFlipsAnywhere() {
            const box = findChild(checkbox, "checkboxBox");
            const label = findChild(checkbox, "checkboxLabel");
            mouseClick(box);
            verify(root.addAnother);
            verify(findChild(checkbox, "checkboxMark").visible);
            mouseClick(checkbox, box.width + 4, checkbox.height / 2); // the gap
            verify(!root.addAnother);
            mouseClick(label);
            verify(root.addAnother);
        }

        function test_fieldChromeIsFortyPointsHigh() {
            compare(chrome.height, 40);
            compare(valueLabel.height, 40);
            const text = findChild(valueLabel, "valueText");
            const chevron = findChild(valueLabel, "valueChevron");
            verify(text.truncated, "a long value is cut after shrinking");
            verify(text.x + text.width <= chevron.x, "the chevron stays beside it");
            verify(chevron.x + chevron.width <= valueLabel.width - 8);
        }

        function test_theRadioRowsTrailingWorksOnlyWhenSelected() {
            const trailing = findChild(radio, "radioTrailing");
            verify(!trailing.enabled);
            compare(trailing.opacity, 0.55);
            verify(!findChild(trailingStepper, "stepperPlus").enabled);
            mouseClick(trailing);
            compare(root.radioActivations, 0, "the trailing view never runs the row's action");
            mouseClick(findChild(radio, "radioTitle"));
            compare(root.radioActivations, 1);
            radio.isSelected = true;
            verify(trailing.enabled);
            compare(trailing.opacity, 1);
            mouseClick(findChild(radio, "radioButton"));
            compare(root.radioActivations, 2, "a selected row runs its action again");
            radio.isSelected = false;
        }

        function test_theStepperHoldsItsBounds() {
            root.stepperValue = 1;
            const minus = findChild(stepper, "stepperMinus");
            const plus = findChild(stepper, "stepperPlus");
            verify(!minus.enabled);
            mouseClick(minus);
            compare(root.stepperValue, 1);
            mouseClick(plus);
            compare(root.stepperValue, 2);
            root.stepperValue = 5;
            verify(!plus.enabled);
            verify(minus.enabled);
            stepper.from = 5;
            verify(!minus.enabled && !plus.enabled, "equal bounds");
            stepper.from = 1;
            compare(findChild(stepper, "stepperValue").text, "5");
        }

        function openPicker() {
            root.pickedAlarms = [];
            pickerLoader.active = false;
            pickerLoader.active = true;
            return pickerLoader.item;
        }

        function test_theAlertPickerShowsTheHostsChecksWithoutNone() {
            const picker = openPicker();
            verify(!findChild(picker, "alertNone").visible);
            verify(findChild(findChild(picker, "alertPreset0"), "alertRowCheck").visible);
            verify(!findChild(findChild(picker, "alertPreset1"), "alertRowCheck").visible);
            verify(findChild(findChild(picker, "alertPreset2"), "alertRowCheck").visible, "several may be checked");
            compare(picker.width, 280);
            mouseClick(findChild(picker, "alertPreset1"));
            compare(root.pickedAlarms.length, 1);
            compare(root.pickedAlarms[0].relative, -300);
        }

        function test_switchingTheModeKeepsTheCustomValues() {
            const picker = openPicker();
            const amount = findChild(picker, "alertAmount");
            amount.forceActiveFocus();
            amount.selectAll();
            keyClick(Qt.Key_2);
            keyClick(Qt.Key_5);
            mouseClick(findChild(findChild(picker, "alertUnit"), "segment1"));
            compare(picker.unit, EventControls.Hours);
            mouseClick(findChild(findChild(picker, "alertMode"), "segment1"));
            verify(!findChild(picker, "alertPresets").visible);
            verify(findChild(picker, "alertDatePicker").visible);
            // The column lays out again before the next click lands.
            waitForRendering(picker);
            mouseClick(findChild(findChild(picker, "alertMode"), "segment0"));
            compare(amount.text, "25");
            compare(picker.unit, EventControls.Hours);
            compare(picker.mode, EventControls.Relative);
            waitForRendering(picker);
            mouseClick(findChild(picker, "alertConfirm"));
            compare(root.pickedAlarms.length, 1);
            compare(root.pickedAlarms[0].relative, -25 * 3600);
        }

        function test_anUnchangedAbsoluteAlertIsTheHostsDate() {
            const picker = openPicker();
            mouseClick(findChild(findChild(picker, "alertMode"), "segment1"));
            waitForRendering(picker);
            mouseClick(findChild(picker, "alertConfirm"));
            compare(root.pickedAlarms.length, 1);
            compare(root.pickedAlarms[0].absolute.getTime(), new Date(2026, 11, 16, 9, 0).getTime());
        }
    }
}

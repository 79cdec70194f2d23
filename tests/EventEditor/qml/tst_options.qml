import QtQuick
import QtTest
import Vantle.Design
import Vantle.EventEditor

// The alert, zone, repeat and attendee parts of the sheet and its panel.
Item {
    id: root
    width: 1240
    height: 900

    Component {
        id: sheetComponent
        EventEditorSheet {
            width: 1240
        }
    }
    // A narrow window: the main card at its 420-point floor.
    Item {
        id: narrowHost
        width: 480
        height: 900
    }

    TestCase {
        name: "EventEditorOptions"
        when: windowShown

        function loaded(sheet: var): var {
            verify(sheet !== null);
            tryVerify(() => sheet.editor.isNewEvent ? sheet.editor.calendars.length > 0 : sheet.editor.hasOriginalEvent);
            return sheet;
        }
        function withPanel(sheet: var): var {
            sheet.editor.showsMoreOptions = true;
            tryVerify(() => findChild(sheet, "advancedRepeatSection") !== null);
            return sheet;
        }

        function test_alertTexts() {
            editorFixture.openNew();
            const sheet = withPanel(loaded(createTemporaryObject(sheetComponent, root, { "requestKind": "newEvent" })));
            const editor = sheet.editor;
            editor.pickPrimaryAlarm(undefined);
            compare(findChild(sheet, "alertLabel").title, "None");
            compare(findChild(sheet, "alertButton").Accessible.name, "Alert: None");
            compare(findChild(sheet, "addAlertButton").Accessible.name, "Add an alert");
            verify(findChild(sheet, "alertRow0") === null);
            editor.pickAddedAlarm({ "relative": -900 });
            compare(findChild(sheet, "alertLabel").title, "15 min before");
            compare(findChild(sheet, "addAlertButton").Accessible.name, "Add another alert");
            tryVerify(() => findChild(sheet, "alertRow0") !== null);
            compare(findChild(findChild(sheet, "alertRow0"), "alertRowLabel").text, "15 min before");
            editor.pickAddedAlarm({ "relative": -3600 });
            editor.pickAddedAlarm({ "relative": -86400 });
            compare(findChild(sheet, "alertLabel").title, "15 min before +2");
            wait(50); // the rows of earlier lists go
            mouseClick(findChild(findChild(sheet, "alertRow1"), "removeAlertButton"));
            compare(editor.alarms.length, 2);
            compare(editor.alarms[1].label, "1 day before");
        }

        function test_advancedRepeatRowsPerRule() {
            editorFixture.openNew();
            const sheet = withPanel(loaded(createTemporaryObject(sheetComponent, root, { "requestKind": "newEvent" })));
            const editor = sheet.editor;
            const rows = ["intervalRow", "weekdayRow", "repeatEndRows"];
            const shown = () => rows.filter(name => findChild(sheet, name).visible);
            compare(shown(), [], "no rule: the menu only");
            compare(findChild(sheet, "advancedRepeatMenuButton").Accessible.name, "Repeats: Never");
            editor.setFrequency(1);
            compare(shown(), rows);
            compare(findChild(sheet, "advancedRepeatMenuButton").Accessible.name, "Repeats: Weekly");
            compare(findChild(sheet, "intervalUnit").text, "week");
            const other = editor.repeatDays.find(day => !day.selected);
            editor.toggleRepeatDay(other.day);
            compare(editor.repeatDays.filter(day => day.selected).length, 2, "the start's day and another");
            tryVerify(() => findChild(sheet, "weekday" + other.text).Accessible.checked);
            editor.setFrequency(0);
            compare(shown(), ["intervalRow", "repeatEndRows"], "days are for weekly rules");
            mouseClick(findChild(findChild(sheet, "endAfterRow"), "radioButton"));
            compare(editor.repeatEndKind, "count");
            verify(!findChild(sheet, "repeatEndMessage").visible);
            editor.chooseRepeatEnd("until");
            editor.setRepeatEndDate(new Date(editor.start.getTime() - 86400000));
            verify(findChild(sheet, "repeatEndMessage").visible);
            compare(findChild(sheet, "repeatEndMessage").text, "Recurrence end date is before the start date.");
        }

        function test_aFlaggedRuleIsReadOnly() {
            editorFixture.openFlagged();
            const sheet = withPanel(loaded(createTemporaryObject(sheetComponent, root, { "requestKind": "editEvent" })));
            compare(findChild(sheet, "repeatLabel").title, "Custom");
            verify(!findChild(sheet, "repeatButton").enabled, "no calendar app: a plain label");
            verify(findChild(sheet, "advancedRepeatNotice").visible);
            verify(!findChild(sheet, "advancedRepeatMenuButton").visible);
            verify(!findChild(sheet, "advancedRepeatOpenInCalendar").visible, "hidden without a calendar app");
            verify(!findChild(sheet, "intervalRow").visible);
        }

        function test_theZoneFieldAndItsPopover() {
            editorFixture.openNew();
            const sheet = withPanel(loaded(createTemporaryObject(sheetComponent, root, { "requestKind": "newEvent" })));
            const editor = sheet.editor;
            const button = findChild(sheet, "timeZoneButton");
            compare(button.Accessible.name, "Time zone: " + editor.timeZoneTitle);
            verify(editor.timeZoneTitle.startsWith("Local time ("));
            editor.timeZoneQuery = "stale";
            mouseClick(button);
            verify(editor.showTimeZonePopover);
            compare(editor.timeZoneQuery, "", "each opening starts with an empty search");
            tryVerify(() => findChild(sheet, "timeZoneList") !== null);
            editor.timeZoneQuery = "kolkata";
            const list = findChild(sheet, "timeZoneList");
            tryCompare(list, "count", 2);
            editor.chooseTimeZone("Asia/Kolkata");
            compare(editor.timeZoneTitle, "Asia/Kolkata (GMT+5:30)");
            verify(!editor.showTimeZonePopover);

            editor.toggleAllDay();
            verify(!button.visible);
            verify(findChild(sheet, "timeZoneAllDay").visible);
            editor.toggleAllDay();
            compare(editor.timeZoneTitle, "Asia/Kolkata (GMT+5:30)", "the choice comes back");
        }

        function test_attendeeChipsWrap() {
            editorFixture.openNew();
            const none = loaded(createTemporaryObject(sheetComponent, root, { "requestKind": "newEvent" }));
            verify(!findChild(none, "attendeesSection").visible, "a new event has no people");

            editorFixture.openWithAttendees(3);
            const sheet = loaded(createTemporaryObject(sheetComponent, narrowHost, { "requestKind": "editEvent", "width": 480 }));
            wait(50);
            verify(findChild(sheet, "attendeesSection").visible);
            const chips = findChild(sheet, "attendeeChips");
            const first = findChild(chips, "attendeeChip0");
            const last = findChild(chips, "attendeeChip3");
            compare(findChild(first, "attendeeName").text, "organizer@example.org");
            verify(last.y > first.y, "the chips wrap onto further lines");
            verify(last.width <= chips.width);
            verify(!findChild(sheet, "attendeesOpenInCalendar").visible, "no calendar app");
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Vantle.Design
import Vantle.EventEditor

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

    TestCase {
        name: "EventEditorSheet"
        when: windowShown

        function openSheet(kind: string, repeating: bool): var {
            if (kind === "newEvent")
                editorFixture.openNew();
            else
                editorFixture.openEdit(repeating);
            const sheet = createTemporaryObject(sheetComponent, root, { "requestKind": kind });
            verify(sheet !== null);
            tryVerify(() => !sheet.editor.isNewEvent ? sheet.editor.hasOriginalEvent : sheet.editor.calendars.length > 0);
            return sheet;
        }

        // The popovers and the panel are made when first wanted.
        function madeChild(parent: var, name: string): var {
            tryVerify(() => findChild(parent, name) !== null, 2000, name);
            return findChild(parent, name);
        }

        function test_textsAndSaveEnabling() {
            const sheet = openSheet("newEvent", false);
            compare(findChild(sheet, "headerTitle").text, "New Event");
            compare(findChild(sheet, "headerSubtitle").text, "Add an event to your calendar");
            const save = findChild(sheet, "saveButton");
            compare(save.title, "Create Event");
            verify(!save.isEnabled, "a blank title");
            verify(findChild(sheet, "addAnotherToggle").visible);
            compare(findChild(sheet, "calendarMenuButton").Accessible.name, "Calendar: Work");

            sheet.editor.title = "Lunch";
            verify(save.isEnabled);
            sheet.editor.setEndTime(new Date(sheet.editor.start.getTime() - 60000));
            verify(!save.isEnabled, "an end before the start");
            compare(findChild(sheet, "timelineEndMessage").text, "End must be after start.");
            verify(findChild(sheet, "timelineEndMessage").visible);

            const edit = openSheet("editEvent", false);
            compare(findChild(edit, "headerTitle").text, "Edit Event");
            compare(findChild(edit, "headerSubtitle").text, "Update your event");
            compare(findChild(edit, "saveButton").title, "Save Changes");
            verify(findChild(edit, "saveButton").isEnabled);
            verify(!findChild(edit, "addAnotherToggle").visible);
        }

        function test_panelAndItsDeleteArea() {
            const sheet = openSheet("newEvent", false);
            const button = findChild(sheet, "moreOptionsButton");
            compare(button.accessibilityLabel, "More options");
            mouseClick(button);
            verify(sheet.editor.showsMoreOptions);
            compare(button.accessibilityLabel, "Hide more options");
            const panel = madeChild(sheet, "moreOptionsCard");
            tryVerify(() => panel.visible && panel.opacity === 1);
            compare(panel.height, findChild(sheet, "mainCard").height);
            verify(!findChild(sheet, "deleteEventButton").visible, "a new event has nothing to delete");
            mouseClick(findChild(sheet, "showAs_free"));
            compare(sheet.editor.availability, "free");
            mouseClick(findChild(sheet, "hideMoreOptionsButton"));
            verify(!sheet.editor.showsMoreOptions);

            const edit = openSheet("editEvent", false);
            edit.editor.showsMoreOptions = true;
            const remove = madeChild(edit, "deleteEventButton");
            tryVerify(() => remove.visible);
            mouseClick(remove);
            verify(edit.editor.showDeleteConfirmation);
            verify(editorFixture.eventCount() > 0, "nothing is deleted before the answer");
        }

        function test_locationClearsAndCountsAsAHandEdit() {
            const sheet = openSheet("newEvent", false);
            const input = findChild(sheet, "locationInput");
            const clear = findChild(sheet, "clearLocationButton");
            verify(!clear.visible);
            mouseClick(input);
            keyClick(Qt.Key_A);
            compare(sheet.editor.location, "a");
            verify(clear.visible);
            mouseClick(clear);
            compare(sheet.editor.location, "");
            verify(!clear.visible);
            verify(sheet.editor.userEditedLocation);
        }

        function test_linkTypingKeepsTheText() {
            const sheet = openSheet("newEvent", false);
            mouseClick(findChild(sheet, "addLinkButton"));
            verify(sheet.editor.showsLink);
            const link = findChild(sheet, "linkInput");
            tryVerify(() => link.activeFocus);
            for (const key of "x.org/a b")
                keyClick(key);
            compare(link.text, "x.org/a b");
            compare(sheet.editor.urlText, "x.org/a b");
            verify(!sheet.editor.hasURL, "a space is refused");
            keyClick(Qt.Key_Backspace);
            keyClick(Qt.Key_Backspace);
            verify(sheet.editor.hasURL);
            compare(link.text, "x.org/a");
        }

        function test_timesPopoverOpensOnTheTargetAsked() {
            const sheet = openSheet("newEvent", false);
            sheet.editor.openCustomDuration();
            const popover = madeChild(sheet, "timesPopover");
            tryVerify(() => popover.opened);
            verify(findChild(popover.contentItem, "endTimePicker").visible);
            verify(!findChild(popover.contentItem, "startTimePicker").visible);
            popover.close();
            tryVerify(() => !sheet.editor.showTimesPopover);
            sheet.editor.tapBlock();
            tryVerify(() => popover.opened);
            verify(findChild(popover.contentItem, "startTimePicker").visible);
            popover.close();

            sheet.editor.toggleAllDay();
            sheet.editor.tapBlock();
            tryVerify(() => popover.opened);
            verify(findChild(popover.contentItem, "allDayNotice").visible);
            mouseClick(findChild(popover.contentItem, "addTimesButton"));
            verify(!sheet.editor.isAllDay);
            tryVerify(() => findChild(popover.contentItem, "startTimePicker").visible);
            popover.close();
        }

        function test_ctrlDigitsFocusTheFields() {
            const sheet = openSheet("newEvent", false);
            tryVerify(() => findChild(sheet, "titleInput").area.activeFocus, 2000, "a new event starts in its title");
            keyClick(Qt.Key_2, Qt.ControlModifier);
            tryVerify(() => findChild(sheet, "locationInput").activeFocus);
            keyClick(Qt.Key_3, Qt.ControlModifier);
            verify(sheet.editor.showsLink);
            tryVerify(() => findChild(sheet, "linkInput").activeFocus);
            keyClick(Qt.Key_1, Qt.ControlModifier);
            tryVerify(() => findChild(sheet, "titleInput").area.activeFocus);
            keyClick(Qt.Key_1);
            compare(sheet.editor.title, "1", "a plain digit is typed");
        }
    }
}

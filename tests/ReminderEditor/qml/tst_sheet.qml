import QtQuick
import QtQuick.Controls
import QtTest
import Vantle.Design
import Vantle.ReminderEditor

Item {
    id: root
    width: 1100
    height: 1000

    Component {
        id: sheetComponent
        ReminderEditorSheet {
            width: 820
        }
    }

    // The window's sheet host, as the main window presents the sheet.
    SheetHost {
        id: host
        property int dismissRequests: 0
        onDismissRequested: dismissRequests += 1
    }

    TestCase {
        name: "ReminderEditorSheet"
        when: windowShown

        function openSheet(kind: string): var {
            if (kind === "newReminder")
                editorFixture.openNew();
            else
                editorFixture.openEdit();
            const sheet = createTemporaryObject(sheetComponent, root, { "requestKind": kind });
            verify(sheet !== null);
            tryVerify(() => sheet.editor.ready);
            return sheet;
        }

        function test_saveTitleEnablingAndFocusAfterLoad() {
            const sheet = openSheet("newReminder");
            const save = findChild(sheet, "saveButton");
            compare(save.title, "Save Reminder");
            verify(!save.isEnabled, "a blank title");
            tryVerify(() => sheet.titleFocused, 1000, "a new reminder focuses its title");
            sheet.editor.title = "  \n ";
            verify(!save.isEnabled);
            sheet.editor.title = "Milk";
            verify(save.isEnabled);

            const edit = openSheet("editReminder");
            compare(findChild(edit, "saveButton").title, "Save Changes");
            tryVerify(() => edit.titleFocused, 1000, "an edit focuses its title too");
        }

        function test_flagButton() {
            const sheet = openSheet("newReminder");
            const flag = findChild(sheet, "flagButton");
            compare(flag.accessibilityLabel, "Flag");
            compare(flag.help, "Flag this reminder");
            compare(flag.focusPolicy, Qt.TabFocus, "Tab reaches it; a click leaves the focus in the title");
            mouseClick(flag);
            verify(sheet.editor.isFlagged);
            compare(flag.systemImage, "flag.fill");
            compare(flag.accessibilityLabel, "Flagged");
            compare(flag.help, "Remove flag");
        }

        function test_ctrlShortcutsAndEscapeOrder() {
            const sheet = openSheet("newReminder");
            sheet.forceActiveFocus();
            keyClick(Qt.Key_2, Qt.ControlModifier);
            verify(sheet.editor.showDuePopover);
            const popover = findChild(sheet, "duePopover");
            tryVerify(() => popover.opened);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !sheet.editor.showDuePopover, 1000, "Escape closes the popover first");
            keyClick(Qt.Key_3, Qt.ControlModifier);
            verify(sheet.editor.showsLink);
            tryVerify(() => sheet.linkFocused);
            keyClick(Qt.Key_1, Qt.ControlModifier);
            tryVerify(() => sheet.titleFocused && !sheet.linkFocused);
        }

        function test_aSecondEscapeDismissesTheHostedSheet() {
            editorFixture.openNew();
            host.dismissRequests = 0;
            const sheet = host.present(sheetComponent, { "requestKind": "newReminder" });
            verify(sheet !== null);
            tryVerify(() => sheet.editor.ready && sheet.titleFocused);
            keyClick(Qt.Key_2, Qt.ControlModifier);
            const popover = findChild(sheet, "duePopover");
            tryVerify(() => popover.opened);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !popover.opened);
            verify(host.presented, "the first Escape is the popover's");
            compare(host.dismissRequests, 0);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !host.presented, 1000, "the second closes the sheet");
            compare(host.dismissRequests, 1);
        }

        function test_applyFillsFromTheQuickAddLine() {
            const sheet = openSheet("newReminder");
            sheet.editor.title = "Call mom tomorrow 9am !!";
            verify(sheet.editor.quickAddSummary.startsWith("Call mom \u00B7 "));
            const apply = findChild(sheet.titleField, "applyPreview");
            verify(apply !== null);
            mouseClick(apply);
            compare(sheet.editor.title, "Call mom");
            compare(sheet.editor.priority, 2);
            verify(sheet.editor.dueHasTime);
            compare(sheet.editor.quickAddSummary, "");
        }

        function test_startRowAndAlertsWaitForADue() {
            const sheet = openSheet("newReminder");
            const startRow = findChild(sheet, "startRow");
            const alerts = findChild(sheet, "alertFlow");
            compare(startRow.opacity, 1);
            sheet.editor.selectStripDay(new Date(NaN)); // the selected tile
            verify(!sheet.editor.hasDue);
            compare(startRow.opacity, 0.45);
            verify(!startRow.enabled, "no input without a due");
            compare(alerts.opacity, 0.45);
            verify(!alerts.enabled);
            mouseClick(findChild(sheet, "alert_-300"));
            compare(sheet.editor.alertEntries[1].selected, false, "a dimmed pill takes no click");
        }

        function test_tagCommitsOnComma() {
            const sheet = openSheet("newReminder");
            mouseClick(findChild(sheet, "tagsPill"));
            const popover = findChild(sheet, "tagPopover");
            tryVerify(() => popover.opened && popover.contentItem !== null);
            const field = findChild(popover.contentItem, "tagField");
            tryVerify(() => field.activeFocus, 1000, "the pill focuses the field");
            keyClick(Qt.Key_H);
            keyClick(Qt.Key_I);
            keyClick(Qt.Key_Comma);
            compare(sheet.editor.tags, ["hi"]);
            compare(field.text, "");
            compare(findChild(sheet, "tagsPill").title, "#hi");
        }
    }
}

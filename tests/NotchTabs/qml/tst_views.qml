import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design
import Vantle.Notch

Item {
    id: root
    width: 640
    height: 480

    Component {
        id: panelModel
        QtObject {
            property string fieldText: ""
            property int searches: 0
            property int submits: 0
            function search(services) { searches += 1; }
            function submit(services) { submits += 1; }
        }
    }
    Component {
        id: header
        NotchHeaderView {
            width: 600
            height: 40
            notchGap: 120
            controlHeight: 28
        }
    }
    Component {
        id: clipboardTab
        NotchClipboardTabView { width: 600; height: 400 }
    }
    Component {
        id: reminderRow
        NotchReminderRow {
            width: 500
            title: "Water the plants"
            property var toggles: []
            property int opens: 0
            onToggled: completed => toggles.push(completed)
            onOpened: opens += 1
        }
    }
    Component {
        id: agendaRow
        CalendarAgendaRow { width: 500 }
    }

    TestCase {
        name: "NotchViews"
        when: windowShown

        function test_headerSearchesOnEveryChangeAndSubmitsOnReturn() {
            const model = createTemporaryObject(panelModel, root);
            const view = createTemporaryObject(header, root, { model: model });
            compare(model.searches, 0);
            view.field.forceActiveFocus();
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_B);
            keyClick(Qt.Key_C);
            compare(model.fieldText, "abc");
            compare(model.searches, 3);
            // Cleared by the model: one more search, which empties the results.
            model.fieldText = "";
            compare(model.searches, 4);
            compare(view.field.text, "");
            // Return in an empty field still submits; the model ignores blank text.
            keyClick(Qt.Key_Return);
            compare(model.submits, 1);
        }

        function test_headerCtrlKFocusesTheField() {
            const model = createTemporaryObject(panelModel, root);
            const view = createTemporaryObject(header, root, { model: model });
            view.forceActiveFocus();
            verify(!view.field.activeFocus);
            keyClick(Qt.Key_K, Qt.ControlModifier);
            verify(view.field.activeFocus);
            verify(view.isFieldFocused);
            keyClick(Qt.Key_K, Qt.ControlModifier);
            verify(view.field.activeFocus);
        }

        function test_headerGapStaysInTheMiddle() {
            const view = createTemporaryObject(header, root, { model: createTemporaryObject(panelModel, root) });
            const gap = findChild(view, "notchGap");
            compare(gap.width, 120);
            fuzzyCompare(gap.mapToItem(view, gap.width / 2, 0).x, view.width / 2, 0.5);
        }

        function test_confirmationFlow() {
            const view = createTemporaryObject(clipboardTab, root);
            verify(findChild(view, "listSwitcher").visible);
            view.requestDelete({ id: 1, isPinned: false });
            tryCompare(findChild(view, "deleteConfirmation"), "visible", true);
            verify(!findChild(view, "listSwitcher").visible);
            compare(findChild(view, "deleteQuestion").text, "Delete this clip?");
            // A second request replaces the pending clip and its question.
            view.requestDelete({ id: 2, isPinned: true });
            compare(view.pendingDelete.id, 2);
            compare(findChild(view, "deleteQuestion").text, "Delete this pinned clip?");
            mouseClick(findChild(view, "deleteCancel"));
            compare(view.pendingDelete, null);
            verify(findChild(view, "listSwitcher").visible);
        }

        function test_escapeAnswersCancelFirst() {
            const view = createTemporaryObject(clipboardTab, root);
            verify(!view.consumeEscape());
            view.requestDelete({ id: 3, isPinned: false });
            verify(view.consumeEscape());
            compare(view.pendingDelete, null);
            view.requestDelete({ id: 3, isPinned: false });
            keyClick(Qt.Key_Escape);
            compare(view.pendingDelete, null);
            // Return confirms nothing.
            view.requestDelete({ id: 4, isPinned: false });
            keyClick(Qt.Key_Return);
            compare(view.pendingDelete.id, 4);
        }

        function test_deleteClosesTheQuestionAtOnce() {
            const view = createTemporaryObject(clipboardTab, root);
            view.requestDelete({ id: 5, isPinned: false });
            mouseClick(findChild(view, "deleteConfirm"));
            compare(view.pendingDelete, null);
        }

        function test_switcherFillsTheShownListsSymbol() {
            const view = createTemporaryObject(clipboardTab, root);
            const recent = findChild(view, "listButton-recent");
            const pinned = findChild(view, "listButton-pinned");
            compare(recent.contentItem.symbol, "clock.fill");
            compare(pinned.contentItem.symbol, "pin");
            mouseClick(pinned);
            compare(view.list, "pinned");
            compare(pinned.contentItem.symbol, "pin.fill");
            verify(pinned.Accessible.selected);
            compare(findChild(view, "clipboardProgress").visible, true);
        }

        function test_reminderRowCheckboxTogglesAndBodyOpens() {
            const row = createTemporaryObject(reminderRow, root, { isCompleted: false });
            mouseClick(findChild(row, "reminderCheckbox"));
            compare(row.toggles, [true]);
            compare(row.opens, 0);
            // Past the double-click interval, so the next press is a click of its own.
            wait(Qt.styleHints.mouseDoubleClickInterval + 50);
            mouseClick(findChild(row, "reminderBody"), 200, 10);
            compare(row.opens, 1);
            compare(row.toggles.length, 1);
            const done = createTemporaryObject(reminderRow, root, { isCompleted: true });
            mouseClick(findChild(done, "reminderCheckbox"));
            compare(done.toggles, [false]);
            verify(findChild(done, "reminderTitle").font.strikeout);
            compare(findChild(done, "reminderTitle").color, Theme.colors.textSecondary);
        }

        function test_reminderRowDueColour_data() {
            return [
                { tag: "overdue", overdue: true, colour: Theme.colors.danger },
                { tag: "on time", overdue: false, colour: Theme.colors.textSecondary }
            ];
        }
        function test_reminderRowDueColour(data) {
            const row = createTemporaryObject(reminderRow, root, { dueText: "8:00 AM", isOverdue: data.overdue });
            compare(findChild(row, "reminderDue").color, data.colour);
        }

        function test_agendaRowDimsOnlyPastTimedEventsAndAlignsTimes() {
            const past = createTemporaryObject(agendaRow, root, { title: "Standup", timeText: "9:00 AM", isOver: true });
            compare(findChild(past, "agendaRowContent").opacity, 0.6);
            const allDay = createTemporaryObject(agendaRow, root, { title: "Offsite", timeText: "All day" });
            compare(findChild(allDay, "agendaRowContent").opacity, 1);
            const midnight = createTemporaryObject(agendaRow, root, { title: "Late", timeText: "12:00 AM" });
            compare(findChild(past, "agendaTime").width, findChild(midnight, "agendaTime").width);
            compare(findChild(allDay, "agendaTime").width, findChild(midnight, "agendaTime").width);
        }

        // Made inside a hidden panel or a shown one, a row with attendees and
        // a countdown keeps its parts within its width, and its implicit width
        // does not follow the width it is given (a host sized by it would
        // otherwise grow it on every layout pass).
        function test_agendaRowFitsItsWidthShownOrHidden_data() {
            return [{ tag: "shown", hidden: false }, { tag: "hidden", hidden: true }];
        }
        function test_agendaRowFitsItsWidthShownOrHidden(data) {
            const host = createTemporaryQmlObject("import QtQuick; Item { width: 640; height: 60 }", root);
            host.visible = !data.hidden;
            const row = createTemporaryObject(agendaRow, host, {
                title: "Planning", timeText: "11:00 PM", subtitle: "Room 4", hasAttendees: true,
                attendeeNames: ["Ada Lovelace", "Grace Hopper", "Alan Turing"], showsCountdown: true, countdown: "in 25 min" });
            const content = findChild(row, "agendaRowContent");
            const countdown = findChild(row, "agendaCountdown");
            const title = findChild(row, "agendaTitle");
            tryVerify(() => !isPolishScheduled(content));
            verify(countdown.width > 0);
            verify(title.width > 0);
            verify(countdown.x + countdown.width <= content.width + 0.5,
                "countdown ends at " + (countdown.x + countdown.width) + " of " + content.width);
            const natural = row.implicitWidth;
            row.width = 900;
            tryVerify(() => !isPolishScheduled(content));
            compare(row.implicitWidth, natural);
            verify(countdown.x + countdown.width <= content.width + 0.5);
        }

        function test_agendaCountdownColour() {
            const live = createTemporaryObject(agendaRow, root, { showsCountdown: true, countdown: "now", inProgress: true });
            compare(findChild(live, "agendaCountdown").color, Theme.colors.accent);
            live.inProgress = false;
            compare(findChild(live, "agendaCountdown").color, Theme.colors.textSecondary);
        }
    }
}

import QtQuick
import QtTest
import Vantle.Notch
import Vantle.ShellTest

Item {
    id: root
    width: 560
    height: 360

    TestCase {
    id: test
    name: "NotchResults"
    when: windowShown

    Component {
        id: resultsComponent
        NotchSearchResultsView {
            width: 540
            height: 340
        }
    }

    function makeResults(hits, searching) {
        ShellTest.clear();
        const model = ShellTest.panel("calendar");
        ShellTest.setHits(model, hits, searching);
        return createTemporaryObject(resultsComponent, root, { model: model, actions: ShellTest.actions() });
    }

    function type(view, text) {
        view.model.fieldText = text;
        view.model.search();
    }

    function test_aSuggestionAndNoHitsShowTheEmptyText() {
        const view = makeResults([], false);
        type(view, "milk");
        verify(findChild(view, "notchSuggestionRow").visible);
        compare(findChild(view, "notchSuggestionRow").title, "Add reminder: milk");
        tryCompare(view.model, "isSearching", false);
        verify(findChild(view, "notchSearchEmpty").visible);
        verify(!findChild(view, "notchSearchSpinner").visible);
    }

    function test_heldHitsStayWhileSearching() {
        const view = makeResults([{ kind: "note", id: "n1", title: "Milk", snippet: "Milk" }], false);
        type(view, "milk");
        tryCompare(view.model, "isSearching", false);
        ShellTest.setHits(view.model, [], true);
        type(view, "milk run");
        verify(view.model.isSearching);
        verify(!findChild(view, "notchSearchSpinner").visible);
        verify(findChild(view, "notchHit_note:n1") !== null);
    }

    function test_rowsShowSnippetsThatDifferFromTheTitle_data() {
        return [
            { tag: "empty", snippet: "", lines: false },
            { tag: "same as the title", snippet: "Rent", lines: false },
            { tag: "differs in case", snippet: "rent", lines: true },
        ];
    }
    function test_rowsShowSnippetsThatDifferFromTheTitle(data) {
        const view = makeResults([{ kind: "reminder", id: "r1", title: "Rent", snippet: data.snippet }], false);
        type(view, "rent");
        tryCompare(view.model, "isSearching", false);
        const row = findChild(view, "notchHit_reminder:r1");
        compare(row.twoLines, data.lines);
        verify(!row.isReturnDefault);
        verify(!findChild(row, "suggestionReturnCap").visible);
    }

    // The occurrences of a daily event without notes, each its own hit: one
    // row each, told apart by their day and time.
    function test_theOccurrencesOfARepeatingEventReadApart() {
        const view = makeResults([
            { kind: "event", id: "standup|2026-12-16T09:00:00Z", title: "Daily stand-up", snippet: "Daily stand-up",
                start: ShellTest.day(0, 9), end: ShellTest.day(0, 10) },
            { kind: "event", id: "standup|2026-12-17T09:00:00Z", title: "Daily stand-up", snippet: "Daily stand-up",
                start: ShellTest.day(1, 9), end: ShellTest.day(1, 10) }], false);
        type(view, "stand");
        tryCompare(view.model, "isSearching", false);
        const first = findChild(view, "notchHit_event:standup|2026-12-16T09:00:00Z");
        const second = findChild(view, "notchHit_event:standup|2026-12-17T09:00:00Z");
        compare(first.title, second.title);
        verify(first.twoLines && second.twoLines);
        compare(first.subtitle, "Wed, Dec 16, 9:00\u202FAM");
        compare(second.subtitle, "Thu, Dec 17, 9:00\u202FAM");
    }

    function test_hitsOpenByKind() {
        const view = makeResults([{ kind: "reminderList", id: "list-1", title: "Tasks", snippet: "" },
            { kind: "event", id: "", title: "Lunch", snippet: "" }, { kind: "note", id: "n1", title: "Idea", snippet: "" },
            { kind: "reminder", id: "r1", title: "Rent", snippet: "", start: ShellTest.day(2, 0) }], false);
        type(view, "a");
        tryCompare(view.model, "isSearching", false);
        // The rows are placed at the next polish.
        waitForRendering(view);
        mouseClick(findChild(view, "notchHit_event:"));
        compare(ShellTest.calls, ["open calendar"]);
        // A note opens on the main window's notes page.
        mouseClick(findChild(view, "notchHit_note:n1"));
        compare(ShellTest.calls, ["open calendar", "open notes selected"]);
        // A list opens the main window's reminders page, a reminder that
        // page with the reminder selected; the panel's tab stays.
        mouseClick(findChild(view, "notchHit_reminderList:list-1"));
        mouseClick(findChild(view, "notchHit_reminder:r1"));
        compare(ShellTest.calls, ["open calendar", "open notes selected", "open reminders", "open reminders selected"]);
        compare(view.model.selectedTab, "calendar");
        compare(view.model.fieldText, "a");
    }

    function test_theSuggestionRowSubmits() {
        const view = makeResults([], false);
        type(view, "Call mom");
        const row = findChild(view, "notchSuggestionRow");
        verify(row.isReturnDefault);
        waitForRendering(view);
        mouseClick(row);
        tryCompare(ShellTest, "calls", ["create reminder Call mom"]);
        compare(view.model.fieldText, "");
    }
}
}

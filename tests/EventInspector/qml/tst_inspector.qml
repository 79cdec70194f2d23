import QtQuick
import QtTest
import Vantle.EventInspector

// The inspector's view: the indicator, the header buttons, the rows and
// sections that show only with their data, exactly one "Open in Calendar",
// "Opening…" while a meeting note is made, and Escape only in the sheet.
Item {
    id: root
    width: 480
    height: 900

TestCase {
    id: testCase
    name: "EventInspector"
    when: windowShown

    Component {
        id: viewComponent
        EventInspectorView {
            width: 420
            height: 860
        }
    }

    // As the window holds the card: its own size.
    Component {
        id: sheetComponent
        EventInspectorView {}
    }

    function child(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        const kids = item.children || [];
        for (let i = 0; i < kids.length; ++i) {
            const found = child(kids[i], name);
            if (found)
                return found;
        }
        return null;
    }
    function visibleNamed(item, name) {
        let count = 0;
        const visit = node => {
            if (!node)
                return;
            if (node.objectName === name && node.visible)
                ++count;
            const kids = node.children || [];
            for (let i = 0; i < kids.length; ++i)
                visit(kids[i]);
        };
        visit(item);
        return count;
    }
    function show(spec, properties) {
        const props = Object.assign({ inspector: fixture.makeInspector(spec.calendarApp !== false) }, properties || {});
        const view = createTemporaryObject(viewComponent, root, props);
        verify(view);
        view.itemKey = spec.key === undefined ? fixture.addEvent(spec) : spec.key;
        return view;
    }
    function init() {
        fixture.reset();
    }

    function test_aMissingEventShowsNotFoundWithClose() {
        const view = show({ key: "no-such-event" });
        tryVerify(() => view.inspector.isMissing);
        verify(child(view, "inspectorNotFound").visible);
        verify(!child(view, "inspectorLoading").visible, "no endless spinner");
        verify(!child(view, "inspectorSections").visible);
        // No header, so nothing to delete; Close is there.
        compare(visibleNamed(view, "deleteButton"), 0);
        verify(child(view, "inspectorNotFoundClose").visible);
    }

    function test_headerButtons() {
        const view = show({ title: "Sync" });
        tryVerify(() => view.inspector.hasEvent);
        verify(!child(view, "inspectorLoading").visible);
        compare(child(view, "inspectorTitle").text, "Sync");
        compare(child(view, "editButton").Accessible.name, "Edit Event");
        compare(child(view, "deleteButton").Accessible.name, "Delete Event");
        compare(child(view, "closeButton").Accessible.name, "Close");
        mouseClick(child(view, "editButton"));
        verify(fixture.editRequested());
        mouseClick(child(view, "deleteButton"));
        verify(view.inspector.showDeleteConfirm);
        view.inspector.dismissDelete();
    }

    function test_rowsAndSections_data() {
        return [
            { tag: "bare", spec: {}, rows: { locationRow: 0, urlRow: 0, attendeesSection: 0, notesSection: 0, joinButton: 0, repeatRow: 0, alertRow: 0 } },
            { tag: "weekly with an alert", spec: { weekly: true, alertMinutes: 10 }, rows: { repeatRow: 1, alertRow: 1 } },
            { tag: "empty location and notes", spec: { location: "", notes: "" }, rows: { locationRow: 0, notesSection: 0 } },
            { tag: "full", spec: { location: "Room 4", url: "https://example.com/agenda", notes: "Bring slides https://zoom.us/j/42", organizer: true, attendees: 3 },
              rows: { locationRow: 1, urlRow: 1, attendeesSection: 1, notesSection: 1, joinButton: 1, attendeeRow_2: 1 } },
            { tag: "attendees without organizer", spec: { attendees: 2 }, rows: { attendeesSection: 0 } },
            { tag: "organizer without attendees", spec: { organizer: true }, rows: { attendeesSection: 1, organizerRow: 1, attendeeRow_0: 0 } },
        ];
    }
    function test_rowsAndSections(data) {
        const view = show(data.spec);
        tryVerify(() => view.inspector.hasEvent);
        // Attendee rows are made in the frame that shows them.
        waitForRendering(view);
        for (const name in data.rows)
            compare(visibleNamed(view, name), data.rows[name], name);
        // Exactly one "Open in Calendar", wherever the organizer puts it.
        compare(visibleNamed(view, "openInCalendarButton"), 1);
    }

    function test_aRepeatingEventSaysHowItRepeatsAndWhenItAlerts() {
        const view = show({ title: "Standup", weekly: true, alertMinutes: 10 });
        tryVerify(() => view.inspector.hasEvent);
        compare(child(view, "repeatRow").text, "Weekly");
        compare(child(view, "alertRow").text, "10 min before");
    }

    function test_urlRowIsPlainTextColouredByItsScheme() {
        const link = show({ url: "https://example.com/a" });
        tryVerify(() => link.inspector.hasEvent);
        compare(child(link, "urlText").textFormat, Text.PlainText);
        verify(link.inspector.urlIsLink);
        const plain = show({ url: "ftp://example.com/file" });
        tryVerify(() => plain.inspector.hasEvent);
        verify(!plain.inspector.urlIsLink);
        compare(child(plain, "urlText").textFormat, Text.PlainText);
    }

    function test_noCalendarAppNoButton() {
        for (const organizer of [false, true]) {
            const view = show({ organizer: organizer, calendarApp: false });
            tryVerify(() => view.inspector.hasEvent);
            compare(visibleNamed(view, "openInCalendarButton"), 0);
        }
    }

    function test_openingWhileTheMeetingNoteIsMade() {
        const view = show({});
        tryVerify(() => view.inspector.hasEvent);
        const button = child(view, "meetingNoteButton");
        compare(button.text, "Create Meeting Note");
        fixture.holdActions(true);
        mouseClick(button);
        compare(button.text, "Opening…");
        verify(!button.enabled);
        mouseClick(button);
        fixture.holdActions(false);
        tryCompare(button, "text", "Create Meeting Note");
        compare(fixture.performedCount(), 1);
    }

    function test_escapeClosesOnlyTheSheet_data() {
        return [
            { tag: "sheet", presentation: "sheet", closes: true },
            { tag: "column", presentation: "column", closes: false },
        ];
    }
    function test_escapeClosesOnlyTheSheet(data) {
        const key = fixture.addEvent({});
        const view = show({ key: key }, { presentation: data.presentation });
        tryVerify(() => view.inspector.hasEvent);
        fixture.showDetails(key);
        view.forceActiveFocus();
        keyClick(Qt.Key_Escape);
        compare(!fixture.hasSheet(), data.closes);
    }

    // A row below the fold is made when scrolled to, in the place its
    // stand-in held: the list's height never changes.
    function test_attendeeRowsBelowTheFoldShowWhenScrolledTo() {
        const view = show({ organizer: true, attendees: 40 }, { height: 300 });
        tryVerify(() => view.inspector.hasEvent);
        waitForRendering(view);
        const scroller = view.scrollView;
        const contentHeight = scroller.contentHeight;
        verify(contentHeight > 40 * child(view, "organizerRow").height);
        compare(visibleNamed(view, "attendeeRow_0"), 1);
        scroller.contentY = contentHeight - scroller.height;
        waitForRendering(view);
        compare(visibleNamed(view, "attendeeRow_39"), 1);
        compare(scroller.contentHeight, contentHeight);
        const last = child(view, "attendeeRow_39");
        const top = last.mapToItem(scroller, 0, 0).y;
        verify(top >= 0 && top + last.height <= scroller.height, "the last row is on screen");
        compare(last.height, child(view, "organizerRow").height);
    }

    function test_sheetSizesToItsContent() {
        const view = show({}, { presentation: "sheet" });
        tryVerify(() => view.inspector.hasEvent);
        tryVerify(() => view.implicitHeight > 80);
        verify(view.implicitHeight <= 560 + 2 * 24 + 1);
        compare(view.implicitWidth, 420);
    }

    // The card opens at its settled height: every frame drawn with the event
    // shows the final height (a tall card's layout reports part-way heights
    // first, which must not start the animation).
    function test_sheetOpensAtItsSettledHeight() {
        const heights = [];
        let view = null;
        const record = () => {
            if (view && view.inspector.hasEvent)
                heights.push(view.implicitHeight);
        };
        root.Window.window.frameSwapped.connect(record);
        try {
            const notes = "Go through the open questions one by one and write down who follows up. ".repeat(140);
            const props = { inspector: fixture.makeInspector(true), presentation: "sheet" };
            view = createTemporaryObject(sheetComponent, root, props);
            const key = fixture.addEvent({ organizer: true, attendees: 40, notes: notes });
            waitForRendering(view); // the indicator first, as when the card opens
            view.itemKey = key;
            tryVerify(() => heights.length >= 3);
            wait(600); // longer than the quick animation
            compare(view.implicitHeight, 560 + 2 * view.inset);
            verify(heights.every(h => h === view.implicitHeight), "heights drawn: " + heights.join(", "));
        } finally {
            root.Window.window.frameSwapped.disconnect(record);
        }
    }
}
}

import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Home
import Vantle.HomeTest

Item {
    id: root

    width: 640
    height: 900

    Component {
        id: eventRowComponent
        HomeEventRow {
            width: 520
        }
    }
    Component {
        id: reminderRowComponent
        HomeReminderRow {
            width: 520
        }
    }
    Component {
        id: noteRowComponent
        HomeNoteRow {
            width: 420
        }
    }
    Component {
        id: headerComponent
        HomeCardHeader {
            width: 400
            title: "Events"
            symbol: "calendar"
            hue: "blue"
            addLabel: "New Event"
        }
    }
    Component {
        id: chipComponent
        Rectangle {
            objectName: "chip"
            implicitWidth: 40
            implicitHeight: 20
        }
    }

    function eventValues(extra) {
        const values = {
            title: "Standup",
            isAllDay: false,
            startLine: "9:00 AM",
            endLine: "9:30 AM",
            summary: "",
            location: "",
            joinLink: "",
            joinService: "",
            attendeeNames: [],
            accessibleLabel: "Standup, 9:00 – 9:30 AM",
            end: new Date(2026, 11, 18, 9, 30),
            colorHex: "#336699"
        };
        for (const key in extra)
            values[key] = extra[key];
        return values;
    }

    function reminderValues(extra) {
        const values = {
            title: "Call Bo",
            isCompleted: false,
            due: "",
            checkboxLabel: "Complete Call Bo",
            priorityMarks: "",
            priorityLabel: "",
            tags: [],
            isFlagged: false,
            isOverdue: false
        };
        for (const key in extra)
            values[key] = extra[key];
        return values;
    }

    TestCase {
        name: "HomeEventRow"
        when: windowShown

        function test_dimmedOnceEnded() {
            const end = new Date(2026, 11, 18, 9, 30);
            const row = createTemporaryObject(eventRowComponent, root, { row: root.eventValues({ end: end }), now: end });
            verify(row);
            compare(row.opacity, 0.55);
            row.now = new Date(end.getTime() - 1000);
            compare(row.opacity, 1);
        }

        function test_initialsDropWhenNarrow() {
            const row = createTemporaryObject(eventRowComponent, root, {
                row: root.eventValues({ location: "Room:204, north wing, third floor, past the kitchen", attendeeNames: ["Ada Lovelace", "Grace Hopper", "Alan Turing"] }),
                now: new Date(2026, 11, 18, 8)
            });
            const initials = findChild(row, "initials");
            const place = findChild(row, "place");
            verify(initials.visible);
            verify(place.visible);
            compare(place.width, place.implicitWidth);
            row.width = 300;
            verify(!initials.visible);
            verify(place.visible);
            verify(place.width < place.implicitWidth);
        }

        function test_joinThroughTheLinkPolicy() {
            Probe.clear();
            const row = createTemporaryObject(eventRowComponent, root, {
                row: root.eventValues({ location: "Room 1", joinLink: "https://zoom.us/j/123", joinService: "Zoom" }),
                now: new Date(2026, 11, 18, 8)
            });
            const join = findChild(row, "joinButton");
            verify(join.visible);
            verify(!findChild(row, "place").visible);
            mouseClick(join);
            compare(Probe.opened, ["https://zoom.us/j/123"]);
        }

        function test_allDayHasNoEndLine() {
            const row = createTemporaryObject(eventRowComponent, root, {
                row: root.eventValues({ isAllDay: true, startLine: "All day", endLine: "" }),
                now: new Date(2026, 11, 18, 8)
            });
            verify(!findChild(row, "endLine").visible);
            verify(!findChild(row, "metaLine").visible);
        }
    }

    TestCase {
        name: "HomeReminderRow"
        when: windowShown

        SignalSpy {
            id: toggleSpy
            signalName: "toggle"
        }

        function test_onlyTheCheckboxToggles() {
            const row = createTemporaryObject(reminderRowComponent, root, { row: root.reminderValues({}) });
            toggleSpy.clear();
            toggleSpy.target = row;
            mouseClick(findChild(row, "checkbox"));
            compare(toggleSpy.count, 1);
            mouseClick(findChild(row, "title"));
            mouseClick(row, row.width - 4, row.height / 2);
            compare(toggleSpy.count, 1);
            // The row flips nothing itself.
            verify(!findChild(row, "checkbox").isOn);
        }

        function test_badgesDropDetailAsTheRowNarrows() {
            const row = createTemporaryObject(reminderRowComponent, root, {
                row: root.reminderValues({ tags: ["work", "finance", "urgent"], isFlagged: true, priorityMarks: "!!!", priorityLabel: "High priority" })
            });
            const withTag = findChild(row, "badgesWithTag");
            const withoutTags = findChild(row, "badgesWithoutTags");
            const priorityOnly = findChild(row, "badgesPriorityOnly");
            verify(withTag.implicitWidth > withoutTags.implicitWidth);
            verify(withoutTags.implicitWidth > priorityOnly.implicitWidth);
            compare(row.candidate, 0);
            verify(withTag.visible);
            const fixed = row.width - row.badgeRoom;
            row.width = fixed + withTag.implicitWidth - 1;
            compare(row.candidate, 1);
            verify(withoutTags.visible && !withTag.visible);
            row.width = fixed + withoutTags.implicitWidth - 1;
            compare(row.candidate, 2);
            verify(priorityOnly.visible && !withoutTags.visible);
        }

        function test_noEmptyDueLine() {
            const plain = createTemporaryObject(reminderRowComponent, root, { row: root.reminderValues({}) });
            const due = createTemporaryObject(reminderRowComponent, root, { row: root.reminderValues({ due: "Today" }) });
            verify(!findChild(plain, "due").visible);
            verify(findChild(due, "due").visible);
            verify(plain.implicitHeight < due.implicitHeight);
        }

        function test_completedAndOverdueLook() {
            const row = createTemporaryObject(reminderRowComponent, root, {
                row: root.reminderValues({ isCompleted: true, due: "Dec 10", isOverdue: true, checkboxLabel: "Mark Call Bo as not done" })
            });
            compare(row.opacity, 0.8);
            verify(findChild(row, "title").font.strikeout);
            compare(findChild(row, "due").color, Theme.palette.color("red"));
            compare(findChild(row, "checkbox").Accessible.name, "Mark Call Bo as not done");
        }
    }

    TestCase {
        name: "HomeNoteRow"
        when: windowShown

        SignalSpy {
            id: openSpy
            signalName: "open"
        }
        SignalSpy {
            id: openInNotesSpy
            signalName: "openInNotes"
        }

        function choose(row, index) {
            mouseClick(findChild(row, "menuButton"));
            const menu = findChild(row, "noteMenu");
            tryCompare(menu, "opened", true);
            mouseClick(menu.itemAt(index));
            tryCompare(menu, "visible", false);
        }

        function test_eachMenuItemCallsOnce() {
            const row = createTemporaryObject(noteRowComponent, root, {
                row: { title: "Recipes", snippet: "Soup", dateLine: "", isPinned: true, isLocked: false, moreLabel: "More for Recipes", thumbnailTitle: "Recipes", thumbnailURL: "" }
            });
            openSpy.target = row;
            openInNotesSpy.target = row;
            openSpy.clear();
            openInNotesSpy.clear();
            compare(findChild(row, "menuButton").Accessible.name, "More for Recipes");
            verify(findChild(row, "pin").visible);
            verify(!findChild(row, "dateLine").visible);
            choose(row, 0);
            compare(openSpy.count, 1);
            compare(openInNotesSpy.count, 0);
            choose(row, 1);
            compare(openSpy.count, 1);
            compare(openInNotesSpy.count, 1);
        }
    }

    TestCase {
        name: "HomeCardHeader"
        when: windowShown

        SignalSpy {
            id: addSpy
            signalName: "add"
        }

        function test_onlyTheCircleTakesClicks() {
            const header = createTemporaryObject(headerComponent, root);
            addSpy.target = header;
            addSpy.clear();
            const button = findChild(header, "addButton");
            compare(button.width, 30);
            mouseClick(button, 2, 2);
            compare(addSpy.count, 0);
            mouseClick(button, 15, 15);
            compare(addSpy.count, 1);
        }

        function test_circleTintByAppearance() {
            const header = createTemporaryObject(headerComponent, root);
            const circle = findChild(header, "addCircle");
            const before = Theme.engine.mode;
            Theme.engine.mode = "light";
            fuzzyCompare(circle.color.a, 0.12 * Theme.palette.color("blue").a, 0.01);
            Theme.engine.mode = "dark";
            fuzzyCompare(circle.color.a, 0.18 * Theme.palette.color("blue").a, 0.01);
            Theme.engine.mode = before;
        }

        function test_accessorySlot() {
            const plain = createTemporaryObject(headerComponent, root);
            compare(findChild(plain, "accessory").item, null);
            verify(!findChild(plain, "headerCaption").visible);
            const withChip = createTemporaryObject(headerComponent, root, { accessory: chipComponent, caption: "3 today" });
            verify(findChild(withChip, "accessory").item !== null);
            verify(findChild(withChip, "headerCaption").visible);
        }
    }
}

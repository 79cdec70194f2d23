import QtQuick
import QtTest
import Vantle.Calendar
import Vantle.Permissions
import Vantle.Services
import Vantle.Theming
import Vantle.CalendarTest

Item {
    id: root
    width: 1000
    height: 640

    CalendarRootView {
        id: page
        anchors.fill: parent
    }

    EventBlockView {
        id: block
        width: 400
        height: 80
    }

    AccessCard {
        id: card
        visible: false
        width: 600
        height: 700
        property int grants: 0
        property int settings: 0
        property int restarts: 0
        kind: "calendar"
        title: "Calendar Access Needed"
        message: "Grant Calendar access."
        state: "notDetermined"
        grant: () => card.grants++
        openSettings: () => card.settings++
        restart: () => card.restarts++
    }

    TestCase {
        name: "CalendarGrids"
        when: windowShown

        function init() {
            Probe.reset();
            Probe.removePreference("calendar.workdayStartHour");
            Probe.removePreference("calendar.weekDayCount");
            page.page.viewModeIndex = 0;
            Navigation.focusedDate = Probe.now();
        }

        // A click that no earlier click can pair into a double click.
        function clickOnce(item, x, y) {
            wait(Qt.styleHints.mouseDoubleClickInterval + 50);
            if (x === undefined)
                mouseClick(item);
            else
                mouseClick(item, x, y);
        }

        // Today at a wall-clock time.
        function today(hour, minute) {
            const now = Probe.now();
            return new Date(now.getFullYear(), now.getMonth(), now.getDate(), hour, minute);
        }
        // The week block of a stored event (keys are the event's key, "@", the column).
        function weekBlock(eventKey) {
            const columns = findChild(page, "weekColumns");
            for (let i = 0; i < columns.children.length; ++i) {
                const child = columns.children[i];
                if (child.objectName === "weekBlock" && child.key.startsWith(eventKey + "@"))
                    return child;
            }
            return null;
        }
        // Presses on the block's middle and moves down by `dy` in steps, in
        // the page's coordinates (the block itself follows the pointer).
        function pressAndMove(block, dy) {
            // Nine o'clock at the top, as the week opens, so the blocks at ten are in view.
            const timeline = findChild(page, "weekTimeline");
            timeline.contentY = 9 * timeline.contentHeight / 24;
            waitForRendering(page);
            const from = block.mapToItem(page, block.width / 2, block.height / 2);
            mousePress(page, from.x, from.y);
            for (let step = 1; step <= 8; ++step)
                mouseMove(page, from.x, from.y + dy * step / 8);
            return Qt.point(from.x, from.y + dy);
        }

        function test_blockLayouts() {
            block.timeline = true;
            block.look = { title: "Planning", timeText: "9:00 – 9:25 AM", twoLines: true, attendees: ["Ada", "Bo"], joinService: "Zoom", glyphSymbol: "calendar", glyphHue: "red", tint: "" };
            const title = findChild(block, "eventTitle");
            const time = findChild(block, "eventTime");
            verify(time.y >= title.y + title.height - 1, "two lines: the time under the title");
            verify(findChild(block, "eventTrailing").visible);
            block.look = Object.assign({}, block.look, { twoLines: false });
            verify(Math.abs((title.y + title.height / 2) - (time.y + time.height / 2)) <= 1, "one line: centred together");
            // Too narrow: the trailing content goes, glyph tile and text stay.
            block.width = 150;
            verify(!findChild(block, "eventTrailing").visible);
            verify(findChild(block, "eventGlyphTile").visible);
            // Compact: no tile and no trailing content.
            block.width = 400;
            block.timeline = false;
            verify(!findChild(block, "eventGlyphTile").visible);
            verify(!findChild(block, "eventTrailing").visible);
            block.isSelected = true;
            verify(findChild(block, "selectionBorder").visible);
        }

        // A long title in a 40 px overlap column wraps to its two lines and
        // ends in "…" instead of being cut mid-letter, in both looks.
        function test_narrowWeekBlockElidesItsLastLine_data() {
            return [{ tag: "light", mode: "light" }, { tag: "dark", mode: "dark" }];
        }
        function test_narrowWeekBlockElidesItsLastLine(data) {
            Probe.setThemeMode(data.mode);
            block.timeline = true;
            block.isSelected = false;
            block.width = 40;
            block.height = 90;
            block.look = { title: "Design review of the quarterly roadmap", timeText: "10:00 – 11:00 AM", twoLines: true, glyphSymbol: "calendar", glyphHue: "blue", tint: "" };
            const title = findChild(block, "eventTitle");
            verify(title.truncated);
            verify(title.lineCount <= 2, "lines: " + title.lineCount);
            verify(title.width <= findChild(block, "eventTexts").width + 0.5);
            // A block too short for two lines keeps the one that fits, elided.
            block.height = 30;
            verify(title.truncated);
            compare(title.lineCount, 1);
            // Narrower than the ellipsis: no title, and no clip that would
            // come and go as a change narrows or widens the column.
            block.height = 90;
            block.width = 30;
            compare(title.text, "");
            verify(!findChild(block, "eventTexts").clip);
            block.width = 400;
            block.height = 80;
            Probe.setThemeMode("light");
        }

        function test_weekOpensAtTheWorkingDay() {
            const cases = [[null, 9], [-2, 0], [30, 23]];
            for (const [value, hour] of cases) {
                if (value === null)
                    Probe.removePreference("calendar.workdayStartHour");
                else
                    Probe.setPreference("calendar.workdayStartHour", value);
                page.page.viewModeIndex = 1;
                page.page.viewModeIndex = 0;
                const timeline = findChild(page, "weekTimeline");
                verify(timeline !== null);
                // The hour's line just below the top, with room for its label lifted above it.
                const lift = hour > 0 ? Theme.metrics.space(1) + 1 : 0;
                const expected = Math.min(hour * (timeline.contentHeight / 24) - lift, timeline.contentHeight - timeline.height);
                tryCompare(timeline, "contentY", expected);
            }
        }

        function test_todayHeaderAndFiveDays() {
            const header = findChild(page, "weekHeader");
            tryVerify(() => findChild(page, "todayTitle") !== null);
            let titles = 0;
            for (let i = 0; i < header.children.length; ++i)
                if (header.children[i].objectName === "todayTitle" || header.children[i].objectName === "dayTitle")
                    ++titles;
            compare(titles, 7);
            Probe.setPreference("calendar.weekDayCount", 5);
            tryVerify(() => {
                let count = 0;
                for (let i = 0; i < header.children.length; ++i)
                    if (header.children[i].objectName === "todayTitle" || header.children[i].objectName === "dayTitle")
                        ++count;
                return count === 5;
            });
        }

        function test_monthClicks() {
            page.page.viewModeIndex = 1;
            tryVerify(() => findChild(page, "monthCell0") !== null);
            const grid = findChild(page, "monthGrid");
            const corner = findChild(grid, "monthCell0");
            Navigation.focusedDate = new Date(Navigation.focusedDate.getFullYear(), Navigation.focusedDate.getMonth(), 15, 12);
            // A double click proposes a new event and focuses that day. QtTest
            // spaces its synthetic clicks past the double-click interval, so
            // the pair goes through the cell's entry point.
            const middle = findChild(grid, "monthCell17");
            findChild(page, "monthScroller").parent.parent.month.doubleClickCell(17);
            tryVerify(() => Probe.sheetKind() === "newEvent", 2000);
            compare(Navigation.focusedDate.getDate(), middle.dayNumber);
            // A single click waits for the double-click interval, then focuses the day.
            Probe.reset();
            clickOnce(corner, 5, corner.height - 5);
            tryVerify(() => Navigation.focusedDate.getDate() === corner.dayNumber, 2000);
            compare(Probe.sheetKind(), "");
        }

        // "+N more" opens the day's whole list; an event in it shows its details.
        function test_monthMoreOpensTheDayList() {
            const keys = [];
            for (let hour = 8; hour < 13; ++hour)
                keys.push(Probe.addEvent("Busy " + hour, new Date(2027, 1, 10, hour, 0), new Date(2027, 1, 10, hour, 30), false));
            Navigation.focusedDate = new Date(2027, 1, 10, 12);
            page.page.viewModeIndex = 1;
            let more = null;
            tryVerify(() => {
                const grid = findChild(page, "monthGrid");
                for (let i = 0; i < 42 && !more; ++i) {
                    const cell = grid ? findChild(grid, "monthCell" + i) : null;
                    const overflow = cell ? findChild(cell, "overflowText") : null;
                    if (overflow && overflow.visible)
                        more = overflow;
                }
                return more !== null;
            }, 3000);
            compare(more.text, "+2 more");
            mouseClick(more);
            tryVerify(() => findChild(more, "monthDayPopoverAnchor") !== null && findChild(more, "monthDayPopoverAnchor").opened, 2000);
            const popover = findChild(more, "monthDayPopoverAnchor").contentItem;
            compare(findChild(popover, "monthDayPopoverTitle").text, "Wednesday, Feb 10");
            tryCompare(findChild(popover, "monthDayPopoverList"), "count", 5);
            mouseClick(findChild(popover, "monthDayPopoverEvent"));
            tryVerify(() => Probe.sheetKind() === "eventDetails", 2000);
            for (const key of keys)
                Probe.removeEvent(key);
        }

        function test_zOrder() {
            const a = Probe.addEvent("Overlap A", today(10, 0), today(11, 0), false);
            const b = Probe.addEvent("Overlap B", today(10, 30), today(11, 30), false);
            // In view first: the grid makes only the blocks it shows.
            const timeline = findChild(page, "weekTimeline");
            timeline.contentY = 9 * timeline.contentHeight / 24;
            tryVerify(() => weekBlock(a) !== null && weekBlock(b) !== null, 3000);
            compare(weekBlock(a).z, 0);
            compare(weekBlock(b).z, 0);
            clickOnce(weekBlock(a));
            tryCompare(weekBlock(a), "z", 1);
            compare(weekBlock(b).z, 0);
            // The dragged block stands above the selected one, which keeps its place.
            const at = pressAndMove(weekBlock(b), 40);
            tryCompare(weekBlock(b), "z", 2);
            compare(weekBlock(a).z, 0, "the drag selects the block it moves");
            keyClick(Qt.Key_Escape);
            tryCompare(weekBlock(b), "moving", false);
            compare(weekBlock(b).z, 1, "an ended drag leaves the moved block selected");
            mouseRelease(page, at.x, at.y);
            compare(Probe.startOf(b).getTime(), today(10, 30).getTime(), "an Escape saves nothing");
            Probe.removeEvent(a);
            Probe.removeEvent(b);
        }

        // A block out of view is not made, yet the keys reach it in the
        // day's order: it is made, scrolled into view and holds the keys.
        function test_keysReachABlockOutOfView() {
            const timeline = findChild(page, "weekTimeline");
            timeline.contentY = 9 * timeline.contentHeight / 24;
            const near = Probe.addEvent("In view", today(10, 0), today(11, 0), false);
            const far = Probe.addEvent("Out of view", today(22, 0), today(23, 0), false);
            tryVerify(() => weekBlock(near) !== null, 3000);
            verify(weekBlock(far) === null, "a block out of view is not made");
            const columns = findChild(page, "weekColumns");
            columns.forceActiveFocus(Qt.TabFocusReason);
            tryVerify(() => page.Window.activeFocusItem && page.Window.activeFocusItem.objectName === "weekBlock", 2000);
            let steps = 0;
            while (page.Window.activeFocusItem.look.title !== "Out of view" && steps++ < 50)
                keyClick(Qt.Key_Down);
            const reached = page.Window.activeFocusItem;
            compare(reached.objectName, "weekBlock");
            compare(reached.look.title, "Out of view");
            compare(reached.Accessible.name, reached.look.accessibleName);
            verify(reached.y + reached.height <= timeline.contentY + timeline.height + 1, "scrolled into view");
            verify(reached.y >= timeline.contentY - 1, "scrolled into view");
            keyClick(Qt.Key_Return);
            tryVerify(() => Probe.sheetKind() === "eventDetails", 2000);
            Probe.removeEvent(near);
            Probe.removeEvent(far);
        }

        function test_spanDialog() {
            const key = Probe.addEvent("Standup", today(10, 0), today(10, 30), true);
            const timeline = findChild(page, "weekTimeline");
            timeline.contentY = 9 * timeline.contentHeight / 24;
            tryVerify(() => weekBlock(key) !== null, 3000);
            const hour = page.height > 0 ? findChild(page, "weekTimeline").contentHeight / 24 : 0;
            const dialog = findChild(page, "weekSpanDialog");
            const writes = () => Probe.calendarCalls().filter(name => name.startsWith("updateEvent")).length;
            const before = writes();
            // Cancel puts the block back and writes nothing.
            let at = pressAndMove(weekBlock(key), hour);
            mouseRelease(page, at.x, at.y);
            tryVerify(() => dialog.opened, 2000);
            compare(findChild(dialog.contentItem, "dialogTitle").text, "This is a recurring event");
            compare(findChild(dialog.contentItem, "dialogButton0").text, "This Event Only");
            compare(findChild(dialog.contentItem, "dialogButton1").text, "This and Future Events");
            mouseClick(findChild(dialog.contentItem, "dialogButton2"));
            tryVerify(() => !dialog.opened, 2000);
            compare(writes(), before);
            tryCompare(weekBlock(key), "moving", false);
            // "This Event Only" saves the occurrence.
            at = pressAndMove(weekBlock(key), hour);
            mouseRelease(page, at.x, at.y);
            tryVerify(() => dialog.opened, 2000);
            mouseClick(findChild(dialog.contentItem, "dialogButton0"));
            tryVerify(() => !dialog.opened, 2000);
            tryVerify(() => writes() === before + 1, 3000);
            Probe.removeEvent(key);
        }

        function test_bandHandle() {
            Probe.removePreference("calendar.weekAllDayRows");
            const band = findChild(page, "allDayBand");
            const handle = findChild(page, "allDayResizeHandle");
            const from = handle.mapToItem(page, handle.width / 2, handle.height / 2);
            const start = band.height;
            // The band follows the pointer while dragged and keeps whole rows (at most 5) when let go.
            mousePress(page, from.x, from.y);
            for (let step = 1; step <= 8; ++step)
                mouseMove(page, from.x, from.y + 60 * step);
            verify(band.height > start + 60, "the band follows the pointer");
            mouseRelease(page, from.x, from.y + 480);
            compare(Probe.preference("calendar.weekAllDayRows"), 5);
            // Above its top: one row.
            const back = handle.mapToItem(page, handle.width / 2, handle.height / 2);
            mousePress(page, back.x, back.y);
            for (let step = 1; step <= 8; ++step)
                mouseMove(page, back.x, back.y - 100 * step);
            mouseRelease(page, back.x, back.y - 800);
            compare(Probe.preference("calendar.weekAllDayRows"), 1);
            Probe.removePreference("calendar.weekAllDayRows");
        }

        function test_accessCard() {
            card.visible = true;
            waitForRendering(card);
            const primary = findChild(card, "accessPrimary");
            compare(primary.text, "Grant Access");
            verify(!findChild(card, "accessRestart").visible);
            verify(!findChild(card, "accessRecheck").visible);
            clickOnce(primary);
            compare(card.grants, 1);
            card.state = "denied";
            compare(primary.text, "Open Settings");
            verify(findChild(card, "accessRestart").visible);
            clickOnce(primary);
            compare(card.settings, 1);
            compare(findChild(card, "accessStep0").text, "Open Vantle Settings → Permissions");
            // Four taps on the mascot bring back the first caption.
            const tile = findChild(card, "mascotTile");
            const caption = findChild(card, "mascotCaption");
            const first = caption.children[0].text;
            for (let i = 0; i < 4; ++i)
                clickOnce(tile);
            compare(caption.children[0].text, first);
            card.visible = false;
        }
    }
}

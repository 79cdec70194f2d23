import QtQuick
import QtTest
import Vantle.Calendar
import Vantle.Permissions
import Vantle.Services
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
            Navigation.focusedDate = new Date();
        }

        // A click that no earlier click can pair into a double click.
        function clickOnce(item, x, y) {
            wait(Qt.styleHints.mouseDoubleClickInterval + 50);
            if (x === undefined)
                mouseClick(item);
            else
                mouseClick(item, x, y);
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
                const expected = Math.min(hour * (timeline.contentHeight / 24), timeline.contentHeight - timeline.height);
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

import QtQuick
import QtTest
import Vantle.Theming
import Vantle.RemindersCalendar
import Vantle.Tests.RemindersCalendar

Item {
    id: root
    width: 1000
    height: 700

    property RemindersCalendarView view: null
    // The host is the engine's to collect: the view's property alone does not keep it.
    property var host: null

    Component {
        id: calendar
        RemindersCalendarView {}
    }

    TestCase {
        name: "RemindersCalendarViews"
        when: windowShown

        function make(range, timeSlots, perDay, width, height) {
            const host = Fixture.makeHost(range, timeSlots, perDay, 12);
            root.host = host;
            root.view = createTemporaryObject(calendar, root, { host: host, width: width || 1000, height: height || 700 });
            waitForRendering(root.view);
            return host;
        }

        function test_weekHeaderKeepsTheGutterOnlyWithTimeSlots() {
            make("week", true, 0);
            const gutter = view.gutterWidth;
            verify(gutter >= Theme.metrics.space(7) + Theme.metrics.space(1));
            const first = findChild(view, "weekHeaderCell-2026-03-01");
            fuzzyCompare(first.mapToItem(findChild(view, "calendarGridArea"), 0, 0).x, gutter, 0.5);
            // "All Day" fits its gutter, a step clear of the grid's left edge.
            const label = findChild(view, "allDayLabel");
            verify(label.mapToItem(findChild(view, "calendarGridArea"), label.width - label.contentWidth, 0).x >= Theme.metrics.space(1) - 0.5);
            view.controller.showsTimeSlots = false;
            waitForRendering(view);
            compare(findChild(view, "weekHeaderCell-2026-03-01").mapToItem(findChild(view, "calendarGridArea"), 0, 0).x, 0);
        }

        function test_todayTileOnlyOnToday() {
            make("week", true, 0);
            verify(findChild(findChild(view, "weekHeaderCell-2026-03-04"), "todayTile").visible);
            verify(!findChild(findChild(view, "weekHeaderCell-2026-03-05"), "todayTile").visible);
            view.controller.range = "month";
            waitForRendering(view);
            verify(findChild(findChild(view, "monthCell-2026-03-04"), "todayTile").visible);
            verify(!findChild(findChild(view, "monthCell-2026-03-03"), "todayTile").visible);
        }

        function test_aCellGivenAnotherDayGivesUpTheOldDaysFrame() {
            make("month", true, 0);
            const cell = findChild(view, "monthCell-2026-03-04");
            verify(Fixture.dayFrameDays(view.controller).indexOf("2026-03-04") >= 0);
            cell.day = "2026-05-20";
            const days = Fixture.dayFrameDays(view.controller);
            verify(days.indexOf("2026-05-20") >= 0);
            // A drop over this cell lands on the day it shows, never on the one it left.
            compare(days.indexOf("2026-03-04"), -1);
        }

        function test_aMonthStepGivesTheSameCellsTheNewDays() {
            make("month", true, 3);
            const cell = findChild(view, "monthCell-2026-03-04");
            verify(findChild(cell, "calendarChip-r0"));
            verify(findChild(cell, "todayTile").visible);
            view.controller.shiftPeriod(-1);
            waitForRendering(view);
            // The cell kept its place and took February's day there, without the chips it had.
            compare(cell.day, "2026-02-04");
            compare(cell.objectName, "monthCell-2026-02-04");
            tryVerify(() => findChild(cell, "calendarChip-r0") === null);
            verify(!findChild(cell, "todayTile").visible);
            // 4 March now sits in February's last week, in another cell that shows its chips.
            const later = findChild(view, "monthCell-2026-03-04");
            verify(later !== cell);
            tryVerify(() => findChild(later, "calendarChip-r0") !== null);
            verify(findChild(later, "todayTile").visible);
            const days = Fixture.dayFrameDays(view.controller);
            compare(days.length, 42);
            compare(days[0], "2026-02-01");
            view.controller.shiftPeriod(1);
            waitForRendering(view);
            compare(cell.day, "2026-03-04");
            tryVerify(() => findChild(cell, "calendarChip-r0") !== null);
            compare(Fixture.dayFrameDays(view.controller)[0], "2026-03-01");
        }

        function test_overflowTextFollowsTheCellWidth_data() {
            return [{ tag: "wide", width: 1000, text: "more" }, { tag: "narrow", width: 300, text: "short" }];
        }
        function test_overflowTextFollowsTheCellWidth(data) {
            // A row with room for three chips at 700 high: five reminders hide two.
            make("month", true, 5, data.width, 900);
            const cell = findChild(view, "monthCell-2026-03-04");
            const overflow = findChild(cell, "overflowButton");
            verify(overflow.visible);
            compare(cell.hidden, cell.total - cell.shown);
            const expected = data.text === "more" ? "+" + cell.hidden + " more" : "+" + cell.hidden;
            compare(overflow.text, expected);
            // The chips shown carry their reminders' looks.
            verify(findChild(findChild(cell, "calendarChip-r0"), "chipTitle").text.startsWith("Reminder 0"));
        }

        function test_dayPopoverWidthCapAndClicks() {
            const host = make("month", true, 30, 1000, 500);
            const cell = findChild(view, "monthCell-2026-03-04");
            mouseClick(findChild(cell, "overflowButton"));
            compare(view.controller.expandedDay, "2026-03-04");
            const anchor = findChild(cell, "dayPopoverAnchor");
            tryVerify(() => anchor.opened && anchor.contentItem !== null);
            const popover = anchor.contentItem;
            compare(popover.width, 260);
            compare(findChild(popover, "dayPopoverList").height, 320);

            // Within 0.3 s of a drop a chip click does nothing; later it edits and closes.
            Fixture.dropCard(view.controller);
            const chip = findChild(findChild(popover, "dayPopoverList"), "calendarChip-r0");
            verify(chip !== null);
            mouseClick(chip);
            compare(Fixture.editCount(host), 0);
            wait(320);
            mouseClick(chip);
            compare(Fixture.editCount(host), 1);
            compare(view.controller.expandedDay, "");
        }

        function test_narrowBarKeepsTimeSlotsWhole() {
            make("week", true, 0, 560, 500);
            const title = findChild(view, "periodTitle");
            verify(title.truncated || title.width <= title.implicitWidth);
            const slots = findChild(view, "timeSlotsToggle");
            verify(slots.visible);
            compare(slots.width, slots.implicitWidth);
            const bar = findChild(view, "periodBarRow");
            verify(title.x + title.width <= slots.mapToItem(bar, 0, 0).x);
        }

        function test_timeSlotsSwitchWaitsForTheDrag() {
            make("week", true, 1);
            const slots = findChild(view, "timeSlotsToggle");
            verify(slots.enabled);
            Fixture.holdCard(view.controller, 0, false);
            verify(!slots.enabled);
            Fixture.holdCard(view.controller, 0, true); // still flying home
            verify(!slots.enabled);
            Fixture.dropCard(view.controller);
            verify(slots.enabled);
            view.controller.range = "month";
            verify(!slots.visible);
        }

        function test_arrowLightsUnderAHeldCard() {
            make("month", true, 1);
            const next = findChild(findChild(view, "nextPeriod"), "litRing");
            const previous = findChild(findChild(view, "previousPeriod"), "litRing");
            verify(!next.visible);
            Fixture.holdCard(view.controller, 1, false);
            verify(next.visible);
            verify(!previous.visible);
            Fixture.holdCard(view.controller, 1, true); // a released card lights nothing
            verify(!next.visible);
        }

        function test_weekListColumnTakesDoubleClicksToItsBottom() {
            const host = make("week", false, 1);
            const column = findChild(view, "weekListColumn-2026-03-05");
            mouseDoubleClickSequence(column, column.width / 2, column.height - 4);
            compare(Fixture.createCount(host), 1);
            compare(Fixture.createdDay(host), "2026-03-05");
        }
   
        // Presses the chip and pulls it in steps to the middle of `target`.
        function pull(chip, target) {
            mousePress(chip, 20, chip.height / 2);
            const end = target.mapToItem(chip, target.width / 2, target.height / 2);
            for (let i = 1; i <= 8; ++i)
                mouseMove(chip, 20 + (end.x - 20) * i / 8, chip.height / 2 + (end.y - chip.height / 2) * i / 8, 5, Qt.LeftButton);
            return end;
        }

        function test_aChipDraggedToAnotherDayReschedulesItAndTheCardFlies() {
            const host = make("month", true, 1);
            const chip = findChild(view, "calendarChip-r0");
            const target = findChild(view, "monthCell-2026-03-12");
            const card = findChild(view, "floatingCard");
            const end = pull(chip, target);
            verify(view.controller.isDragging);
            verify(card.visible);
            verify(view.controller.isDropTarget("2026-03-12"));
            compare(findChild(chip, "chipSurface").parent.opacity, 0.35);
            mouseRelease(chip, end.x, end.y);
            compare(Fixture.rescheduleCount(host), 1);
            compare(Fixture.rescheduledDay(host), "2026-03-12");
            verify(!view.controller.isDragging);
            tryVerify(() => !card.visible, 2000);
            // The landing shows the chip on its new day (not the preview it replaced).
            const moved = findChild(findChild(view, "monthCell-2026-03-12"), "calendarChip-r0");
            verify(moved !== null && moved.visible && !moved.isPreview);
            // The release ended the drag, so the chip's click does nothing yet.
            compare(Fixture.editCount(host), 0);
        }

        function test_escapeMidDragSavesNothing() {
            const host = make("month", true, 1);
            const chip = findChild(view, "calendarChip-r0");
            const end = pull(chip, findChild(view, "monthCell-2026-03-12"));
            verify(view.controller.isDragging);
            keyClick(Qt.Key_Escape);
            verify(!view.controller.isDragging);
            mouseRelease(chip, end.x, end.y);
            compare(Fixture.rescheduleCount(host), 0);
            tryVerify(() => !findChild(view, "floatingCard").visible, 2000);
        }
        SignalSpy {
            id: turnSpy
            signalName: "turningChanged"
        }

        function test_aTurnDuringADragDissolvesIntoTheNextPage() {
            const host = make("week", true, 1); // kept: the view does not hold its host
            const chip = findChild(findChild(view, "laneColumn-2026-03-04"), "calendarChip-r0");
            const turn = findChild(view, "pageTurn");
            verify(!turn.visible);
            turnSpy.target = turn;
            turnSpy.clear();
            const first = view.controller.weekDays[0];
            const end = pull(chip, findChild(view, "nextPeriod"));
            const at = chip.mapToItem(view, end.x, end.y); // the chip goes with its week
            // Lit: the week is drawn through the layer, ready to hold its last frame.
            tryVerify(() => turn.visible && turn.hideSource);
            tryVerify(() => view.controller.weekDays[0] !== first, 2000);
            // The old week fades out over the new one, then the layer follows the page again.
            tryVerify(() => turnSpy.count >= 2, 2000);
            compare(turn.opacity, 1);
            mouseRelease(view, at.x, at.y);
            compare(Fixture.rescheduleCount(host), 0); // dropped on the arrow: nothing saved
            tryVerify(() => !turn.visible);
        }

        function test_theGridsOutlineFadesOutWhereItLastStood() {
            const host = make("week", true, 1);
            const chip = findChild(findChild(view, "laneColumn-2026-03-04"), "calendarChip-r0");
            const column = findChild(view, "gridColumn-2026-03-05");
            const slot = findChild(column, "gridLandingSlot");
            verify(!slot.visible);
            const end = pull(chip, column);
            tryCompare(slot, "opacity", 1);
            const y = slot.y;
            verify(slot.height > 0);
            mouseRelease(chip, end.x, end.y);
            verify(slot.visible); // fading, in its place
            compare(slot.y, y);
            compare(Fixture.rescheduleCount(host), 1);
            tryVerify(() => !slot.visible);
        }

            function test_hourGridStandsBlocksAndCreatesOnDoubleClick() {
            const host = make("week", true, 0, 1000, 900);
            const grid = findChild(view, "hourGrid");
            verify(grid);
            const hour = Theme.metrics.rowHeight * 1.7;
            // The working day's start, its line just below the top with room for the lifted label.
            const lift = Theme.metrics.space(1) + 1;
            fuzzyCompare(grid.contentY, 9 * hour - lift, 0.5);
            // Reminders arriving after the grid came on screen empty scroll it once, to the earliest.
            Fixture.addTimed(host, "a", 10, 0, 9);
            Fixture.addTimed(host, "b", 9, 45, -1);
            Fixture.addTimed(host, "early", 7, 10, -1);
            fuzzyCompare(grid.contentY, 6 * hour - lift, 0.5);
            waitForRendering(view);

            const column = findChild(view, "gridColumn-2026-03-04");
            const a = findChild(column, "gridBlock-a");
            const b = findChild(column, "gridBlock-b");
            verify(a.visible && b.visible);
            fuzzyCompare(a.y, 9 * hour, 0.01);
            fuzzyCompare(a.height, hour, 0.01);
            fuzzyCompare(a.width, column.width / 2 - Theme.metrics.space(1), 0.01);
            fuzzyCompare(b.x + b.width / 2, column.width * 3 / 4, 0.01);
            // Today's column alone has the now line, through 10:00.
            const now = findChild(column, "gridNowLine");
            verify(now.visible);
            fuzzyCompare(now.y + now.height / 2, 10 * hour, 0.01);
            verify(!findChild(findChild(view, "gridColumn-2026-03-05"), "gridNowLine").visible);

            // A click on a block edits it; a double-click on free time starts an hour at the nearest quarter.
            mouseClick(a, a.width / 2, a.height / 2);
            tryVerify(() => Fixture.editCount(host) === 1);
            const next = findChild(view, "gridColumn-2026-03-05");
            mouseDoubleClickSequence(next, next.width / 2, 8.1 * hour);
            compare(Fixture.createCount(host), 1);
            compare(Fixture.createdSpan(host), "2026-03-05 08:00\u201309:00");

            // The due's strip pulled an hour down resizes the block and saves it, lifted while it follows.
            wait(400); // past the guard after the click
            const grip = findChild(a, "gridDueGrip");
            verify(grip.height > 0);
            // Measured against the column: the strip itself follows the edge.
            const from = grip.mapToItem(column, grip.width / 2, grip.height / 2);
            mousePress(column, from.x, from.y);
            for (let step = 1; step <= 10; ++step)
                mouseMove(column, from.x, from.y + step * hour / 10);
            tryVerify(() => view.controller.isResizing);
            verify(!view.controller.isGridMoving); // a strip drag never moves the block
            tryVerify(() => Math.abs(a.height - 2 * hour) < 0.01); // each step eases
            mouseRelease(column, from.x, from.y + hour);
            tryVerify(() => Fixture.rescheduleCount(host) === 1);
            verify(!view.controller.isResizing);
            fuzzyCompare(a.y, 9 * hour, 0.01); // the landing's 09:00 to 11:00
            fuzzyCompare(a.height, 2 * hour, 0.01);
        }
    
        // A block pulled by its middle moves (the strips are for resizing):
        // the block hides, the copy follows, the release saves the new hour;
        // pulled up into the lane it turns date-only on that lane day.
        function test_aBlockDraggedByItsMiddleMovesAndIntoTheLaneLosesItsTime() {
            const host = make("week", true, 0, 1000, 900);
            Fixture.addTimed(host, "a", 10, 0, 9);
            waitForRendering(view);
            const hour = Theme.metrics.rowHeight * 1.7;
            const column = findChild(view, "gridColumn-2026-03-04");
            let a = findChild(column, "gridBlock-a");
            const copy = findChild(view, "floatingBlock");
            const from = a.mapToItem(view, a.width / 2, a.height / 2);
            mousePress(view, from.x, from.y);
            for (let step = 1; step <= 10; ++step)
                mouseMove(view, from.x, from.y + step * hour / 10);
            verify(view.controller.isGridMoving);
            verify(copy.visible);
            compare(a.opacity, 0);
            verify(!view.controller.isResizing);
            const outline = findChild(findChild(view, "gridColumn-2026-03-04"), "gridLandingSlot");
            tryVerify(() => outline.visible); // fading in
            fuzzyCompare(outline.y, 10 * hour, 0.01);
            mouseRelease(view, from.x, from.y + hour);
            compare(Fixture.rescheduleCount(host), 1);
            compare(Fixture.rescheduledSpan(host), "2026-03-04 10:00\u201311:00");
            tryVerify(() => !view.controller.gridMove && !copy.visible, 2000);
            tryVerify(() => findChild(column, "gridBlock-a").opacity === 1);
            fuzzyCompare(findChild(column, "gridBlock-a").y, 10 * hour, 0.01); // at its landing
            compare(Fixture.editCount(host), 0); // the release clicked nothing

            // Up into Friday's lane.
            wait(400);
            a = findChild(column, "gridBlock-a");
            const start = a.mapToItem(view, a.width / 2, a.height / 2);
            const lane = findChild(view, "laneColumn-2026-03-06");
            verify(lane);
            const end = lane.mapToItem(view, lane.width / 2, lane.height / 2);
            mousePress(view, start.x, start.y);
            for (let step = 1; step <= 10; ++step)
                mouseMove(view, start.x + (end.x - start.x) * step / 10, start.y + (end.y - start.y) * step / 10);
            verify(view.controller.isDropTarget("2026-03-06"));
            mouseRelease(view, end.x, end.y);
            compare(Fixture.rescheduleCount(host), 2);
            compare(Fixture.rescheduledSpan(host), "2026-03-06");
            tryVerify(() => !copy.visible, 2000);
            verify(findChild(lane, "calendarChip-a"));
        }
}
}

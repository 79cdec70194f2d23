import QtQuick
import QtTest
import Vantle.RemindersPage
import Vantle.Tests.RemindersPage

// The main column's header and body over the fixture's two reminders: the
// wide and narrow arrangements, the tip's place at two rows, the view switch
// and "Show older than 90 days" under the calendar, and the list options
// popover opened and closed by its button.
Item {
    id: host
    width: 1300
    height: 760

    TestCase {
        name: "RemindersHeader"
        when: windowShown

        Component {
            id: pageComponent
            RemindersRootView {}
        }

        function makePage(width) {
            const page = createTemporaryObject(pageComponent, host, { frame: Fixture.makeFrame(false), width: width, height: 700 });
            verify(page);
            page.model.selectSmart("all");
            waitForRendering(page);
            return page;
        }

        function test_wideAndNarrow() {
            const wide = makePage(1300);
            const header = findChild(wide, "remindersMainHeader");
            verify(header.isWide);
            const filter = findChild(header, "priorityFilter");
            const controls = findChild(header, "mainHeaderControls");
            compare(filter.y + filter.height / 2, controls.y + controls.height / 2, "one row, centred");

            const narrow = makePage(640);
            const tight = findChild(narrow, "remindersMainHeader");
            verify(!tight.isWide);
            const title = findChild(tight, "mainHeaderTitle");
            const moved = findChild(tight, "priorityFilter");
            verify(moved.y >= title.y + title.height, "the filter goes under title and controls");
            compare(moved.width, moved.implicitWidth, "never compressed");
            const buttons = findChild(tight, "mainHeaderControls");
            compare(buttons.x + buttons.width, tight.width);
            verify(title.width <= buttons.x, "the title is cut, not the controls");
        }

        function test_dateLineOnlyUnderToday() {
            const page = makePage(1300);
            const date = findChild(page, "mainHeaderDate");
            verify(!date.visible);
            page.model.selectSmart("today");
            verify(date.visible);
            compare(date.text, page.frame.dateLine);
        }

        function test_tipAtTwoRowsAndTheCalendarBody() {
            const page = makePage(1300);
            const tip = findChild(page, "multiSelectTip");
            compare(page.page.rows.count, 2);
            verify(tip.tip !== null, "two rows offer the tip");
            page.model.selectList("errands");
            compare(page.page.rows.count, 1);
            compare(tip.tip, null);

            const older = findChild(page, "showOlderCompleted");
            verify(!older.visible);
            page.model.selectSmart("completed");
            verify(older.visible, "under the empty Completed view");
            page.frame.viewMode = "calendar";
            verify(older.visible, "and under the calendar");
            verify(!findChild(page, "reminderRows").visible);
            compare(findChild(page, "remindersEmptyState"), null, "the calendar shows even when empty");
            compare(tip.tip, null);
            mouseClick(older);
            verify(page.model.showOlderCompleted);
            page.frame.viewMode = "list";
            // Nothing completed: the empty state in place of the rows, the toggle under it.
            const empty = findChild(page, "remindersEmptyState");
            verify(empty !== null && empty.visible);
            verify(!findChild(page, "reminderRows").visible);
            verify(empty.mapToItem(page, 0, empty.height).y <= older.mapToItem(page, 0, 0).y);
            page.model.selectSmart("all");
            verify(findChild(page, "reminderRows").visible);
        }

        function test_accessCardOnlyOnceLoaded() {
            const page = createTemporaryObject(pageComponent, host, { frame: Fixture.makeFrame(false, true), width: 1200, height: 700 });
            const card = findChild(page, "remindersAccessCard");
            const columns = findChild(page, "reminderColumns");
            if (!page.model.hasLoaded) {
                verify(!card.visible, "denied before the first load: the empty columns");
                verify(columns.visible);
            }
            tryVerify(() => page.model.hasLoaded);
            verify(card.visible);
            verify(!columns.visible);
            // Centred without a size of its own: the card and its steps take
            // the card's width about the page's centre line.
            const steps = findChild(card, "accessSteps");
            compare(findChild(card, "accessCard").width, 460);
            const stepsCentre = steps.mapToItem(page, steps.width / 2, 0).x;
            verify(Math.abs(stepsCentre - page.width / 2) < 1, "steps centred at " + stepsCentre);
            verify(steps.width > 300);
        }

        function test_optionsPopoverByTwoClicks() {
            const page = makePage(1300);
            const header = findChild(page, "remindersMainHeader");
            const button = findChild(header, "listOptionsPopoverButton");
            mouseClick(button);
            verify(header.showListOptions);
            tryVerify(() => findChild(page.Window.contentItem, "listOptionsPopover") !== null);
            const popover = findChild(page.Window.contentItem, "listOptionsPopover");
            compare(popover.width, 240);
            verify(findChild(popover, "sort_dueDate").isSelected);
            mouseClick(findChild(popover, "sort_manual"));
            verify(header.showListOptions, "a choice keeps it open");
            compare(page.model.sortOption, "manual");
            mouseClick(button);
            verify(!header.showListOptions);
            tryVerify(() => findChild(page.Window.contentItem, "listOptionsPopover") === null);

            // In calendar mode only Show Completed is left.
            page.frame.viewMode = "calendar";
            mouseClick(button);
            tryVerify(() => findChild(page.Window.contentItem, "listOptionsPopover") !== null);
            const calendarOptions = findChild(page.Window.contentItem, "listOptionsPopover");
            verify(!findChild(calendarOptions, "collapseAll").visible);
            verify(findChild(calendarOptions, "showCompletedRow").visible);
            page.frame.viewMode = "list";
        }
    }
}

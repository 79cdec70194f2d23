import QtQuick
import QtTest
import Vantle.Calendar
import Vantle.Services
import Vantle.CalendarTest

Item {
    id: root
    width: 1000
    height: 640

    CalendarRootView {
        id: view
        anchors.fill: parent
    }

    TestCase {
        name: "CalendarPage"
        when: windowShown

        function init() {
            Probe.reset();
            view.page.searchText = "";
            if (view.page.showSearchField)
                view.page.toggleSearchField();
            view.page.showVisibility = false;
            view.page.viewModeIndex = 0;
            root.width = 1000;
            Navigation.focusedDate = Probe.now();
            const content = findChild(view, "calendarContent");
            content.forceActiveFocus();
            // The keys reach the page only once its window is active, which a
            // loaded machine may report after the first test has begun.
            tryVerify(() => content.activeFocus && content.Window.active, 5000, "the page holds the keys");
        }

        function daysBetween(a, b) {
            return Math.round((b.getTime() - a.getTime()) / 86400000);
        }

        function test_keys() {
            const start = Navigation.focusedDate;
            keyClick(Qt.Key_Right);
            compare(daysBetween(start, Navigation.focusedDate), 7);
            // Holding the arrow: every repeat steps again.
            keyPress(Qt.Key_Left);
            keyPress(Qt.Key_Left);
            keyPress(Qt.Key_Left);
            keyRelease(Qt.Key_Left);
            compare(daysBetween(start, Navigation.focusedDate), -14);
            keyClick("T", Qt.ShiftModifier);
            compare(daysBetween(start, Navigation.focusedDate), -14, "Shift+T is not t");
            keyClick("t");
            compare(daysBetween(start, Navigation.focusedDate), 0);
            keyClick(Qt.Key_2);
            compare(view.page.viewModeIndex, 1);
            keyClick(Qt.Key_4);
            compare(view.page.viewModeIndex, 1);
            keyClick(Qt.Key_3);
            compare(view.page.viewModeIndex, 2);
            // While searching the digits and arrows do nothing.
            view.page.toggleSearchField();
            view.page.searchText = "plan";
            findChild(view, "calendarContent").forceActiveFocus();
            keyClick(Qt.Key_1);
            keyClick(Qt.Key_Right);
            compare(view.page.viewModeIndex, 2);
            compare(daysBetween(start, Navigation.focusedDate), 0);
        }

        function test_narrowHeader() {
            const header = findChild(view, "calendarHeader");
            const title = findChild(view, "rangeTitle");
            verify(!header.twoRows);
            compare(title.truncated, false);
            root.width = 520;
            tryCompare(header, "twoRows", true);
            verify(findChild(view, "headerControls").y > findChild(view, "headerNavigation").y);
            compare(findChild(view, "headerControls").x, 0);
            root.width = 340;
            tryVerify(() => title.contentWidth <= title.width + 1);
        }

        function test_outsideClickClosesThePopover() {
            const popover = findChild(view, "visibilityPopover");
            mouseClick(findChild(view, "visibilityButton"));
            tryCompare(popover, "opened", true);
            verify(view.page.showVisibility);
            mouseClick(root, 20, root.height - 20);
            tryCompare(view.page, "showVisibility", false);
            tryCompare(popover, "visible", false);
            mouseClick(findChild(view, "visibilityButton"));
            tryCompare(popover, "opened", true);
            view.page.showVisibility = false;
            tryCompare(popover, "visible", false);
        }

        function test_rowClickAndDoubleClick() {
            view.page.viewModeIndex = 2;
            tryVerify(() => findChild(view, "agendaRow") !== null, 3000);
            const row = findChild(view, "agendaRow");
            mouseClick(row);
            tryVerify(() => Probe.sheetKind() === "eventDetails", 1000, "a click shows the details");
            verify(Navigation.hasSelection);
            Probe.reset();
            mouseDoubleClickSequence(row);
            tryVerify(() => Probe.sheetKind() === "editEvent", 1000, "a double click opens the editor");
        }

        function test_choosingAHit() {
            view.page.toggleSearchField();
            view.page.searchText = "planning";
            verify(view.page.isSearching);
            const list = findChild(view, "searchResults");
            tryVerify(() => list.count > 0 && list.itemAtIndex(0) !== null, 3000);
            mouseClick(list.itemAtIndex(0));
            compare(Probe.sheetKind(), "eventDetails");
            compare(view.page.searchText, "");
            verify(!view.page.isSearching);
            verify(view.page.showSearchField);

            // By keys: the results are one Tab stop whose current hit starts
            // at the first upcoming one; the arrows move it, Return opens it.
            // The wait is on the list's rows: clearing the field emptied it,
            // and its old delegate can still be found until the new hits arrive.
            Probe.reset();
            view.page.searchText = "planning";
            tryVerify(() => view.page.isSearching && list.count > 0, 3000);
            verify(list.activeFocusOnTab);
            list.forceActiveFocus(Qt.TabFocusReason);
            tryVerify(() => list.activeFocus);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Up);
            keyClick(Qt.Key_Return);
            compare(Probe.sheetKind(), "eventDetails");
            verify(!view.page.isSearching);
        }
    }
}

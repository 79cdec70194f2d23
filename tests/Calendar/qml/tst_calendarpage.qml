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

        // The agenda opens at the first day of its range, also when the
        // month's rows (days before that range among them) were there first
        // and when rows come in above the shown ones.
        function test_theAgendaOpensAtItsFirstDay() {
            const keys = [];
            const add = (title, day, hour) => keys.push(Probe.addEvent(title, new Date(2027, 0, day, hour, 0), new Date(2027, 0, day, hour + 1, 0), false));
            for (let day = 1; day < 4; ++day) {
                add("Before " + day, day, 9);
                add("Before too " + day, day, 11);
            }
            for (let day = 8; day < 16; ++day) {
                add("Later " + day, day, 9);
                add("Late " + day, day, 11);
            }
            Navigation.focusedDate = new Date(2027, 0, 4, 9, 0);
            view.page.viewModeIndex = 1;
            tryVerify(() => findChild(view, "monthGrid") !== null, 3000);
            view.page.viewModeIndex = 2;
            tryVerify(() => findChild(view, "agendaList") !== null, 3000);
            const list = findChild(view, "agendaList");
            const firstShown = () => view.page.agendaDayTitle(list.indexAt(1, list.contentY + 1));
            tryCompare(list, "count", 16, 3000);
            tryVerify(() => firstShown() === "Friday, Jan 8", 3000, "the range's first listed day");
            add("Early", 4, 9);
            add("Early too", 5, 9);
            tryCompare(list, "count", 18, 3000);
            tryVerify(() => firstShown() === "Monday, Jan 4", 3000, "the list shows its first day");
            compare(view.page.rangeTitle, "Jan 4 \u2013 Jan 17, 2027");
            for (const key of keys)
                Probe.removeEvent(key);
        }

        function test_choosingAHit() {
            view.page.toggleSearchField();
            view.page.searchText = "planning";
            verify(view.page.isSearching);
            tryVerify(() => findChild(view, "searchHit") !== null, 3000);
            mouseClick(findChild(view, "searchHit"));
            compare(Probe.sheetKind(), "eventDetails");
            compare(view.page.searchText, "");
            verify(!view.page.isSearching);
            verify(view.page.showSearchField);

            // By keys: the results are one Tab stop whose current hit starts
            // at the first upcoming one; the arrows move it, Return opens it.
            Probe.reset();
            view.page.searchText = "planning";
            tryVerify(() => view.page.isSearching && findChild(view, "searchHit") !== null, 3000);
            const results = findChild(view, "searchResults");
            verify(results.activeFocusOnTab);
            results.forceActiveFocus(Qt.TabFocusReason);
            tryVerify(() => results.activeFocus);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Up);
            keyClick(Qt.Key_Return);
            compare(Probe.sheetKind(), "eventDetails");
            verify(!view.page.isSearching);
        }
    }
}

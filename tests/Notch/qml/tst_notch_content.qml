import QtQuick
import QtTest
import Vantle.Notch
import Vantle.ShellTest
import Vantle.Theming

Item {
    id: root
    width: 640
    height: 430

    TestCase {
    id: test
    name: "NotchContent"
    when: windowShown

    Component {
        id: contentComponent
        NotchPanelContent {
            width: 640
            height: 430
        }
    }

    function makeContent(tab, properties) {
        ShellTest.clear();
        const model = ShellTest.panel(tab);
        const props = Object.assign({ model: model, actions: ShellTest.actions() }, properties || {});
        return createTemporaryObject(contentComponent, root, props);
    }

    function test_searchReplacesTheTabOnlyForText_data() {
        return [
            { tag: "spaces", text: "   ", search: false },
            { tag: "a letter between spaces", text: "  a ", search: true },
            { tag: "a line break counts", text: "\n", search: true },
            { tag: "cleared", text: "", search: false },
        ];
    }
    function test_searchReplacesTheTabOnlyForText(data) {
        const content = makeContent("calendar");
        content.model.fieldText = data.text;
        compare(content.searchShown, data.search);
        const body = findChild(content, "notchTabBody");
        compare(body.shown, data.search ? "notchSearchResults" : "notchTabStack");
        compare(findChild(content, "notchTabStack").current === null, data.search);
    }

    // Every tab has its view now, so none falls back to the symbol and title.
    function test_theNotesTabLoadsItsView() {
        const content = makeContent("notes");
        tryVerify(() => findChild(content, "notchNotesTab") !== null);
        compare(findChild(content, "notchMissingTab"), null);
    }

    // The list makes its header itself; a header it cannot make leaves the
    // day's title off without an error on screen.
    function test_theDayTabsShowTheDayHeader_data() {
        return [{ tag: "calendar" }, { tag: "reminders" }];
    }
    function test_theDayTabsShowTheDayHeader(data) {
        const content = makeContent(data.tag);
        tryVerify(() => findChild(content, "notchDayTitle") !== null);
        verify(findChild(content, "notchDayTitle").text.length > 0);
    }

    function test_severalChangesInOneTurnSwitchOnce() {
        const content = makeContent("calendar");
        const spy = createTemporaryObject(signalSpy, root, { target: content, signalName: "displayedTabChanged" });
        content.model.selectTabNamed("notes");
        content.model.selectTabNamed("focus");
        compare(content.displayedTab, "calendar");
        tryCompare(content, "displayedTab", "focus");
        wait(50);
        compare(spy.count, 1);
    }

    function test_slideDirectionFollowsTheTabBar() {
        const content = makeContent("calendar");
        content.model.selectTabNamed("focus");
        compare(content.slideDirection, 1);
        content.model.selectTabNamed("calendar");
        compare(content.slideDirection, -1);
        // A hidden tab on either side keeps the last direction.
        content.model.visibleTabs = ["calendar", "reminders"];
        content.model.selectTabNamed("focus");
        compare(content.slideDirection, -1);
    }

    function test_quickAddShortcutsFollowTheVisibleTabs() {
        const content = makeContent("notes");
        content.model.visibleTabs = ["notes", "calendar"];
        const shortcut = kind => findChild(content, "notchQuickAddShortcut_" + kind).shortcut;
        verify(shortcut("note").enabled);
        verify(shortcut("event").enabled);
        verify(!shortcut("reminder").enabled);
        compare(shortcut("reminder").sequence, "Ctrl+R");
        shortcut("event").activated();
        compare(content.model.selectedTab, "calendar");
        compare(content.model.pendingQuickAdd, "event");
    }

    function test_theFocusTabHasNoTimerControlAndViewAllOpensFocusMode() {
        const content = makeContent("focus", { focusTimer: ShellTest.timer("running") });
        verify(!findChild(content, "notchTabRowTimer").visible);
        const viewAll = findChild(content, "notchViewAll");
        compare(viewAll.help, "Open Focus");
        viewAll.clicked();
        compare(ShellTest.calls, ["focus mode"]);
        content.model.selectTabNamed("calendar");
        tryCompare(findChild(content, "notchTabRowTimer"), "visible", true);
        viewAll.clicked();
        compare(ShellTest.calls[1], "open calendar");
    }

    function test_headerControlsNeverGetANegativeHeight() {
        const content = makeContent("calendar", { menuBarHeight: Theme.metrics.space(2) - 1 });
        compare(content.controlHeight, 0);
        content.menuBarHeight = 200;
        compare(content.controlHeight, Theme.metrics.rowHeight);
    }

    function test_tabModelsWatchOnlyWhileShown() {
        const content = makeContent("calendar");
        compare(ShellTest.lifecycle(), ["calendar start", "notes start"]);
        content.destroy();
        tryCompare(ShellTest, "calls", []);
        wait(0);
        compare(ShellTest.lifecycle(), ["calendar start", "notes start", "calendar stop", "notes stop"]);
    }

    // A burst fired anywhere plays over the open panel, once; one fired
    // before the panel opened is not replayed; the tabs still take clicks.
    function test_confettiPlaysNewBurstsOverThePanel() {
        ShellTest.celebrate();
        const content = makeContent("calendar");
        const confetti = findChild(content, "notchConfetti");
        verify(confetti);
        compare(confetti.burstCount, 0);
        ShellTest.celebrate();
        compare(confetti.burstCount, 1);
        verify(confetti.active);
        compare(confetti.width, content.width);
        compare(confetti.height, content.height);
        compare(confetti.colors.length, 10);

        const bar = findChild(content, "notchTabBar");
        verify(bar);
        const reminders = findChild(bar, "notchTab_reminders");
        verify(reminders);
        mouseClick(reminders);
        compare(content.model.selectedTab, "reminders");
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
}

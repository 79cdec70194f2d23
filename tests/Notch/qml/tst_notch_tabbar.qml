import QtQuick
import QtTest
import Vantle.Notch
import Vantle.ShellTest

Item {
    id: root
    width: 400
    height: 60

    TestCase {
    id: test
    name: "NotchTabBar"
    when: windowShown

    Component {
        id: barComponent
        NotchTabBarView {}
    }

    function makeBar(tab) {
        return createTemporaryObject(barComponent, root, { model: ShellTest.panel(tab), controlHeight: 28 });
    }

    function test_tooltipsAndShortcutsGoByPosition() {
        const bar = makeBar("calendar");
        compare(findChild(bar, "notchTab_calendar").digit, "1");
        compare(findChild(bar, "notchTab_focus").digit, "5");
        bar.model.visibleTabs = ["calendar", "reminders", "clipboard", "focus"];
        compare(findChild(bar, "notchTab_clipboard").digit, "3");
    }

    function test_aClickSelectsAndTheCapsuleFollows() {
        const bar = makeBar("calendar");
        const capsule = findChild(bar, "notchTabSelection");
        compare(capsule.x, 0);
        const notes = findChild(bar, "notchTab_notes");
        mouseClick(notes);
        compare(bar.model.selectedTab, "notes");
        tryCompare(capsule, "x", notes.x);
        // The selected tab again changes nothing.
        mouseClick(notes);
        compare(bar.model.selectedTab, "notes");
    }

    function test_aCornerOutsideTheCapsuleTakesNoClick() {
        const bar = makeBar("calendar");
        const notes = findChild(bar, "notchTab_notes");
        mouseClick(notes, 1, 1);
        compare(bar.model.selectedTab, "calendar");
    }

    function test_aHiddenSelectionShowsNoCapsule() {
        const bar = makeBar("focus");
        bar.model.visibleTabs = [];
        bar.model.visibleTabs = ["calendar"];
        bar.model.selectTabNamed("focus");
        verify(!findChild(bar, "notchTabSelection").visible);
    }

    function test_addedTabsKeepTheOtherButtons() {
        const bar = makeBar("calendar");
        bar.model.visibleTabs = ["calendar", "focus"];
        const focus = findChild(bar, "notchTab_focus");
        bar.model.visibleTabs = ["calendar", "notes", "focus"];
        verify(findChild(bar, "notchTab_focus") === focus);
    }
}
}

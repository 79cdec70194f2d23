import QtQuick
import QtTest
import Vantle.Settings
import Vantle.Theming

// The per-feature pages over the mock services (full access everywhere,
// lists "Tasks" and "Errands", calendar "Work", folder "Notes"): what each
// control shows, offers and enables.
Item {
    id: root
    width: 720
    height: 1400

    Component {
        id: calendarComponent
        CalendarSettingsView { width: 640 }
    }
    Component {
        id: remindersComponent
        RemindersSettingsView { width: 640 }
    }
    Component {
        id: notesComponent
        NotesSettingsView { width: 640 }
    }
    Component {
        id: clipboardComponent
        ClipboardSettingsView { width: 640 }
    }
    Component {
        id: focusComponent
        FocusSettingsView { width: 640 }
    }
    Component {
        id: homeComponent
        HomeSettingsView { width: 640 }
    }
    Component {
        id: sidebarComponent
        SidebarSettingsCard { width: 640 }
    }

    TestCase {
        name: "FeatureSettings"
        when: windowShown

        function init() {
            settingsFixture.reset();
        }

        function find(item, name) {
            if (!item)
                return null;
            if (item.objectName === name)
                return item;
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], name);
                if (found)
                    return found;
            }
            return null;
        }

        function titles(options) {
            return options.map(option => option.title);
        }

        function test_calendarMenusAndTheDefaultCalendarRow() {
            const page = createTemporaryObject(calendarComponent, root);
            const weekStart = find(page, "weekStartMenu");
            compare(weekStart.displayText, "System");
            compare(weekStart.width, 140);
            compare(find(page, "workdayStartMenu").width, 120);
            compare(find(page, "workdayStartMenu").displayText.replace("\u202f", " "), "9 AM");
            compare(find(page, "defaultAlertMenu").displayText, "None");
            compare(find(page, "defaultDurationMenu").displayText, "60 min");
            tryCompare(find(page, "defaultCalendarRow"), "visible", true);
            verify(!find(page, "calendarAccessNotice").visible);
            compare(titles(page.model.calendarOptions), ["System Default", "Work"]);
            compare(find(page, "defaultCalendarMenu").width, 200);

            page.model.weekStart = 2;
            compare(weekStart.displayText, "Monday");
            page.model.defaultEventMinutes = 50;
            compare(find(page, "defaultDurationMenu").currentIndex, -1, "a stored length no entry has selects none");
            compare(find(page, "calendarNewEventsCard").headerAction.title, "Reset");
            find(page, "calendarNewEventsCard").reset();
            compare(find(page, "defaultDurationMenu").displayText, "60 min");
        }

        function test_remindersPage() {
            const page = createTemporaryObject(remindersComponent, root);
            tryCompare(find(page, "defaultListRow"), "visible", true);
            // "System Default" names the list the system files into.
            compare(titles(page.model.listOptions), ["System Default (Tasks)", "Errands", "Tasks"], "in the provider's order");
            compare(find(page, "defaultListMenu").displayText, "System Default (Tasks)");
            const layout = find(page, "listsLayoutControl");
            compare(layout.selection, "sidebar");
            layout.activated("row");
            compare(page.model.listsLayout, "row");
            mouseClick(find(page, "showCompletedSwitch"));
            compare(page.model.showCompleted, false);
            find(page, "remindersBehaviorCard").reset();
            compare(page.model.listsLayout, "sidebar");
            compare(find(page, "showCompletedSwitch").checked, true);
        }

        function test_notesPage() {
            const page = createTemporaryObject(notesComponent, root);
            tryCompare(page.model, "loadCount", 1);
            compare(find(page, "meetingNotesFolderField").text, "Vantle Meeting Notes");
            compare(titles(page.model.folderOptions), ["Notes default", "Notes"]);
            compare(find(page, "defaultFolderMenu").displayText, "Notes default");
            compare(find(page, "notesAccessRow").label, "Full access to the notes library.");
            verify(!find(page, "notesOpenSettingsButton").visible);
            compare(find(page, "writeLinkSwitch").checked, false);
        }

        function test_clipboardPageEmptyAndWithApps() {
            const page = createTemporaryObject(clipboardComponent, root);
            const card = find(page, "excludedAppsCard");
            verify(find(page, "noExcludedAppsText").visible);
            compare(card.headerAction.title, "Remove All");
            compare(card.headerAction.isEnabled, false);
            page.model.add("org.example.Editor");
            verify(!find(page, "noExcludedAppsText").visible);
            compare(card.headerAction.isEnabled, true);
            const remove = find(page, "removeExcludedApp_org.example.Editor");
            verify(remove !== null);
            compare(remove.Accessible.name, "Stop excluding org.example.Editor");
            mouseClick(remove);
            verify(find(page, "noExcludedAppsText").visible);
        }

        function test_focusPageEnablingRules() {
            const page = createTemporaryObject(focusComponent, root);
            const soundRow = find(page, "transitionSoundRow");
            const preview = find(page, "previewTransitionSoundButton");
            verify(soundRow.enabled && preview.enabled);
            verify(find(page, "chooseCelebration_liquidDrop") !== null);
            compare(find(page, "celebrationRow_liquidDrop").label, "Liquid Drop");
            verify(!find(page, "previewCelebration_off").visible, "Off has nothing to preview");
            verify(find(page, "previewCelebration_comet").visible);
            verify(find(page, "switchAnimationCard").footer === null, "no footer while animations run");

            mouseClick(find(page, "switchPlaysSoundSwitch"));
            verify(!preview.enabled, "no sound to preview");
            verify(find(page, "switchPlaysSoundSwitch").enabled);
            mouseClick(find(page, "switchAnimatesSwitch"));
            verify(!soundRow.enabled, "the whole row waits for the animation");
            compare(page.model.playsSound, false, "its value is kept");

            mouseClick(find(page, "chooseCelebration_off"));
            compare(page.model.celebrationStyle, "off");
            verify(!find(page, "celebrationSoundRow").enabled);
            mouseClick(find(page, "chooseCelebration_islandBloom"));
            verify(find(page, "celebrationSoundRow").enabled);
        }

        function test_homeRange() {
            const page = createTemporaryObject(homeComponent, root);
            const control = find(page, "homeRangeControl");
            compare(control.selection, "day");
            control.activated("week");
            compare(page.model.range, "week");
        }

        function test_sidebarCard() {
            const card = createTemporaryObject(sidebarComponent, root);
            verify(!find(card, "sidebarSwitch_home").enabled);
            verify(find(card, "sidebarSwitch_home").checked);
            verify(find(card, "sidebarSettingsRow_settings") === null, "no row for Settings");
            compare(find(card, "sidebarSwitch_calendar").Accessible.name, "Show Calendar in the sidebar");
            mouseClick(find(card, "sidebarSwitch_trash"));
            mouseClick(find(card, "sidebarSwitch_calendar"));
            compare(find(card, "sidebarSwitch_calendar").checked, false);
            mouseClick(find(card, "sidebarSwitch_smartViews"));
            verify(!find(card, "sidebarSettingsRow_linkedItems").enabled);
            verify(!find(card, "sidebarSettingsRow_trash").enabled);
            compare(find(card, "sidebarSwitch_trash").checked, false, "the row keeps its own state");
            card.reset();
            verify(find(card, "sidebarSettingsRow_trash").enabled);
            verify(find(card, "sidebarSwitch_trash").checked);
            verify(find(card, "sidebarSwitch_calendar").checked);
        }
    }
}

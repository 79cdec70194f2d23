import QtQuick
import QtTest
import Vantle.Theming
import Vantle.ReminderInspector
import Vantle.Reminders
import Vantle.ReminderInspectorTests

Item {
    id: root
    width: 500
    height: 900

    Component {
        id: inspectorView
        ReminderInspectorView {
            width: 360
            inspector: ReminderInspectorModel {}
        }
    }
    Component {
        id: fieldLabel
        InspectorFieldLabel {}
    }
    Component {
        id: fieldChrome
        InspectorFieldChrome {
            width: 200
            Item { width: 10; height: 10 }
        }
    }

    TestCase {
        name: "ReminderInspector"
        when: windowShown

        function cleanup() {
            InspectorTest.setThemeMode("light");
        }

        function test_spinnerBeforeAReminder() {
            const view = createTemporaryObject(inspectorView, root);
            verify(findChild(view, "inspectorSpinner").visible);
            verify(!findChild(view, "inspectorCard").visible);
            view.inspector.reminderID = "nowhere";
            wait(50);
            verify(findChild(view, "inspectorSpinner").visible);
        }

        function test_flagStatesAndSubtasksCard() {
            const view = createTemporaryObject(inspectorView, root);
            view.inspector.reminderID = InspectorTest.addReminder("Flagged one", true);
            tryVerify(() => view.inspector.hasReminder);
            const flag = findChild(view, "flagButton");
            compare(flag.symbol, "flag.fill");
            verify(Qt.colorEqual(flag.tint, Theme.palette.color("orange")));
            verify(findChild(view, "subtasksCard").visible, "a top-level reminder lists its subtasks");
            view.inspector.reminderID = InspectorTest.addReminder("Plain one", false);
            tryCompare(flag, "symbol", "flag");
            compare(flag.tint, null);
        }

        // The list's colour tints the checkbox and the list row's dot; a
        // colour that does not read falls back to the tertiary text colour.
        function test_listColourOrItsFallback_data() {
            return [
                { tag: "a colour", hex: "#FF3B30", expected: "#FF3B30" },
                { tag: "not a colour", hex: "blue-ish", expected: "" },
                { tag: "too short", hex: "#12", expected: "" },
                { tag: "empty", hex: "", expected: "" }
            ];
        }
        function test_listColourOrItsFallback(data) {
            const view = createTemporaryObject(inspectorView, root);
            view.inspector.reminderID = InspectorTest.addReminderInList("Tinted", data.hex);
            tryVerify(() => view.inspector.hasReminder);
            const expected = data.expected === "" ? Theme.colors.textTertiary : data.expected;
            verify(Qt.colorEqual(view.listTint, expected), "tint " + view.listTint);
            verify(Qt.colorEqual(findChild(view, "completedCheckbox").tint, expected));
            verify(Qt.colorEqual(findChild(view, "listMenu").iconTint, expected));
        }

        // Without a due date the alerts menu leads with a disabled hint and its
        // presets cannot be toggled; with one the hint is gone and a preset adds
        // its alert.
        function test_alertsMenuWantsADueDate() {
            const view = createTemporaryObject(inspectorView, root);
            view.inspector.reminderID = InspectorTest.addReminder("No due", false);
            tryVerify(() => view.inspector.hasReminder);
            verify(!view.inspector.hasDue);
            const menu = findChild(view, "alertsMenu").menu;
            view.openAlertsMenu();
            tryVerify(() => menu.opened);
            const hint = menu.itemAt(0);
            compare(hint.text, "Set a due date to add alerts");
            verify(hint.visible && !hint.enabled);
            const preset = menu.itemAt(2);
            compare(preset.text, AlarmFormatting.presets[0].title);
            verify(!preset.enabled, "no alert without a due date");
            menu.close();
            tryVerify(() => !menu.visible);

            view.inspector.pickDueDay(new Date(2031, 4, 6));
            tryVerify(() => view.inspector.hasDue);
            view.openAlertsMenu();
            tryVerify(() => menu.opened);
            verify(!hint.visible);
            compare(hint.height, 0);
            verify(preset.enabled);
            mouseClick(preset);
            tryVerify(() => view.inspector.alarmCount === 1);
            verify(view.inspector.hasAlarm(AlarmFormatting.presets[0].seconds));
        }

        function rowNames(view) {
            const rows = findChild(view, "propertyRows");
            const names = [];
            for (let i = 0; i < rows.children.length; ++i) {
                const row = rows.children[i];
                if (row.visible && row.label !== undefined)
                    names.push(row.label);
            }
            return names;
        }

        // The rows in their order; Start only while the due has a time of day.
        function test_rowsAndTheStartRowFollowTheDue() {
            const view = createTemporaryObject(inspectorView, root);
            view.inspector.reminderID = InspectorTest.addReminder("Rows", false);
            tryVerify(() => view.inspector.hasReminder);
            const withoutStart = ["Due", "Alert", "List", "Priority", "Repeat", "Est. Duration", "URL"];
            compare(rowNames(view), withoutStart);
            compare(findChild(view, "dueRow").Accessible.name, "Due: Add due date");
            view.inspector.pickDueDay(new Date(2031, 4, 6));
            compare(rowNames(view), withoutStart, "a day without a time has no start");
            view.inspector.setDueHasTime(true);
            compare(rowNames(view), ["Due", "Start", "Alert", "List", "Priority", "Repeat", "Est. Duration", "URL"]);
            view.inspector.setDueHasTime(false);
            compare(rowNames(view), withoutStart, "switching the time off hides it at once");
            view.inspector.setDueHasTime(true);
            view.inspector.removeDue();
            compare(rowNames(view), withoutStart);
        }

        function test_namesOfTheHeaderNotesAndFaces() {
            const view = createTemporaryObject(inspectorView, root);
            view.inspector.reminderID = InspectorTest.addReminder("Named", false);
            tryVerify(() => view.inspector.hasReminder);
            compare(findChild(view, "editButton").Accessible.name, "Edit reminder");
            compare(findChild(view, "deleteButton").Accessible.name, "Delete reminder");
            compare(findChild(view, "notesField").placeholder, "Add notes");
            const notes = findChild(view, "notesBlock");
            const rows = findChild(view, "propertyRows");
            verify(notes.mapToItem(view, 0, 0).y < rows.mapToItem(view, 0, 0).y, "the notes come before the rows");
            compare(findChild(view, "alertsMenu").Accessible.name, "Alert: None");
            compare(findChild(view, "listMenu").Accessible.name, "List: " + view.inspector.listTitle);
            compare(findChild(view, "priorityMenu").Accessible.name, "Priority: None");
            compare(findChild(view, "repeatMenu").Accessible.name, "Repeat: Never");
            for (const name of ["dueRow", "alertsMenu", "listMenu", "priorityMenu", "repeatMenu", "durationMenu"])
                verify(findChild(view, name).activeFocusOnTab, name + " is reached by Tab");
            verify(!findChild(view, "subtaskOfRow").visible);
        }

        // A subtask names its parent, or a dash when the parent does not load;
        // it has no subtasks block of its own without subtasks, and its list is fixed.
        function test_subtaskOfRow() {
            const view = createTemporaryObject(inspectorView, root);
            const parentID = InspectorTest.addReminder("The parent", false);
            view.inspector.reminderID = InspectorTest.addSubtask("A child", parentID);
            tryVerify(() => view.inspector.hasReminder && view.inspector.isSubtask);
            verify(findChild(view, "subtaskOfRow").visible);
            tryCompare(findChild(view, "subtaskOfValue"), "text", "The parent");
            verify(!findChild(view, "subtasksCard").visible);
            verify(!findChild(view, "listMenu").activeFocusOnTab, "a subtask's list cannot be changed");
            InspectorTest.deleteReminder(parentID);
            view.inspector.reload();
            tryCompare(findChild(view, "subtaskOfValue"), "text", "\u2014");
        }

        function test_chromeInBothAppearances_data() {
            return [{ tag: "light", mode: "light" }, { tag: "dark", mode: "dark" }];
        }
        function test_chromeInBothAppearances(data) {
            InspectorTest.setThemeMode(data.mode);
            const chrome = createTemporaryObject(fieldChrome, root);
            const fill = findChild(chrome, "chromeFill");
            verify(chrome.height >= 30, "at least 30 points high");
            compare(fill.radius, chrome.height / 2);
            const rest = Theme.isDark ? Theme.colors.surfaceMuted : Theme.colors.surfaceElevated;
            verify(Qt.colorEqual(fill.color, rest), "the appearance's resting fill");
            compare(fill.border.width, Theme.metrics.borderWidth);
            chrome.isFocused = true;
            verify(Qt.colorEqual(fill.border.color, Theme.colors.accent));
            compare(fill.border.width, 1.5);
            mouseMove(chrome, chrome.width / 2, chrome.height / 2);
            const hovered = Theme.isDark ? Theme.colors.surfaceElevated : Theme.colors.surfaceMuted;
            tryVerify(() => Qt.colorEqual(fill.color, hovered), 1000, "the hover fill");
        }

        function test_longTitleElidesBeforeItsChevron() {
            const label = createTemporaryObject(fieldLabel, root,
                { width: 140, title: "A list title far too long to fit", systemImage: "circle.fill" });
            const title = findChild(label, "fieldTitle");
            const chevron = findChild(label, "fieldChevron");
            verify(title.truncated);
            verify(chevron.visible);
            verify(title.x + title.width <= chevron.x, "the title ends before the chevron");
            compare(label.height, 30);
        }
    }
}

import QtQuick
import QtTest
import Vantle.Theming
import Vantle.ReminderInspector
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

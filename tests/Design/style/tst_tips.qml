import QtQuick
import QtQuick.Controls
import QtTest
import Vantle.Design
import Vantle.Theming

// The themed tip over the real themes: shown from the second opening, its
// card and symbol following the appearance, closed for good by its button.
Item {
    id: root
    width: 600
    height: 300

    Item {
        id: tipScope
        width: 400
        height: 150
        ThemeScope.appearance: "light"

        ThemedTipView {
            id: tipView
            width: 400
            tip: Tips.remindersMultiSelect
        }
    }

    SignalSpy { id: closedSpy; target: tipView; signalName: "tipClosed" }

    TestCase {
        name: "Tips"
        when: windowShown

        function test_tipFollowsTheTheme() {
            Tips.remindersMultiSelect.donatePageOpened();
            verify(!tipView.visible, "one opening");
            Tips.remindersMultiSelect.donatePageOpened();
            verify(tipView.visible, "shown from the second");
            compare(findChild(tipView, "tipTitle").text, "Select several reminders");
            compare(findChild(tipView, "tipSymbol").name, "checklist");
            const light = String(tipView.color);
            compare(light, tipScope.ThemeScope.theme.colors.surfaceElevated);
            compare(findChild(tipView, "tipSymbol").color, tipScope.ThemeScope.theme.colors.accent);
            tipScope.ThemeScope.appearance = "dark";
            compare(tipView.color, tipScope.ThemeScope.theme.colors.surfaceElevated);
            compare(findChild(tipView, "tipSymbol").color, tipScope.ThemeScope.theme.colors.accent);
            verify(String(tipView.color) !== light, "dark surface");
            tipScope.ThemeScope.appearance = "light";

            mouseClick(findChild(tipView, "tipClose"));
            compare(closedSpy.count, 1);
            verify(!Tips.remindersMultiSelect.shows);
            verify(!tipView.visible);
        }
    }
}

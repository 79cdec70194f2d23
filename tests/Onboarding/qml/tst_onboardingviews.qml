import QtQuick
import QtTest
import Vantle.Design
import Vantle.Theming
import Vantle.Onboarding

// The footer's buttons and hint per row, the chapter segments' clicks and
// the sound toggle, over tours made by `Tour` (time stepped by hand).
Item {
    id: root
    width: 1040
    height: 700

    Component {
        id: footerView
        OnboardingFooter { width: 1040 }
    }
    Component {
        id: topBarView
        OnboardingTopBar { width: 1040 }
    }

    TestCase {
        name: "OnboardingViews"
        when: windowShown

        function footerAt(stepId: string, replay: bool): var {
            const footer = createTemporaryObject(footerView, root, { model: Tour.start(stepId, replay), actions: Tour.actions() });
            verify(footer !== null);
            return footer;
        }

        function shown(footer: var, name: string): var {
            const item = findChild(footer, name);
            verify(item !== null, name);
            return item;
        }

        // Rows and segments are laid out anew after each step change: click
        // once they are in place.
        function press(item: var) {
            verify(item.visible && item.enabled, item.objectName);
            waitForRendering(item);
            mouseClick(item);
        }

        function test_footerRows_data() {
            return [
                { tag: "welcome", step: "welcome", leading: "Skip intro", hint: "to begin", skip: false, primary: "Get Started" },
                { tag: "tour", step: "tour", leading: "Back", hint: "to continue", skip: false, primary: "Continue" },
                { tag: "calendars", step: "calendars", leading: "Back", hint: "to allow access", skip: true, primary: "Allow Access" },
                { tag: "disk", step: "fullDiskAccess", leading: "Back", hint: "to open the notes folder", skip: true, primary: "Open Notes Folder" },
                { tag: "finish", step: "finish", leading: "Back", hint: "to open Vantle", skip: false, primary: "Open Vantle" },
            ];
        }

        function test_footerRows(data) {
            const footer = footerAt(data.step, false);
            compare(shown(footer, "footerLeading").text, data.leading);
            compare(shown(footer, "footerKeyHintText").text, data.hint);
            compare(shown(footer, "footerKeyHint").opacity, 1);
            compare(shown(footer, "footerSkip").visible, data.skip);
            compare(shown(footer, "footerWaiting").visible, false);
            compare(shown(footer, "footerPrimary").text, data.primary);
            compare(shown(footer, "footerPrimary").visible, true);
        }

        function test_footerButtonsAct() {
            let footer = footerAt("welcome", false);
            const model = footer.model;
            press(shown(footer, "footerLeading")); // Skip intro
            Tour.advance(20);
            compare(model.step, "calendars");

            // A request under way: the waiting row in place of the button, no hint.
            Tour.holdRequests(true);
            press(shown(footer, "footerPrimary"));
            tryCompare(shown(footer, "footerWaiting"), "visible", true);
            compare(shown(footer, "footerPrimary").visible, false);
            compare(shown(footer, "footerKeyHint").opacity, 0);
            Tour.releaseRequests();
            tryCompare(shown(footer, "footerPrimary"), "text", "Continue");
            press(shown(footer, "footerPrimary"));
            Tour.advance(20);
            compare(model.step, "reminders");
            press(shown(footer, "footerSkip")); // Skip for now
            Tour.advance(20);
            compare(model.step, "fullDiskAccess");
            press(shown(footer, "footerLeading")); // Back
            Tour.advance(20);
            compare(model.step, "reminders");

            footer = footerAt("finish", false);
            press(shown(footer, "footerPrimary"));
            compare(Tour.finishes, 1);
        }

        // Return presses the focused control, not the primary button.
        function test_returnPressesTheFocusedButton() {
            const footer = footerAt("welcome", false);
            const skip = shown(footer, "footerLeading");
            waitForRendering(skip);
            skip.forceActiveFocus(Qt.TabFocusReason);
            tryVerify(() => skip.activeFocus && skip.Window.active, 5000);
            keyClick(Qt.Key_Return);
            Tour.advance(20);
            compare(footer.model.step, "calendars", "Skip intro, not Get Started");
        }

        // A step change eases in what it changed over 0.2 s; a request
        // within the step changes the footer at once.
        function test_footerEasesOnAStepChange() {
            const footer = footerAt("welcome", false);
            verify(!footer.easing);
            compare(Motion.duration(footer.stepEasing), 200);
            press(shown(footer, "footerLeading")); // Skip intro
            Tour.advance(20);
            compare(footer.model.step, "calendars");
            verify(footer.easing, "the new step's controls ease in");
            verify(shown(footer, "footerTrailing").opacity < 1);
            tryCompare(footer, "easing", false, 1000);
            compare(shown(footer, "footerTrailing").opacity, 1);
            Tour.holdRequests(true);
            press(shown(footer, "footerPrimary"));
            tryCompare(shown(footer, "footerWaiting"), "visible", true);
            verify(!footer.easing, "the waiting row comes at once");
            Tour.releaseRequests();
        }

        // The current chapter's progress glows; a chapter not begun has none.
        function test_segmentStatesAndGlow() {
            const bar = createTemporaryObject(topBarView, root, { model: Tour.start("calendars", false), actions: Tour.actions() });
            const expected = [["Done", 0.5], ["Done", 0.5], ["Current", 0.5], ["Not started", 0], ["Not started", 0]];
            for (let chapter = 0; chapter < 5; ++chapter) {
                const segment = findChild(bar, "chapterSegment" + chapter);
                compare(segment.Accessible.description, expected[chapter][0], "segment " + chapter);
                compare(findChild(segment, "segmentGlow").opacity, expected[chapter][1], "segment " + chapter);
            }
        }

        function test_segmentClicks() {
            // First launch at the welcome step: the later chapters are out of reach.
            let bar = createTemporaryObject(topBarView, root, { model: Tour.start("welcome", false), actions: Tour.actions() });
            const tour = findChild(bar, "chapterSegment1");
            verify(tour !== null);
            compare(tour.enabled, false);
            waitForRendering(tour);
            mouseClick(tour);
            Tour.advance(20);
            compare(bar.model.step, "welcome");

            // A replay reaches every chapter; a click opens the chapter's first step.
            bar = createTemporaryObject(topBarView, root, { model: Tour.start("appearance", true), actions: Tour.actions() });
            press(findChild(bar, "skipTour"));
            compare(Tour.skips, 1);
            const expected = ["welcome", "notch", "calendars", "hotkeys", "finish"]; // each chapter's first step
            for (let chapter = 0; chapter < 5; ++chapter) {
                const segment = findChild(bar, "chapterSegment" + chapter);
                verify(segment !== null && segment.enabled, "segment " + chapter);
                press(segment);
                Tour.advance(20);
                compare(bar.model.step, expected[chapter], "segment " + chapter);
            }
            // The finish step has no "Skip tour".
            compare(findChild(bar, "skipTour").visible, false);
        }

        function test_soundToggle() {
            const bar = createTemporaryObject(topBarView, root, { model: Tour.start("tour", true), actions: Tour.actions() });
            const toggle = findChild(bar, "soundToggle");
            verify(toggle !== null);
            const on = bar.model.playsSound;
            compare(findChild(toggle, "soundToggleText").text, on ? "Sound on" : "Sound off");
            press(toggle);
            compare(bar.model.playsSound, !on);
            compare(findChild(toggle, "soundToggleText").text, on ? "Sound off" : "Sound on");
            compare(findChild(toggle, "soundLevelBars").visible, !on);
            compare(findChild(toggle, "soundOffSymbol").visible, on);
            compare(toggle.Accessible.name, "Music and sounds");
            compare(toggle.Accessible.description, on ? "Off" : "On");
            press(toggle);
            compare(toggle.Accessible.description, on ? "On" : "Off");
            compare(bar.model.playsSound, on);
            compare(findChild(toggle, "soundLevelBars").visible, on);
        }
    }
}

import QtQuick
import QtTest
import Vantle.Focus
import Vantle.FocusTest
import Vantle.Theming

Item {
    id: root
    width: 1100
    height: 720

    Component {
        id: pillComponent
        FocusTimerPill {}
    }
    Component {
        id: pageComponent
        FocusModeView {
            width: 1100
            height: 720
        }
    }
    Component {
        id: plainCard
        Rectangle {
            color: "gray"
        }
    }
    SignalSpy {
        id: spy
    }

    TestCase {
        name: "FocusTimerPill"
        when: windowShown

        function test_paused_shows_pause_in_secondary_text() {
            const pill = createTemporaryObject(pillComponent, root, { timer: FocusTest.timer("paused") });
            compare(findChild(pill, "pillSymbol").name, "pause.fill");
            compare(findChild(pill, "pillSymbol").color, Theme.colors.textSecondary);
            compare(findChild(pill, "pillCountdown").text, "12:34");
        }
        function test_running_opens_focus_mode() {
            const pill = createTemporaryObject(pillComponent, root, { timer: FocusTest.timer("running") });
            compare(findChild(pill, "pillSymbol").name, "timer");
            compare(findChild(pill, "pillCountdown").text, "25:00");
            spy.clear();
            spy.target = pill;
            spy.signalName = "opened";
            mouseClick(pill);
            compare(spy.count, 1);
        }
    }

    TestCase {
        name: "FocusPageHeader"
        when: windowShown

        function test_pin_tasks_twice_and_escape() {
            const page = createTemporaryObject(pageComponent, root, { timer: FocusTest.timer("idle") });
            let pinned = [];
            page.pinnedChosen.connect(value => { pinned.push(value); page.isPinned = value; });
            mouseClick(findChild(page, "focusPinToggle"));
            mouseClick(findChild(page, "focusPinToggle"));
            compare(pinned, [true, false]);

            let shows = [];
            page.showsTasksChosen.connect(value => { shows.push(value); page.showsTasks = value; });
            mouseClick(findChild(page, "focusTasksToggle"));
            mouseClick(findChild(page, "focusTasksToggle"));
            compare(shows, [false, true]);
            verify(page.layout.tasksWanted);

            spy.clear();
            spy.target = page;
            spy.signalName = "exitRequested";
            page.forceActiveFocus();
            keyClick(Qt.Key_Escape);
            compare(spy.count, 1);
        }
        function test_tasks_card_slides_only_for_the_toggle() {
            const page = createTemporaryObject(pageComponent, root, { timer: FocusTest.timer("idle"), tasksCard: plainCard, width: 0 });
            const slot = findChild(page, "focusTasksSlot");
            page.width = 1100;
            compare(slot.slide, 0, "the page getting its width shows the card at once");
            compare(slot.opacity, 1);
            waitForRendering(page);
            mouseClick(findChild(page, "focusTasksToggle"));
            verify(!slot.shown && slot.active, "the toggle slides the card out");
            verify(slot.slide < 100);
            tryVerify(() => !slot.active, 3000);
            mouseClick(findChild(page, "focusTasksToggle"));
            tryCompare(slot, "slide", 0, 3000);
            tryCompare(slot, "opacity", 1, 3000);
            page.width = 700;
            verify(!slot.active && slot.opacity === 0, "a resize below the card's width takes it away at once");
        }
        function test_narrow_page_has_no_tasks_toggle() {
            const page = createTemporaryObject(pageComponent, root, { timer: FocusTest.timer("idle"), width: 759 });
            verify(!findChild(page, "focusTasksToggle").visible);
            page.width = 760;
            verify(findChild(page, "focusTasksToggle").visible);
        }
        function test_entering_brings_idle_timer_to_stored_length() {
            const timer = FocusTest.timer("idle");
            createTemporaryObject(pageComponent, root, { timer: timer, timerMinutes: 40 });
            compare(timer.duration, 2400);
            const paused = FocusTest.timer("paused");
            createTemporaryObject(pageComponent, root, { timer: paused, timerMinutes: 40 });
            compare(paused.remainingNow(), 754);
        }
    }
}

import QtQuick
import QtTest
import Vantle.Focus
import Vantle.Notch
import Vantle.ShellTest
import Vantle.Theming

Item {
    id: root
    width: 400
    height: 200

    TestCase {
    id: test
    name: "NotchSmallViews"
    when: windowShown

    Component {
        id: toggleComponent
        NotchThemeToggleButton {}
    }
    Component {
        id: controlComponent
        NotchTimerControl {}
    }
    Component {
        id: activityComponent
        NotchTimerActivityView {
            height: 32
            notchWidth: 180
        }
    }
    Component {
        id: headerComponent
        NotchDayHeader {}
    }
    Component {
        id: ringComponent
        NotchTimerRing {
            width: 16
            height: 16
        }
    }

    function test_theToggleFlipsTheAppearanceBothWays() {
        const toggle = createTemporaryObject(toggleComponent, root);
        const symbol = findChild(toggle, "notchThemeToggleSymbol");
        const wasDark = Theme.isDark;
        compare(symbol.name, wasDark ? "moon.stars" : "sun.max");
        mouseClick(toggle);
        compare(Theme.isDark, !wasDark);
        compare(symbol.name, wasDark ? "sun.max" : "moon.stars");
        compare(toggle.Accessible.name, wasDark ? "Switch to Dark appearance" : "Switch to Light appearance");
        mouseClick(toggle);
        compare(Theme.isDark, wasDark);
    }

    function test_theControlShowsOnlyAnActiveTimer_data() {
        return [
            { tag: "idle", state: "idle", shown: false, first: "" },
            { tag: "running", state: "running", shown: true, first: "Pause timer" },
            { tag: "paused", state: "paused", shown: true, first: "Resume timer" },
        ];
    }
    function test_theControlShowsOnlyAnActiveTimer(data) {
        const control = createTemporaryObject(controlComponent, root, { timer: ShellTest.timer(data.state) });
        compare(control.isActive, data.shown);
        if (!data.shown) {
            compare(control.implicitWidth, 0);
            return;
        }
        compare(findChild(control, "notchTimerPauseResume").label, data.first);
        compare(findChild(control, "notchTimerCountdown").text, data.state === "paused" ? "12:34" : "25:00");
    }

    function test_stopWhilePausedRemovesTheControl() {
        const timer = ShellTest.timer("paused");
        const control = createTemporaryObject(controlComponent, root, { timer: timer });
        mouseClick(findChild(control, "notchTimerStop"));
        compare(timer.phase, FocusTimer.Idle);
        verify(!control.isActive);
        tryCompare(control, "visible", false);
    }

    function test_theActivityStraddlesTheNotchAndTakesNoClicks() {
        const activity = createTemporaryObject(activityComponent, root, { timer: ShellTest.timer("paused") });
        compare(activity.width, 180 + 132);
        verify(!activity.enabled);
        compare(findChild(activity, "notchTimerActivityCountdown").text, "12:34");
        verify(findChild(activity, "notchTimerRingPause").visible);
        const running = createTemporaryObject(activityComponent, root, { timer: ShellTest.timer("running") });
        compare(running.progress, 0);
        verify(!findChild(running, "notchTimerRingPause").visible);
    }

    // The arc glides over a second only where that second moves it by half a
    // pixel: a long run steps, so the notch is not redrawn every frame.
    function test_theRingGlidesOnlyWhereASecondShows_data() {
        return [
            { tag: "a minute", duration: 60, glides: true },
            { tag: "25 minutes", duration: 1500, glides: false },
            { tag: "unknown", duration: 0, glides: true },
        ];
    }
    function test_theRingGlidesOnlyWhereASecondShows(data) {
        const ring = createTemporaryObject(ringComponent, root, { duration: data.duration });
        compare(ring.glides, data.glides);
    }

    // The shell's clock stands on Wednesday, Dec 16, 2026. A day whose title
    // is its date already (an overdue day, a week or more ahead) shows it once.
    function test_dayHeaderTitles_data() {
        return [
            { tag: "today", offset: 0, hour: 9, title: "Today", date: "Wed, Dec 16", accent: true },
            { tag: "late today", offset: 0, hour: 23, title: "Today", date: "Wed, Dec 16", accent: true },
            { tag: "tomorrow", offset: 1, hour: 9, title: "Tomorrow", date: "Thu, Dec 17", accent: false },
            { tag: "in three days", offset: 3, hour: 9, title: "Saturday", date: "Sat, Dec 19", accent: false },
            { tag: "overdue day", offset: -1, hour: 9, title: "Tue, Dec 15", date: "", accent: false },
            { tag: "a week ahead", offset: 7, hour: 9, title: "Wed, Dec 23", date: "", accent: false },
        ];
    }
    function test_dayHeaderTitles(data) {
        const header = createTemporaryObject(headerComponent, root, { day: ShellTest.day(data.offset, data.hour) });
        const title = findChild(header, "notchDayTitle");
        compare(title.text, data.title);
        compare(Qt.colorEqual(title.color, Theme.colors.accent), data.accent);
        const date = findChild(header, "notchDayDate");
        compare(date.text, data.date);
        compare(date.visible, data.date !== "");
    }
}
}

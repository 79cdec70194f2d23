import QtQuick
import QtTest
import Vantle.Focus
import Vantle.FocusTest

Item {
    id: root
    width: 420
    height: 520

    Component {
        id: dialComponent
        FocusTimerDial {
            width: 300
            height: 380
            onMinutesChosen: chosen => minutes = chosen
        }
    }

    TestCase {
        name: "FocusTimerDial"
        when: windowShown

        function makeDial(state, minutes) {
            const timer = FocusTest.timer(state);
            if (state === "idle")
                timer.setMinutes(minutes);
            return createTemporaryObject(dialComponent, root, { timer: timer, minutes: minutes });
        }
        function pointAt(face, degrees) {
            const radians = (degrees - 90) * Math.PI / 180;
            return { x: face.width / 2 + 0.42 * face.width * Math.cos(radians), y: face.height / 2 + 0.42 * face.width * Math.sin(radians) };
        }
        function drag(dial, from, to, step) {
            const face = findChild(dial, "dialFace");
            let p = pointAt(face, from);
            mousePress(face, p.x, p.y);
            for (let degrees = from; step > 0 ? degrees <= to : degrees >= to; degrees += step) {
                p = pointAt(face, degrees);
                mouseMove(face, p.x, p.y);
            }
            mouseRelease(face, p.x, p.y);
        }

        function test_drag_follows_minute_by_minute() {
            const dial = makeDial("idle", 25);
            drag(dial, 150, 240, 6);
            compare(dial.minutes, 40);
            compare(dial.timer.duration, 2400);
            verify(!dial.model.isDragging);
        }

        function test_drag_stops_at_180() {
            const dial = makeDial("idle", 25);
            drag(dial, 150, 150 + 4 * 360, 10);
            compare(dial.minutes, 180);
        }

        function test_drag_ignored_while_running() {
            const dial = makeDial("running", 25);
            drag(dial, 150, 240, 6);
            compare(dial.minutes, 25);
        }

        function test_typed_data() {
            return [
                { tag: "1:30", typed: "1:30", key: Qt.Key_Return, expected: 90 },
                { tag: "abc", typed: "abc", key: Qt.Key_Return, expected: 25 },
                { tag: "Escape drops 45", typed: "45", key: Qt.Key_Escape, expected: 25 },
            ];
        }
        function test_typed(data) {
            const dial = makeDial("idle", 25);
            mouseClick(findChild(dial, "dialCountdown"));
            const field = findChild(dial, "dialMinutesField");
            tryVerify(() => field.visible && field.activeFocus);
            compare(field.text, "25");
            field.selectAll();
            for (const character of data.typed)
                keyClick(character);
            keyClick(data.key);
            tryVerify(() => !field.visible);
            compare(dial.minutes, data.expected);
        }

        function test_presets_while_running() {
            const dial = makeDial("running", 25);
            const presets = findChild(dial, "dialPresets");
            compare(presets.opacity, 0);
            verify(!presets.enabled);
            verify(findChild(dial, "dialResetOverRow").visible);
            mouseClick(findChild(dial, "preset45"));
            compare(dial.minutes, 25);

            const idle = makeDial("idle", 25);
            mouseClick(findChild(idle, "preset45"));
            compare(idle.minutes, 45);
            compare(idle.timer.duration, 2700);
        }

        // Read by an assistive tool as the minutes it shows with the time
        // beside them, never as a bare 0.
        function test_spoken_value() {
            const dial = makeDial("idle", 25);
            const face = findChild(dial, "dialFace");
            let spoken = FocusTest.spoken(face);
            compare(spoken.value, 25);
            compare(spoken.description, "25:00");
            mouseClick(findChild(dial, "preset45"));
            spoken = FocusTest.spoken(face);
            compare(spoken.value, 45);
            compare(spoken.description, "45:00");
        }

        function test_play_data() {
            return [
                { tag: "idle starts", state: "idle", after: FocusTimer.Running },
                { tag: "running pauses", state: "running", after: FocusTimer.Paused },
                { tag: "paused resumes", state: "paused", after: FocusTimer.Running },
                { tag: "finished again", state: "finished", after: FocusTimer.Running },
            ];
        }
        function test_play(data) {
            const dial = makeDial(data.state, 25);
            mouseClick(findChild(dial, "dialPlay"));
            compare(dial.timer.phase, data.after);
        }
    }
}

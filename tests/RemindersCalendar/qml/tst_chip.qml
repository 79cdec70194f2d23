import QtQuick
import QtTest
import Vantle.Theming
import Vantle.RemindersCalendar

// A chip's input: a click asks to edit, a pull of 4 points picks it up, a
// right click asks for the menu, and a double click reaches nothing below.
Item {
    id: root
    width: 400
    height: 200

    property int backgroundTaps: 0

    // The grid's double-click layer under the chip.
    Item {
        id: background
        anchors.fill: parent
        TapHandler {
            // Every press the layer sees: the chip's clicks must reach none.
            onTapped: root.backgroundTaps += 1
        }
    }

    ReminderChip {
        id: chip
        x: 40
        y: 40
        width: 200
        height: 24
        space: root
        look: ({ style: "line", title: "Call the dentist", showsCheckbox: false, heightRows: 0.8, accessibleName: "Call the dentist" })
    }

    SignalSpy { id: clicks; target: chip; signalName: "clicked" }
    SignalSpy { id: pickUps; target: chip; signalName: "pickedUp" }
    SignalSpy { id: menus; target: chip; signalName: "contextMenuRequested" }

    TestCase {
        name: "ReminderChip"
        when: windowShown

        function init() {
            clicks.clear();
            pickUps.clear();
            menus.clear();
            root.backgroundTaps = 0;
            chip.draggable = true;
            wait(400); // no double click carried between cases
        }

        function test_a_press_moving_three_points_is_a_click() {
            mousePress(chip, 100, 12);
            mouseMove(chip, 103, 12);
            mouseRelease(chip, 103, 12);
            compare(clicks.count, 1);
            compare(pickUps.count, 0);
        }

        function test_a_pull_past_four_points_picks_up_once_and_clicks_nothing() {
            mousePress(chip, 100, 12);
            for (let step = 1; step <= 10; ++step)
                mouseMove(chip, 100 + step, 12);
            mouseRelease(chip, 110, 12);
            compare(pickUps.count, 1);
            compare(clicks.count, 0);
            // The frame and the press point are the calendar's (here the root's).
            const frame = pickUps.signalArguments[0][0];
            compare(frame.x, 40);
            compare(frame.y, 40);
            compare(frame.width, 200);
            const at = pickUps.signalArguments[0][1];
            compare(at.x, 140);
            compare(at.y, 52);
        }

        function test_a_chip_that_cannot_be_dragged_only_clicks() {
            chip.draggable = false;
            mousePress(chip, 100, 12);
            for (let step = 1; step <= 10; ++step)
                mouseMove(chip, 100 + step, 12);
            mouseRelease(chip, 110, 12);
            compare(pickUps.count, 0);
        }

        function test_the_right_button_asks_for_the_menu() {
            mouseClick(chip, 30, 10, Qt.RightButton);
            compare(menus.count, 1);
            compare(menus.signalArguments[0][0], 30);
            compare(clicks.count, 0);
            // Ctrl with the left button stays a click.
            mouseClick(chip, 30, 10, Qt.LeftButton, Qt.ControlModifier);
            compare(menus.count, 1);
            compare(clicks.count, 1);
        }

        function test_a_double_click_on_a_chip_creates_nothing() {
            mouseClick(chip, 100, 12);
            mouseClick(chip, 100, 12);
            compare(root.backgroundTaps, 0);
            compare(clicks.count, 2);
            mouseClick(background, 300, 150);
            compare(root.backgroundTaps, 1);
        }
    }
}

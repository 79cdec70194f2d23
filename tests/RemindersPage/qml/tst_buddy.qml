import QtQuick
import QtTest
import Vantle.RemindersPage

// The empty state and its buddy: the 220 x 170 frame is the hit area in
// every pose, confetti takes no clicks, the poses that win, no button
// without an add title.
Item {
    id: host
    width: 800
    height: 700

    // Beneath the empty state: what a click that misses the buddy reaches.
    MouseArea {
        id: beneath
        property int clicks: 0
        anchors.fill: parent
        onClicked: ++beneath.clicks
    }

    TestCase {
        name: "RemindersBuddy"
        when: windowShown

        Component {
            id: emptyComponent
            RemindersEmptyState {
                width: 800
                height: 700
            }
        }

        function makeEmpty(addTitle) {
            const empty = createTemporaryObject(emptyComponent, host, {
                state: { title: "This list is empty", message: "Add a reminder to get it started.", badgeSymbol: "list.bullet", hue: "teal", addTitle: addTitle }
            });
            verify(empty);
            waitForRendering(empty);
            return empty;
        }

        function test_frameIsTheHitAreaAndConfettiPassesClicksOn() {
            const empty = makeEmpty("New Reminder");
            const buddy = empty.buddy;
            const cheer = findChild(buddy, "buddyCheer");
            compare(cheer.text, "Hi there!");
            // An empty corner of the frame counts as the buddy.
            mouseClick(buddy, 2, 2);
            compare(cheer.text, "Wheee!");
            compare(buddy.width, 220);
            compare(buddy.height, 170);
            buddy.showsHover = true;
            compare(buddy.width, 220, "the frame stays put while leaning");
            compare(buddy.height, 170);

            // A burst held at the end of its flight: pieces inside the frame
            // still let the buddy take the click; outside, it reaches beneath.
            buddy.confettiHold = 1;
            buddy.animator.celebrate();
            const burst = findChild(buddy, "confettiBurst");
            verify(burst);
            let outside = null;
            let inside = null;
            // The pieces fly at random: the one furthest from the frame is
            // clear of every part of the buddy, whatever the burst.
            let furthest = 0;
            for (let i = 0; i < burst.children.length; ++i) {
                const piece = burst.children[i];
                if (piece.objectName !== "confettiPiece")
                    continue;
                const at = piece.mapToItem(buddy, piece.width / 2, piece.height / 2);
                const within = at.x >= 0 && at.y >= 0 && at.x < buddy.width && at.y < buddy.height;
                const away = Math.max(-at.x, at.x - buddy.width, -at.y, at.y - buddy.height);
                const onHost = piece.mapToItem(host, piece.width / 2, piece.height / 2);
                const overHost = onHost.x >= 0 && onHost.y >= 0 && onHost.x < host.width && onHost.y < host.height;
                if (within) {
                    inside = at;
                } else if (overHost && away > furthest) {
                    furthest = away;
                    outside = onHost;
                }
            }
            verify(outside !== null && inside !== null);
            beneath.clicks = 0;
            mouseClick(host, outside.x, outside.y);
            compare(beneath.clicks, 1, "a piece outside the frame takes no click");
            compare(buddy.animator.cheerIndex, 2);
            mouseClick(buddy, inside.x, inside.y);
            compare(buddy.animator.cheerIndex, 3, "a piece inside the frame counts as the buddy");
            compare(beneath.clicks, 1);
        }

        function test_bounceLiftWinsAndBlinkWinsOverTheSquint() {
            const buddy = makeEmpty("").buddy;
            const mascot = findChild(buddy, "buddyMascot");
            const rest = (buddy.height - mascot.height) / 2;
            buddy.showsHover = true;
            tryCompare(buddy, "hoverPose", 1);
            compare(mascot.y, rest - 4);
            buddy.bouncePose = 1;
            compare(mascot.y, rest - 18, "the bounce lifts by 18 while hovering too");
            compare(mascot.rotation, -6);
            const eye = findChild(buddy, "buddyEye");
            compare(eye.height, 8, "squinting");
            buddy.blinkPose = 1;
            compare(eye.height, 2, "a blink shuts the squint");
        }

        function test_noButtonWithoutAnAddTitle() {
            verify(!findChild(makeEmpty(""), "emptyStateAdd").visible);
            verify(findChild(makeEmpty("New Reminder"), "emptyStateAdd").visible);
        }
    }
}

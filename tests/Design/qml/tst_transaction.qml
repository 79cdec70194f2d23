import QtQuick
import QtTest
import Vantle.Design

Item {
    id: root

    Rectangle {
        id: box
        width: 10
        height: 10
        Behavior on x {
            enabled: Transaction.active
            NumberAnimation { duration: Transaction.duration; easing: Transaction.easing }
        }
    }

    TestCase {
        name: "Transaction"

        function test_onlyChangesInsideAnimate() {
            box.x = 0;
            Transaction.animate(Motion.curve(Easing.Linear, 0.3), () => { box.x = 100; });
            verify(!Transaction.active);
            verify(box.x < 100, "the change inside animates");
            tryCompare(box, "x", 100, 2000);
            box.x = 0;
            compare(box.x, 0, "a change outside jumps");
        }

        function test_springEasingReachesTheTarget() {
            box.x = 0;
            Transaction.animate(Motion.spring(0.2, 0.6), () => { box.x = 50; });
            verify(box.x < 50);
            tryCompare(box, "x", 50, 3000);
        }
    }
}

import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design

Item {
    id: root
    width: 600
    height: 300

    Component {
        id: area
        Item {
            id: owner
            property alias area: press
            property var log: []
            width: 120
            height: 40
            activeFocusOnTab: true
            PressArea {
                id: press
                anchors.fill: parent
                dragThreshold: 4
                contextButton: true
                focusTarget: owner
                onClicked: owner.log = owner.log.concat(["click"])
                onContextClicked: (point) => owner.log = owner.log.concat(["menu " + point.x + "," + point.y])
                onPulled: (point) => owner.log = owner.log.concat(["pull " + point.x + "," + point.y])
            }
        }
    }
    Component { id: checkbox; LightCheckbox {} }
    Component { id: textButton; LightTextButton { text: "+3 more" } }

    TestCase {
        name: "PressArea"
        when: windowShown

        // A click inside, a right click with its point, a pull past the
        // threshold (no click after it), a release outside (nothing), and
        // Space on the focus target the press gave focus to.
        function test_clicksPullsAndSpace() {
            const owner = createTemporaryObject(area, root);
            mouseClick(owner, 10, 10);
            compare(owner.log, ["click"]);
            verify(owner.activeFocus);
            mouseClick(owner, 30, 12, Qt.RightButton);
            compare(owner.log, ["click", "menu 30,12"]);

            mousePress(owner, 20, 20);
            verify(owner.area.pressed);
            mouseMove(owner, 23, 22, -1, Qt.LeftButton);
            compare(owner.log.length, 2, "within the threshold");
            mouseMove(owner, 30, 22, -1, Qt.LeftButton);
            compare(owner.log[2], "pull 20,20");
            verify(!owner.area.pressed);
            mouseRelease(owner, 30, 22);
            compare(owner.log.length, 3, "a pull clicks nothing on release");

            mousePress(owner, 20, 20);
            owner.area.dragThreshold = -1;
            mouseMove(owner, 200, 20, -1, Qt.LeftButton);
            mouseRelease(owner, 200, 20);
            compare(owner.log.length, 3, "released outside");
            owner.area.dragThreshold = 4;

            keyClick(Qt.Key_Space);
            compare(owner.log[3], "click");
            owner.area.contextButton = false;
            mouseClick(owner, 30, 12, Qt.RightButton);
            compare(owner.log.length, 4, "no menu without the context button");
        }

        // The light controls on it: a copy's box takes no click and no focus,
        // the text button clicks and dims while pressed.
        function test_lightControls() {
            const box = createTemporaryObject(checkbox, root);
            const clicks = signalSpy.createObject(box, { target: box, signalName: "clicked" });
            mouseClick(box);
            compare(clicks.count, 1);
            verify(box.activeFocus);
            keyClick(Qt.Key_Space);
            compare(clicks.count, 2);
            box.focus = false;
            box.interactive = false;
            mouseClick(box);
            compare(clicks.count, 2);
            verify(!box.activeFocus);
            verify(!box.activeFocusOnTab);
            compare(box.opacity, 1, "a copy's box is drawn as it is");

            const button = createTemporaryObject(textButton, root);
            const pressed = signalSpy.createObject(button, { target: button, signalName: "clicked" });
            mousePress(button);
            compare(button.opacity, 0.7);
            mouseRelease(button);
            compare(button.opacity, 1);
            compare(pressed.count, 1);
        }

        Component { id: signalSpy; SignalSpy {} }
    }
}

import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design

Item {
    id: root
    width: 600
    height: 300

    Component { id: primary; PrimaryButton { text: "Save" } }
    Component { id: secondary; SecondaryButton { text: "Cancel" } }
    Component { id: circle; CircleIconButton { symbol: "plus" } }
    Component { id: plain; PlainHandButton { contentItem: Rectangle { implicitWidth: 40; implicitHeight: 20; color: "red" } } }

    TestCase {
        name: "Buttons"
        when: windowShown

        function fillOf(button) {
            return findChild(button, "buttonFill");
        }

        function test_opacity_data() {
            return [
                { tag: "filled", component: primary, rest: 1, pressed: 0.85, disabled: 0.45 },
                { tag: "outlined", component: secondary, rest: 1, pressed: 1, disabled: 0.45 },
                { tag: "round", component: circle, rest: 1, pressed: 1, disabled: 0.45 },
                { tag: "plain", component: plain, rest: 1, pressed: 0.7, disabled: 0.45 }
            ];
        }
        function test_opacity(data) {
            const button = createTemporaryObject(data.component, root);
            compare(button.opacity, data.rest);
            mousePress(button, button.width / 2, button.height / 2);
            verify(button.pressed);
            compare(button.opacity, data.pressed);
            mouseRelease(button, button.width / 2, button.height / 2);
            compare(button.opacity, data.rest);
            // Disabled wins over pressed.
            button.enabled = false;
            button.down = true;
            compare(button.opacity, data.disabled);
        }

        function test_pressChangesOnlyTheFillOfQuietButtons_data() {
            return [{ tag: "outlined", component: secondary }, { tag: "round", component: circle }];
        }
        function test_pressChangesOnlyTheFillOfQuietButtons(data) {
            const button = createTemporaryObject(data.component, root);
            compare(fillOf(button).color, Theme.colors.surfaceElevated);
            button.down = true;
            compare(fillOf(button).color, Theme.colors.surfaceMuted);
            compare(button.opacity, 1);
        }

        function test_paddingFollowsTheSteps() {
            const filled = createTemporaryObject(primary, root);
            compare(filled.topPadding, Theme.metrics.space(2));
            compare(filled.leftPadding, Theme.metrics.space(4));
            const outlined = createTemporaryObject(secondary, root);
            compare(outlined.topPadding, Theme.metrics.space(2) - 1);
            compare(outlined.leftPadding, Theme.metrics.space(3));
        }

        function test_longLabelGrowsTheButton() {
            const brief = createTemporaryObject(primary, root);
            const lengthy = createTemporaryObject(primary, root, { text: "A label far longer than the short one" });
            verify(lengthy.implicitWidth > brief.implicitWidth + 100);
            compare(lengthy.width, lengthy.implicitWidth);
        }

        function test_roundDiameter() {
            const themed = createTemporaryObject(circle, root);
            compare(themed.width, Theme.metrics.rowHeight);
            const fixed = createTemporaryObject(circle, root, { diameter: 28 });
            compare(fixed.width, 28);
        }

        function test_cornerClicks_data() {
            return [
                { tag: "filled corner", component: primary, corner: true, clicks: 1 },
                { tag: "outlined corner", component: secondary, corner: true, clicks: 1 },
                { tag: "round corner", component: circle, corner: true, clicks: 0 },
                { tag: "round centre", component: circle, corner: false, clicks: 1 }
            ];
        }
        function test_cornerClicks(data) {
            const button = createTemporaryObject(data.component, root, { x: 100, y: 100 });
            let clicks = 0;
            button.clicked.connect(() => ++clicks);
            if (data.corner)
                mouseClick(button, 1, 1);
            else
                mouseClick(button, button.width / 2, button.height / 2);
            compare(clicks, data.clicks);
        }
    }
}

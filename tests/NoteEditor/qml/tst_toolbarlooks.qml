import QtQuick
import QtTest
import Vantle.NoteEditor

Item {
    id: root
    width: 400
    height: 200

    Component {
        id: groupComponent
        NoteToolbarGroup {
            property alias button: button
            NoteToolbarButton {
                id: button
                text: "A"
            }
        }
    }

    Component {
        id: buttonComponent
        NoteToolbarButton {}
    }

    TestCase {
        name: "NoteToolbarLooks"
        when: windowShown

        function test_looks_data() {
            return [
                { tag: "on, hovered", isOn: true, enabled: true, hover: true, fill: "accentSoft", opacity: 1 },
                { tag: "on, disabled", isOn: true, enabled: false, hover: false, fill: "accentSoft", opacity: 0.4 },
                { tag: "off, hovered", isOn: false, enabled: true, hover: true, fill: "surfaceMuted", opacity: 1 },
                { tag: "off", isOn: false, enabled: true, hover: false, fill: "clear", opacity: 1 },
                { tag: "off, disabled, hovered", isOn: false, enabled: false, hover: true, fill: "clear", opacity: 0.4 },
            ];
        }

        function test_looks(data) {
            const button = createTemporaryObject(buttonComponent, root, { text: "Bold", isOn: data.isOn, enabled: data.enabled });
            waitForRendering(button);
            if (data.hover)
                mouseMove(button, button.width / 2, button.height / 2);
            else
                mouseMove(root, root.width - 1, root.height - 1);
            tryCompare(button, "fillRole", data.fill);
            compare(button.opacity, data.opacity);
        }

        function test_pressedOffButtonIsMuted() {
            const button = createTemporaryObject(buttonComponent, root, { text: "B" });
            mousePress(button);
            compare(button.fillRole, "surfaceMuted");
            mouseRelease(button);
        }

        function test_sizes() {
            const icon = createTemporaryObject(buttonComponent, root, { symbol: "checklist" });
            verify(icon.width >= 40 && icon.height >= 34);
            const oneLetter = createTemporaryObject(buttonComponent, root, { text: "A" });
            compare(oneLetter.width, 40);
            compare(oneLetter.height, 34);
            const wide = createTemporaryObject(buttonComponent, root, { text: "A much longer label" });
            verify(wide.width > 40);
            compare(wide.width, wide.implicitContentWidth + wide.leftPadding + wide.rightPadding);

            const group = createTemporaryObject(groupComponent, root);
            compare(group.width, group.button.width + 4);
            compare(group.height, group.button.height + 4);
            compare(group.button.mapToItem(group, 0, 0).x, 2);
        }
    }
}

import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design
import Vantle.Notch

Item {
    id: root
    width: 600
    height: 400

    Component {
        id: row
        NotchRowButton {
            contentItem: Item { implicitWidth: 200; implicitHeight: 40 }
        }
    }
    Component {
        id: tile
        NotchTileButton {
            contentItem: Item { implicitWidth: 120; implicitHeight: 80 }
        }
    }
    Component { id: circle; NotchCircleButton { symbol: "power"; diameter: 40 } }
    Component { id: tinyCircle; NotchCircleIcon { symbol: "power"; diameter: 4; pointSize: 16 } }
    Component {
        id: prompt
        NotchAccessPrompt {
            width: 300
            height: 300
            symbol: "calendar.badge.exclamationmark"
            message: "Vantle needs Calendar access to show your events."
            property int requests: 0
            property int settings: 0
            onRequestAccess: requests += 1
            onOpenSettings: settings += 1
        }
    }
    Component { id: prominent; VantleProminentButton { text: "Delete" } }

    function tinted(alpha) {
        return Qt.rgba(Theme.colors.textPrimary.r, Theme.colors.textPrimary.g, Theme.colors.textPrimary.b, alpha);
    }

    TestCase {
        name: "NotchControls"
        when: windowShown

        function test_rowFill_data() {
            return [
                { tag: "rest", selected: false, down: false, hovered: false, fill: "transparent" },
                { tag: "hovered", selected: false, down: false, hovered: true, fill: tinted(0.07) },
                { tag: "pressed while hovered", selected: false, down: true, hovered: true, fill: tinted(0.12) },
                { tag: "pressed", selected: false, down: true, hovered: false, fill: tinted(0.12) },
                { tag: "selected", selected: true, down: false, hovered: false, fill: Theme.colors.selection },
                { tag: "selected beats press and hover", selected: true, down: true, hovered: true, fill: Theme.colors.selection }
            ];
        }
        function test_rowFill(data) {
            const button = createTemporaryObject(row, root, { isSelected: data.selected });
            if (data.hovered)
                mouseMove(button, 5, 5);
            else
                mouseMove(root, root.width - 1, root.height - 1);
            tryCompare(button, "hovered", data.hovered);
            button.down = data.down;
            compare(button.fill, Qt.color(data.fill));
            compare(findChild(button, "rowFill").color, Qt.color(data.fill));
        }

        function test_rowTakesClicksWhereItsFillIsClear() {
            const button = createTemporaryObject(row, root);
            const spy = createTemporaryObject(spyComponent, root, { target: button, signalName: "clicked" });
            compare(button.fill, Qt.color("transparent"));
            mouseClick(button, button.width - 4, button.height / 2);
            compare(spy.count, 1);
        }

        function test_tileLayers_data() {
            return [
                { tag: "rest", down: false, hovered: false, tint: 0, scale: 1 },
                { tag: "hovered", down: false, hovered: true, tint: 0.07, scale: 1 },
                { tag: "pressed while hovered", down: true, hovered: true, tint: 0.12, scale: 0.98 },
                { tag: "pressed without hover", down: true, hovered: false, tint: 0.12, scale: 0.98 }
            ];
        }
        function test_tileLayers(data) {
            const button = createTemporaryObject(tile, root);
            compare(findChild(button, "tileSurface").opacity, 0.85);
            if (data.hovered)
                mouseMove(button, 5, 5);
            else
                mouseMove(root, root.width - 1, root.height - 1);
            tryCompare(button, "hovered", data.hovered);
            button.down = data.down;
            // Pressing animates; wait for the end values.
            tryCompare(findChild(button, "tileTint"), "opacity", data.tint);
            tryCompare(button, "scale", data.scale);
            compare(findChild(button, "tileSurface").opacity, 0.85);
        }

        function test_tileHoverIsImmediateButPressAnimates() {
            const button = createTemporaryObject(tile, root);
            mouseMove(button, 5, 5);
            tryCompare(button, "hovered", true);
            // Hover alone: the tint is there at once.
            compare(findChild(button, "tileTint").opacity, 0.07);
            button.down = true;
            // The press change runs an animation of the quick motion: not at its end yet.
            verify(button.scale > 0.98);
            tryCompare(button, "scale", 0.98);
            button.down = false;
            verify(button.scale < 1);
            tryCompare(button, "scale", 1);
        }

        function test_circleIgnoresItsCorners() {
            const button = createTemporaryObject(circle, root);
            const spy = createTemporaryObject(spyComponent, root, { target: button, signalName: "clicked" });
            mouseClick(button, 2, 2);
            compare(spy.count, 0);
            mouseClick(button, 20, 20);
            compare(spy.count, 1);
        }

        function test_circleNeitherClipsNorScalesItsSymbol() {
            const icon = createTemporaryObject(tinyCircle, root);
            compare(icon.width, 4);
            verify(!icon.clip);
            const symbol = findChild(icon, "circleIconSymbol");
            compare(symbol.pointSize, 16);
            verify(symbol.width > icon.width);
            compare(symbol.scale, 1);
        }

        function test_promptButton_data() {
            return [
                { tag: "notDetermined", access: "notDetermined", title: "Allow Access", requests: 1, settings: 0 },
                { tag: "denied", access: "denied", title: "Open Settings", requests: 0, settings: 1 },
                { tag: "restricted", access: "restricted", title: "Open Settings", requests: 0, settings: 1 },
                { tag: "writeOnly", access: "writeOnly", title: "Open Settings", requests: 0, settings: 1 },
                { tag: "fullAccess", access: "fullAccess", title: "Open Settings", requests: 0, settings: 1 }
            ];
        }
        function test_promptButton(data) {
            const view = createTemporaryObject(prompt, root, { access: data.access });
            const button = findChild(view, "promptButton");
            compare(button.text, data.title);
            mouseClick(button);
            compare(view.requests, data.requests);
            compare(view.settings, data.settings);
        }

        function test_promptWrapsLongMessagesCentred() {
            const view = createTemporaryObject(prompt, root, { message: "A very long message ".repeat(12) });
            const message = findChild(view, "promptMessage");
            verify(message.lineCount > 1);
            compare(message.horizontalAlignment, Text.AlignHCenter);
            const button = findChild(view, "promptButton");
            const centre = button.mapToItem(view, button.width / 2, 0).x;
            fuzzyCompare(centre, view.width / 2, 1);
        }

        function test_prominentIsFilledWithItsTint() {
            const button = createTemporaryObject(prominent, root, { tint: Theme.colors.danger, small: true });
            compare(findChild(button, "prominentFill").color, Theme.colors.danger);
            verify(findChild(button, "prominentFill").border.width > 0);
        }
    }

    Component { id: spyComponent; SignalSpy { } }
}

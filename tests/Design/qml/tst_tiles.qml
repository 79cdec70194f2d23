import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design

Item {
    id: root
    width: 800
    height: 600

    Component { id: avatars; AvatarStack {} }
    Component { id: iconTile; IconTile { symbol: "star.fill"; hue: "orange" } }
    Component { id: statTile; StatTile { symbol: "checklist"; hue: "green"; value: "12"; label: "Tasks" } }

    TestCase {
        name: "Tiles"
        when: windowShown

        function test_avatarRows_data() {
            return [
                { tag: "no names", names: [], max: 3, circles: 0, overflow: "", label: "0 attendees" },
                { tag: "none visible", names: ["Ann", "Bob", "Cy"], max: 0, circles: 0, overflow: "+3", label: "3 attendees" },
                { tag: "five of three", names: ["Ann", "Bob", "Cy", "Di", "Ed"], max: 3, circles: 3, overflow: "+2", label: "5 attendees" },
                { tag: "three of three", names: ["Ann", "Bob", "Cy"], max: 3, circles: 3, overflow: "", label: "3 attendees" },
                { tag: "one", names: ["Ann"], max: 3, circles: 1, overflow: "", label: "1 attendee" },
                { tag: "two", names: ["Ann", "Ann"], max: 1, circles: 1, overflow: "+1", label: "2 attendees" },
                { tag: "negative maximum", names: ["Ann", "Bob"], max: -2, circles: 0, overflow: "+2", label: "2 attendees" }
            ];
        }
        function test_avatarRows(data) {
            const stack = createTemporaryObject(avatars, root, { names: data.names, maxVisible: data.max });
            for (let i = 0; i < data.circles; ++i)
                verify(findChild(stack, "avatar" + i), "circle " + i);
            verify(!findChild(stack, "avatar" + data.circles));
            const capsule = findChild(stack, "avatarOverflow");
            compare(capsule.visible, data.overflow.length > 0);
            if (data.overflow.length > 0)
                compare(findChild(stack, "avatarOverflowText").text, data.overflow);
            compare(stack.Accessible.name, data.label);
        }

        function test_avatarCirclesOverlapFirstOnTop() {
            const stack = createTemporaryObject(avatars, root, { names: ["Ada Lovelace", "Bob"], maxVisible: 3 });
            const d = Theme.metrics.rowHeight * 0.75;
            const first = findChild(stack, "avatar0");
            const second = findChild(stack, "avatar1");
            compare(first.width, d);
            verify(first.z > second.z);
            fuzzyCompare(second.x - first.x, d * 0.7, 1e-9);
            compare(findChild(first, "avatarInitials").text, "AL");
        }

        function test_iconTileSizes_data() {
            return [{ tag: "theme row height", size: null, side: Theme.metrics.rowHeight }, { tag: "32 points", size: 32, side: 32 }];
        }
        function test_iconTileSizes(data) {
            const tile = createTemporaryObject(iconTile, root, { size: data.size });
            compare(tile.implicitWidth, data.side);
            compare(tile.implicitHeight, data.side);
            fuzzyCompare(findChild(tile, "iconTileFill").radius, data.side * 0.3, 1e-9);
            fuzzyCompare(findChild(tile, "iconTileSymbol").pointSize, data.side * 0.45, 1e-9);
            compare(tile.Accessible.ignored, true);
        }

        function test_statTileIsOneElementValueThenLabel_data() {
            return [{ tag: "both", value: "12", label: "Tasks", name: "12 Tasks" }, { tag: "empty value", value: "", label: "Tasks", name: " Tasks" },
                { tag: "empty label", value: "12", label: "", name: "12 " }];
        }
        function test_statTileIsOneElementValueThenLabel(data) {
            for (const layout of [StatTile.Stacked, StatTile.Inline]) {
                const tile = createTemporaryObject(statTile, root, { value: data.value, label: data.label, layout: layout });
                compare(tile.Accessible.name, data.name);
            }
        }

        function test_statTileIconChoice() {
            const stacked = createTemporaryObject(statTile, root, { showsIcon: false, width: 200 });
            verify(findChild(stacked, "stackedTile").visible);
            const inline = createTemporaryObject(statTile, root, { layout: StatTile.Inline, showsIcon: false, width: 300 });
            verify(!findChild(inline, "inlineIcon").visible);
            // The text column starts at the card's padding.
            const text = findChild(inline, "inlineText");
            compare(text.mapToItem(inline, 0, 0).x, Theme.metrics.space(4));
            compare(text.width, 300 - 2 * Theme.metrics.space(4));
            const withIcon = createTemporaryObject(statTile, root, { layout: StatTile.Inline, width: 300 });
            compare(findChild(withIcon, "inlineIcon").width, Theme.metrics.rowHeight * 1.25);
        }
    }
}

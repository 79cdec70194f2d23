import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design
import Vantle.Home

Item {
    id: root

    width: 900
    height: 400

    readonly property var options: [
        { value: "all", title: "All", symbol: "square.grid.2x2", hue: "indigo" },
        { value: "events", title: "Events", symbol: "calendar", hue: "red" },
        { value: "odd", title: "Odd", symbol: "doc.text", hue: "no-such-hue" }
    ]

    Component {
        id: barComponent
        HomeFilterBar {
            options: root.options
            selection: "all"
        }
    }
    Component {
        id: stripComponent
        HomeDayScroller {
            width: 400
            days: ListModel {}
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function find(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    TestCase {
        name: "HomeFilterBar"
        when: windowShown

        function cleanup() {
            Theme.engine.mode = "light";
        }

        function test_selectedChipAloneShowsItsTitle() {
            const bar = createTemporaryObject(barComponent, root);
            const all = root.find(bar, "filterChip_all");
            const events = root.find(bar, "filterChip_events");
            compare(root.find(all, "chipTitle").visible, true);
            compare(root.find(events, "chipTitle").visible, false);
            verify(all.width > events.width);
            compare(events.background.color.a.toFixed(2), "0.10");
            Theme.engine.mode = "dark";
            compare(events.background.color.a.toFixed(2), "0.16");
            // A hue the palette lacks is drawn grey.
            const odd = root.find(bar, "filterChip_odd");
            const grey = Theme.palette.color("gray");
            compare(Qt.rgba(odd.background.color.r, odd.background.color.g, odd.background.color.b, 1), Qt.rgba(grey.r, grey.g, grey.b, 1));
            // No option selected: every chip is as narrow as it gets.
            bar.selection = "none";
            tryVerify(() => !root.find(all, "chipTitle").visible);
        }

        function test_aClickReportsTheValueEvenWhenSelected() {
            const bar = createTemporaryObject(barComponent, root);
            const spy = createTemporaryObject(spyComponent, root, { target: bar, signalName: "selected" });
            mouseClick(root.find(bar, "filterChip_events"));
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], "events");
            mouseClick(root.find(bar, "filterChip_all"));
            compare(spy.count, 2);
            compare(spy.signalArguments[1][0], "all");
            compare(bar.selection, "all");
        }
    }

    TestCase {
        name: "HomeDayScroller"
        when: windowShown

        function stripOver(count, selected) {
            const strip = createTemporaryObject(stripComponent, root);
            for (let i = 0; i < count; ++i) {
                const day = new Date(2026, 11, 1 + i);
                strip.days.append({ day: day, weekday: "D", number: String(day.getDate()), isToday: i === 3 });
            }
            strip.selectedIndex = selected;
            return strip;
        }

        function centreIndex(strip) {
            const list = root.find(strip, "dayList");
            return list.indexAt(list.contentX + list.width / 2, list.height / 2);
        }

        function test_centredAndReportedAtStart() {
            const strip = stripOver(60, 30);
            const spy = createTemporaryObject(spyComponent, root, { target: strip, signalName: "scrollDay" });
            tryCompare(strip, "positioned", true);
            compare(centreIndex(strip), 30);
            tryCompare(spy, "count", 1);
            compare(spy.signalArguments[0][0].getDate(), new Date(2026, 11, 31).getDate());
        }

        // The outer 6 % at each end fade out: each tile at the fade's strength
        // at its centre, background and content alike, wherever the strip is scrolled.
        function test_tilesFadeOutTowardsTheEndsAsTheyScroll() {
            const strip = stripOver(60, 30);
            tryCompare(strip, "positioned", true);
            const list = root.find(strip, "dayList");
            const check = () => {
                let faded = 0;
                for (let i = 0; i < list.count; ++i) {
                    const tile = list.itemAtIndex(i);
                    if (!tile || !tile.visible)
                        continue;
                    const centre = tile.mapToItem(list, tile.width / 2, 0).x;
                    const expected = Math.max(0, Math.min(1, centre / (0.06 * list.width), (list.width - centre) / (0.06 * list.width)));
                    fuzzyCompare(tile.contentItem.opacity, expected, 0.001, "tile " + i);
                    fuzzyCompare(tile.background.opacity, expected, 0.001, "tile " + i);
                    if (expected > 0 && expected < 1)
                        ++faded;
                }
                return faded;
            };
            check();
            compare(list.itemAtIndex(30).contentItem.opacity, 1);
            // Scrolled by part of a tile, a tile is caught inside each end's fade.
            list.contentX += strip.tileWidth / 3 + 2;
            verify(check() > 0);
        }

        function test_followsASelectionAndAClickOnlyReports() {
            const strip = stripOver(60, 10);
            tryCompare(strip, "positioned", true);
            const selects = createTemporaryObject(spyComponent, root, { target: strip, signalName: "select" });
            strip.selectedIndex = 40;
            tryVerify(() => centreIndex(strip) === 40);
            wait(400);
            // A click on the tile right of the centre reports that day and moves nothing.
            const list = root.find(strip, "dayList");
            const before = list.contentX;
            mouseClick(strip, strip.width / 2 + strip.tileWidth + 4, strip.height / 2);
            compare(selects.count, 1);
            compare(selects.signalArguments[0][0].getDate(), 11);
            wait(50);
            compare(list.contentX, before);
            compare(strip.selectedIndex, 40);
        }
    }
}

import QtQuick
import QtTest

// The chip rows and quick picks wrap with Qt Quick's Flow: its rule is the
// editor kit's (strict edge test, a row's first child never wraps).
Item {
    id: root
    width: 400
    height: 400

    Component {
        id: block
        Rectangle { color: "gray" }
    }
    Component {
        id: flowComponent
        Flow {}
    }

    TestCase {
        name: "Flow"

        function makeFlow(spacing, width, sizes) {
            const flow = createTemporaryObject(flowComponent, root, { spacing: spacing });
            if (width !== undefined)
                flow.width = width;
            for (const size of sizes)
                block.createObject(flow, { width: size[0], height: size[1], visible: size[2] === undefined ? true : size[2] });
            flow.forceLayout();
            return flow;
        }

        function test_wrapping_data() {
            return [
                { tag: "three children wrap after the second", spacing: 8, width: 130, sizes: [[50, 20], [60, 30], [70, 20]],
                  places: [[0, 0], [58, 0], [0, 38]], height: 58 },
                { tag: "ending exactly on the edge stays", spacing: 10, width: 110, sizes: [[50, 10], [50, 10]],
                  places: [[0, 0], [60, 0]], height: 10 },
                { tag: "a first child wider than the row sticks out", spacing: 4, width: 100, sizes: [[150, 10], [20, 10]],
                  places: [[0, 0], [0, 14]], height: 24 },
                { tag: "a wide child that is not first takes a row of its own", spacing: 4, width: 100, sizes: [[20, 10], [150, 12], [20, 10]],
                  places: [[0, 0], [0, 14], [0, 30]], height: 40 },
            ];
        }

        function test_wrapping(data) {
            const flow = makeFlow(data.spacing, data.width, data.sizes);
            for (let i = 0; i < data.places.length; ++i) {
                compare(flow.children[i].x, data.places[i][0], "x of " + i);
                compare(flow.children[i].y, data.places[i][1], "y of " + i);
            }
            compare(flow.implicitHeight, data.height);
        }

        function test_hiddenAndEmptyChildrenTakeNoPlace() {
            const flow = makeFlow(8, 200, [[50, 20], [40, 20, false], [0, 0], [30, 20]]);
            compare(flow.children[3].x, 58, "no spacing for the hidden or empty ones");
        }

        function test_unboundedIsOneRowWithSpacingBetweenOnly() {
            const flow = makeFlow(8, undefined, [[50, 20], [60, 30], [70, 20]]);
            compare(flow.implicitWidth, 50 + 60 + 70 + 2 * 8, "n - 1 spacings, none after the last");
            compare(flow.implicitHeight, 30);
            compare(makeFlow(8, undefined, []).implicitHeight, 0);
        }
    }
}

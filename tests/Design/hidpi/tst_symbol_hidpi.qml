import QtQuick
import QtTest
import Vantle.Design

// Run on two offscreen screens (screens.json): the window opens on "Dense",
// at twice the pixel density, beside "Plain" at one. A symbol asks its image
// at the pixel size of the screen its window is on.
Item {
    id: root
    width: 200
    height: 200

    Component { id: symbolComponent; Symbol { name: "star" } }

    function moveTo(index: int, x: int) {
        const window = root.Window.window;
        window.screen = Qt.application.screens[index];
        window.x = x;
    }

    TestCase {
        name: "SymbolHiDpi"
        when: windowShown

        function init() {
            compare(root.Screen.devicePixelRatio, 2, "the window opens on the dense screen");
        }

        function test_theImageIsAskedAtTheWindowsPixelSide_data() {
            return [
                { tag: "whole", pointSize: 13, side: 26 },
                { tag: "half point", pointSize: 12.5, side: 25 },
                { tag: "rounded up", pointSize: 12.3, side: 25 }
            ];
        }
        function test_theImageIsAskedAtTheWindowsPixelSide(data) {
            const symbol = createTemporaryObject(symbolComponent, root, { pointSize: data.pointSize });
            compare(symbol.pixelSide, data.side);
            compare(symbol.implicitWidth, data.pointSize, "drawn at its point size");
        }

        function test_aSymbolMadeOutsideTheWindowTakesItsRatioOnJoining() {
            const symbol = createTemporaryObject(symbolComponent, null, { pointSize: 10 });
            symbol.parent = root;
            compare(symbol.devicePixelRatio, 2);
            compare(symbol.pixelSide, 20);
        }

        function test_theSideFollowsTheWindowOntoAnotherScreen() {
            const symbols = [0, 1, 2].map(() => createTemporaryObject(symbolComponent, root, { pointSize: 13 }));
            root.moveTo(1, 1700);
            tryCompare(root.Screen, "devicePixelRatio", 1);
            for (const symbol of symbols)
                tryCompare(symbol, "pixelSide", 13);
            root.moveTo(0, 0);
            tryCompare(root.Screen, "devicePixelRatio", 2);
            for (const symbol of symbols)
                tryCompare(symbol, "pixelSide", 26);
        }
    }
}

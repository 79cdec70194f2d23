import QtQuick
import QtTest
import Vantle.Design

Item {
    id: root
    width: 200
    height: 200

    Component { id: plain; Symbol { name: "star"; pointSize: 20 } }
    Component { id: fading; Symbol { name: "star"; pointSize: 20; animatesReplace: true } }

    TestCase {
        name: "Symbol"
        when: windowShown

        function test_anUnmovedSymbolBuildsNoMovingParts() {
            const symbol = createTemporaryObject(plain, root);
            symbol.name = "moon";
            symbol.color = "red";
            compare(symbol.motion, null);
            verify(String(findChild(symbol, "symbolImage").source).startsWith("image://symbol/moon?color="));
        }

        function test_aReplacedNameCrossFadesOnlyWhenAsked_data() {
            return [
                { tag: "cross-fade", component: fading, change: s => s.name = "moon", fades: true },
                { tag: "fill variant", component: fading, change: s => s.fill = true, fades: true },
                { tag: "colour never fades", component: fading, change: s => s.color = "red", fades: false },
                { tag: "not asked", component: plain, change: s => s.name = "moon", fades: false }
            ];
        }
        function test_aReplacedNameCrossFadesOnlyWhenAsked(data) {
            const symbol = createTemporaryObject(data.component, root);
            const front = findChild(symbol, "symbolImage");
            const before = String(front.source);
            data.change(symbol);
            compare(symbol.motion !== null, data.fades);
            if (!data.fades)
                return;
            const back = findChild(symbol, "symbolBackImage");
            compare(String(back.source), before);
            verify(back.z < front.z, "the old image fades under the new one");
            verify(front.opacity < 1);
            tryCompare(front, "opacity", 1);
            tryCompare(back, "visible", false);
        }

        function test_bounceGrowsThenSettles() {
            const symbol = createTemporaryObject(plain, root);
            const front = findChild(symbol, "symbolImage");
            symbol.bounce();
            tryVerify(() => front.scale > 1.1);
            tryCompare(front, "scale", 1);
            // A second bounce reuses the parts made for the first.
            const motion = symbol.motion;
            symbol.bounce();
            compare(symbol.motion, motion);
            tryCompare(front, "scale", 1);
        }
    }
}

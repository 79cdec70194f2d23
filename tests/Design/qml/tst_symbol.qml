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
            compare(symbol.hasMotion, false);
            compare(symbol.frontOpacity, 1);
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
            data.change(symbol);
            compare(symbol.hasMotion, data.fades);
            if (!data.fades)
                return;
            compare(symbol.backOpacity, 1, "the old image shows under the new one");
            verify(symbol.frontOpacity < 1);
            tryCompare(symbol, "frontOpacity", 1);
            tryCompare(symbol, "backOpacity", 0);
        }

        function test_bounceGrowsThenSettles() {
            const symbol = createTemporaryObject(plain, root);
            symbol.bounce();
            tryVerify(() => symbol.imageScale > 1.1);
            tryCompare(symbol, "imageScale", 1);
            compare(symbol.scale, 1, "the item itself keeps its scale");
            symbol.bounce();
            tryVerify(() => symbol.imageScale > 1.1);
            tryCompare(symbol, "imageScale", 1);
        }
    }
}

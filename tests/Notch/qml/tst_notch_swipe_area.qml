import QtQuick
import QtTest
import Vantle.Notch

Item {
    id: root
    width: 300
    height: 200

    Component {
        id: hostComponent
        Item {
            anchors.fill: parent
        }
    }
    Component {
        id: areaComponent
        NotchSwipeArea {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "NotchSwipeArea"
        when: windowShown

        // The notch's content is made disabled while it opens and can go
        // before it is shown: an area going under a disabled parent is
        // enabled by the unparenting that ends it, and must take no part in it.
        function test_anAreaGoingUnderADisabledParentLeavesTheWindowUnwatched() {
            for (const enabled of [false, true]) {
                const host = createTemporaryObject(hostComponent, root, { enabled: enabled });
                const area = areaComponent.createObject(host);
                verify(area);
                let swipes = 0;
                area.swiped.connect(() => ++swipes);
                area.destroy();
                wait(0);
                // Wheel steps over the window reach no watcher that has gone.
                for (let i = 0; i < 4; ++i)
                    mouseWheel(root, 50, 50, -240, 0);
                compare(swipes, 0, "enabled " + enabled);
            }
        }
    }
}

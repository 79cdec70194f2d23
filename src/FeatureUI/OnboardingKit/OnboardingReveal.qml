pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.OnboardingKit

// The staggered entrance of a step's n-th element: transparent, 16 points
// low and blurred until it first shows, then it settles with a spring after
// index × 0.07 + 0.12 s. Under reduce motion it is only transparent until
// then and shows at once. It never replays. Sized by its first child.
Item {
    id: root

    property int index: 0
    property bool isShown: false
    default property alias content: holder.data

    readonly property bool still: Theme.motion.reduceMotion
    readonly property Item firstChild: holder.children.length > 0 ? holder.children[0] : null
    readonly property real delay: OnboardingLook.revealDelay(root.index)
    readonly property var spring: Motion.spring(0.7, 0.82)
    // 0 hidden … 1 shown; the spring may carry it a little past 1.
    property real progress: 0

    function reveal() {
        if (root.isShown)
            return;
        root.isShown = true;
        if (root.still) {
            root.progress = 1;
            return;
        }
        entrance.start();
    }

    implicitWidth: firstChild ? firstChild.implicitWidth : 0
    implicitHeight: firstChild ? firstChild.implicitHeight : 0

    Component.onCompleted: {
        if (root.visible)
            root.reveal();
    }
    onVisibleChanged: {
        if (root.visible)
            root.reveal();
    }

    SequentialAnimation {
        id: entrance
        // The wait holds the progress at 0 rather than pausing: Qt times a
        // lone pause with a wall-clock timer, past the animation clock that
        // a stepped or slowed clock (scenes, tests) drives.
        NumberAnimation { target: root; property: "progress"; from: 0; to: 0; duration: root.delay * 1000 }
        NumberAnimation {
            target: root
            property: "progress"
            to: 1
            duration: Motion.duration(root.spring)
            easing: Motion.easing(root.spring)
        }
    }

    Item {
        id: holder
        objectName: "revealContent"
        width: root.width
        height: root.height
        opacity: Math.min(1, root.progress)
        y: root.still ? 0 : (1 - root.progress) * 16
        // The blur's layer exists only during the entrance.
        readonly property real blur: root.still ? 0 : Math.max(0, 1 - root.progress) * 8
        layer.enabled: holder.blur > 0.05
        layer.effect: BlurEffect {
            radius: holder.blur
            transparentBorder: true
        }
    }
}

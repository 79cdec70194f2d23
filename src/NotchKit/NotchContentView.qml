pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.Design
import Vantle.NotchKit

// What the notch panel draws: the silhouette hanging from the top centre,
// black and notch-sized while collapsed (widened for the focus timer's
// accessory), grown to the panel with the theme's notch fill and ears while
// expanded, the content fading in after half the expand duration.
Item {
    id: root

    property notchContext context
    // The expanded panel's content, made only while expanded.
    property Component content: null
    // Drawn beside the collapsed notch while the context carries an accessory width.
    property Component accessory: null
    // Set once, a while after start-up: the content is made and drawn once,
    // unseen, while the notch stays collapsed, then removed, so the first
    // opening finds the renderer's programs, glyphs and images and the
    // content's first making already done, as every later opening does.
    property bool warmUp: false

    readonly property alias layout: layout
    readonly property var animation: layout.expanded ? Theme.motion.expand : Theme.motion.collapse

    objectName: "notchContentView"
    Accessible.role: Accessible.Grouping
    Accessible.name: "Vantle"
    // Qt 6.4 has no accessible value for a grouping: the state goes in the description.
    Accessible.description: layout.expanded ? "Expanded" : "Collapsed"

    // An expansion without a dwell (a click, the shortcut): the first
    // expanded frame goes out before the content starts being made.
    NotchFrameGate {
        id: firstFrame
        window: root.Window.window
        armed: layout.expanded
    }

    // The content made for an opening is complete and drawn once: the
    // panel (NotchPanel.contentPrepared) may expand on it.
    NotchFrameGate {
        id: preparedFrame
        window: root.Window.window
        armed: contentLoader.warming
        onOpenChanged: {
            const panel = root.Window.window;
            if (preparedFrame.open && panel && typeof panel.contentPrepared === "function")
                panel.contentPrepared();
            if (preparedFrame.open)
                root.warmUp = false;
        }
    }

    // A panel that draws no frame (hidden) ends its warm-up all the same.
    Timer {
        running: root.warmUp
        interval: 5000
        onTriggered: root.warmUp = false
    }

    NotchContentLayout {
        id: layout
        context: root.context
        mediumCornerRadius: Theme.metrics.cornerRadiusMedium
        collapsedCornerRadius: Theme.notch.collapsedCornerRadius
        expandedCornerRadius: Theme.notch.expandedCornerRadius
        revealDelay: Theme.motion.expandDuration * 500
    }

    Item {
        id: stack
        objectName: "notchStack"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: layout.frameWidth
        height: layout.bodyHeight

        Behavior on width {
            enabled: !root.context.reduceMotion
            NumberAnimation {
                duration: Motion.duration(root.animation)
                easing: Motion.easing(root.animation)
            }
        }
        Behavior on height {
            enabled: !root.context.reduceMotion
            NumberAnimation {
                duration: Motion.duration(root.animation)
                easing: Motion.easing(root.animation)
            }
        }

        NotchShape {
            id: silhouette
            objectName: "notchSilhouette"
            anchors.fill: parent
            masksWindow: true
            bodyWidth: stack.width - 2 * earRadius
            bodyHeight: stack.height
            bottomCornerRadius: layout.bottomCornerRadius
            earRadius: layout.earRadius
            fillColor: layout.expanded ? Theme.colors.notchFill : "black"

            Behavior on earRadius {
                enabled: !root.context.reduceMotion
                NumberAnimation {
                    duration: Motion.duration(root.animation)
                    easing: Motion.easing(root.animation)
                }
            }
            Behavior on bottomCornerRadius {
                enabled: !root.context.reduceMotion
                NumberAnimation {
                    duration: Motion.duration(root.animation)
                    easing: Motion.easing(root.animation)
                }
            }
            Behavior on fillColor {
                enabled: !root.context.reduceMotion
                ColorAnimation {
                    duration: Motion.duration(root.animation)
                    easing: Motion.easing(root.animation)
                }
            }
        }

        Loader {
            objectName: "notchAccessory"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            height: layout.bodyHeight
            active: layout.showsAccessory && root.accessory !== null
            sourceComponent: root.accessory
            opacity: layout.showsAccessory ? 1 : 0
            Behavior on opacity {
                NumberAnimation {
                    duration: Motion.duration(Theme.motion.quick)
                }
            }
        }

        Loader {
            id: contentLoader
            objectName: "notchContent"
            // A Loader is a focus scope: without focus nothing in the content
            // gets the keys, even with the panel window holding the X focus.
            focus: true
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            width: layout.contentWidth
            height: layout.contentHeight
            // Made while the pointer dwells on the collapsed notch, so the
            // panel opens on complete content; opened otherwise (a click,
            // the shortcut), over the frames that follow the first expanded
            // one, while the silhouette grows and the content is not yet
            // revealed. Kept from the dwell into the expansion; removed when
            // the pointer leaves first or the panel collapses.
            // Read from the context alone, which turns from opening to
            // expanded in one change: the content is never dropped between.
            readonly property bool wanted: root.content !== null
                && (root.context.opening || root.warmUp
                    || (root.context.expanded && (firstFrame.open || contentLoader.status !== Loader.Null)))
            // A making under way runs to its end before the content goes (a
            // second toggle while the panel prepares, a collapse or the end
            // of the warm-up while it is made): an incubation cancelled
            // part-way deletes half-made objects whose bindings still run
            // on them, and the process crashes.
            property bool making: false
            onStatusChanged: {
                if (contentLoader.status === Loader.Loading)
                    contentLoader.making = true;
                else if (contentLoader.making)
                    // A turn later: not from inside the Loader's own report that it is done.
                    Qt.callLater(contentLoader.endMaking); // qmllint disable type
            }
            function endMaking() {
                contentLoader.making = contentLoader.status === Loader.Loading;
            }
            active: contentLoader.wanted || contentLoader.making
            // While opening, made content is drawn once at an opacity no eye
            // sees over the black notch, taking no input: the renderer then
            // has its programs, glyphs and images before the panel expands,
            // and the first expanded frames are not the content's first draw.
            readonly property bool warming: (root.context.opening || (root.warmUp && !root.context.expanded))
                && contentLoader.status === Loader.Ready
            visible: root.context.expanded || contentLoader.warming
            enabled: root.context.expanded
            asynchronous: true
            sourceComponent: root.content
            // Never half made: shown once complete, however long that took.
            readonly property bool revealed: layout.contentVisible && contentLoader.status === Loader.Ready
            opacity: contentLoader.revealed ? 1 : contentLoader.warming ? 0.004 : 0
            Behavior on opacity {
                enabled: contentLoader.revealed
                NumberAnimation {
                    duration: Motion.duration(Theme.motion.quick)
                    easing: Motion.easing(Theme.motion.quick)
                }
            }
        }
    }
}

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
    readonly property alias layout: layout
    // When the content is made, drawn and shown, and the warm-ups after
    // start-up (`loading.scheduleWarmUps()`).
    readonly property alias loading: loading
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
                loading.endWarmUp();
        }
    }

    NotchContentLoading {
        id: loading
        hasContent: root.content !== null
        context: root.context
        firstFrameOpen: firstFrame.open
        loaderStatus: contentLoader.status
        contentVisible: layout.contentVisible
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
            active: loading.active
            // Drawn while warming: made content is drawn once at an opacity
            // no eye sees over the black notch, taking no input, so the
            // renderer has its programs, glyphs and images before the panel
            // expands and the first expanded frames are not its first draw.
            readonly property bool warming: loading.warming
            visible: loading.shown
            enabled: root.context.expanded
            asynchronous: true
            sourceComponent: root.content
            // Never half made: shown once complete, however long that took.
            readonly property bool revealed: loading.revealed
            opacity: loading.opacity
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

import QtQuick
import Vantle.Design
import Vantle.RemindersPage
import Vantle.Theming

// The lists card of the sidebar layout: the column and the rail stacked at
// its top leading corner, each at its own fixed width, cross-faded; only the
// one shown takes clicks and is seen by screen readers. The faded-out one is
// hidden too: hover reaches disabled items, so the rail's buttons, drawn
// over the column, would take the pointer from the column's rows.
GlassCard {
    id: root

    required property RemindersFrameModel frame
    required property DragFrameRegistry targets
    property Component iconPicker: null
    readonly property bool expanded: !root.frame.isRailVisible
    readonly property bool shown: root.frame.listsLayout === "sidebar"
    readonly property real railWidth: Theme.metrics.rowHeight + 2 * Theme.metrics.space(3)
    readonly property var fade: Theme.motion.reduceMotion ? Theme.motion.quick : Motion.curve(Easing.InOutQuad, 0.2)
    readonly property var layoutAnimation: Theme.motion.reduceMotion ? Theme.motion.quick : Motion.spring(0.42, 1)

    signal listMenuRequested(Item row, string listID, real x, real y)

    objectName: "listsCard"
    padding: 0
    radius: Theme.metrics.cornerRadiusLarge
    width: root.expanded ? Theme.layout.listColumnWidth : root.railWidth
    clip: true

    Behavior on width {
        NumberAnimation { duration: Motion.duration(root.layoutAnimation); easing: Motion.easing(root.layoutAnimation) }
    }

    Item {
        width: root.width
        height: root.height

        RemindersListsColumn {
            id: column
            objectName: "listsColumn"
            width: Theme.layout.listColumnWidth
            height: parent.height
            frame: root.frame
            targets: root.targets
            iconPicker: root.iconPicker
            active: root.shown && root.expanded
            // The side coming in shows at once, so its toggle takes the
            // shortcut straight away; the side going out hides once faded,
            // so it no longer takes the pointer's hover from the other.
            visible: root.expanded || opacity > 0
            opacity: root.expanded ? 1 : 0
            enabled: root.expanded
            Accessible.ignored: !root.expanded
            Behavior on opacity {
                NumberAnimation { duration: Motion.duration(root.fade); easing: Motion.easing(root.fade) }
            }
            onListMenuRequested: (row, listID, x, y) => root.listMenuRequested(row, listID, x, y)
        }
        RemindersListsRail {
            id: rail
            objectName: "listsRail"
            width: root.railWidth
            height: parent.height
            frame: root.frame
            targets: root.targets
            iconPicker: root.iconPicker
            active: root.shown && !root.expanded
            visible: !root.expanded || opacity > 0
            opacity: root.expanded ? 0 : 1
            enabled: !root.expanded
            Accessible.ignored: root.expanded
            Behavior on opacity {
                NumberAnimation { duration: Motion.duration(root.fade); easing: Motion.easing(root.fade) }
            }
            onListMenuRequested: (row, listID, x, y) => root.listMenuRequested(row, listID, x, y)
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design

// A popover that hangs from a fixed point of its host instead of the host
// itself: put it inside the host item (not a positioner); it is a 1×1
// anchor at `anchorAlignment` of the host's frame and leaves the host's
// size alone. `content` is built at each open and destroyed at close, so a
// picker in it starts fresh. A body taller than the window scrolls. On
// close the focus goes back where it was before the popover took it (the
// sheet), which also lets a field inside commit what was typed before the
// content goes. Escape closes this popover only.
Item {
    id: root

    property Component content
    // What a screen reader calls it: by default the control it hangs from.
    property string title: root.host?.Accessible.name ?? ""
    property int anchorAlignment: Qt.AlignCenter
    property int preferredEdge: PopoverPlacement.Bottom
    readonly property bool opened: popover.opened
    readonly property Item contentItem: loader.item as Item
    readonly property alias popover: popover

    // Before the popover takes the focus: the focus and any selection are still the host's.
    signal aboutToOpen()
    signal closed()

    function open() {
        if (popover.visible)
            return;
        popover.returnFocus = root.Window.activeFocusItem;
        root.aboutToOpen();
        popover.open();
    }
    function close() {
        popover.close();
    }

    readonly property Item host: parent
    width: 1
    height: 1
    x: !host ? 0 : (anchorAlignment & Qt.AlignLeft) ? 0 : (anchorAlignment & Qt.AlignRight) ? host.width - 1 : (host.width - 1) / 2
    y: !host ? 0 : (anchorAlignment & Qt.AlignTop) ? 0 : (anchorAlignment & Qt.AlignBottom) ? host.height - 1 : (host.height - 1) / 2

    Popover {
        id: popover
        objectName: "stablePopover"
        anchorItem: root
        title: root.title
        preferredEdge: root.preferredEdge
        padding: 0

        property Item returnFocus: null

        onAboutToShow: loader.active = true
        onAboutToHide: {
            if (returnFocus)
                returnFocus.forceActiveFocus();
            else if (loader.item)
                loader.item.focus = false;
        }
        onClosed: {
            loader.active = false;
            returnFocus = null;
            root.closed();
        }

        Flickable {
            id: body
            objectName: "stablePopoverBody"
            readonly property real room: popover.parent ? popover.parent.height - 2 * popover.inset - popover.arrowSize : 0
            implicitWidth: loader.implicitWidth
            implicitHeight: Math.max(0, Math.min(loader.implicitHeight, room))
            contentWidth: width
            contentHeight: loader.implicitHeight
            interactive: contentHeight > height + 0.5
            boundsBehavior: Flickable.StopAtBounds
            clip: interactive

            Loader {
                id: loader
                active: false
                // The content's own focused field takes the keys when it opens.
                focus: true
                width: body.width
                sourceComponent: root.content
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// A popover with an arrow at `anchorItem`: on `preferredEdge` of it, on the
// other side when that does not fit, then kept inside the window. A click
// outside or Escape closes it and emits closed(); a click inside, on its
// blank parts too, stays with it. Content is its children. A screen reader
// reads it as a dialog named `title`, else by the control it hangs from.
T.Popup {
    id: root

    property Item anchorItem
    property string title
    property int preferredEdge: PopoverPlacement.Bottom
    readonly property real arrowSize: 8
    readonly property real inset: Theme.metrics.space(2)
    readonly property real cornerRadius: Theme.metrics.cornerRadiusMedium
    property var placement: ({ x: 0, y: 0, edge: preferredEdge, arrowOffset: 0 })
    readonly property int edge: placement.edge

    function reposition() {
        const overlay = root.parent;
        if (!root.anchorItem || !overlay)
            return;
        const a = root.anchorItem.mapToItem(overlay, 0, 0, root.anchorItem.width, root.anchorItem.height);
        const body = Qt.size(root.implicitContentWidth + 2 * root.padding, root.implicitContentHeight + 2 * root.padding);
        root.placement = PopoverPlacement.compute(Qt.rect(a.x, a.y, a.width, a.height), body, Qt.rect(0, 0, overlay.width, overlay.height),
            root.preferredEdge, root.arrowSize, root.inset, root.cornerRadius);
    }

    AccessibleHint.role: Accessible.Dialog
    AccessibleHint.name: root.title.length > 0 ? root.title : (root.anchorItem?.Accessible.name ?? "")

    parent: T.Overlay.overlay
    modal: false
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    // Placement does its own clamping.
    margins: -1
    padding: Theme.metrics.space(3)
    topPadding: padding + (edge === PopoverPlacement.Bottom ? arrowSize : 0)
    bottomPadding: padding + (edge === PopoverPlacement.Top ? arrowSize : 0)
    leftPadding: padding + (edge === PopoverPlacement.Trailing ? arrowSize : 0)
    rightPadding: padding + (edge === PopoverPlacement.Leading ? arrowSize : 0)
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    x: placement.x - (edge === PopoverPlacement.Trailing ? arrowSize : 0)
    y: placement.y - (edge === PopoverPlacement.Bottom ? arrowSize : 0)

    // What had the keys before: they go back to it as the popover closes
    // (or on along the Tab chain when that control went). Opened with the
    // keys on its bare body, its first control takes them.
    property Item keysBefore: null
    onAboutToShow: {
        root.keysBefore = (root.parent as Item)?.Window.activeFocusItem ?? null;
        reposition();
    }
    onOpened: FocusHandBack.request(root.contentItem, FocusHandBack.PopupOpened, root.contentItem?.parent ?? null)
    onClosed: FocusHandBack.request(root.parent as Item, FocusHandBack.PopupClosed, root.keysBefore)
    // Content made as the popover is about to show (a loader started in
    // aboutToShow) sizes itself before the popup counts as visible: place
    // it again once it is.
    onVisibleChanged: if (visible) reposition()
    onImplicitContentWidthChanged: if (visible) reposition()
    onImplicitContentHeightChanged: if (visible) reposition()
    onPreferredEdgeChanged: if (visible) reposition()

    // The window's size settles after the popover may already be open.
    Connections {
        target: root.parent
        function onWidthChanged() { if (root.visible) root.reposition(); }
        function onHeightChanged() { if (root.visible) root.reposition(); }
    }

    background: Item {
        PopupInputShield {}
        ShadowRect {
            anchors.fill: parent
            anchors.margins: root.arrowSize
            radius: root.cornerRadius
            color: Theme.materials.shadowColor
            blur: 16
            offsetY: 6
        }
        PopoverBackground {
            objectName: "popoverBody"
            anchors.fill: parent
            edge: root.edge
            arrowSize: root.arrowSize
            // The offset is measured on the body; the arrow edge adds no length.
            arrowOffset: root.placement.arrowOffset
            radius: root.cornerRadius
            color: Theme.colors.surfaceElevated
            borderColor: Theme.colors.separator
            borderWidth: Theme.metrics.borderWidth
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// A sheet host's popup: the dimmed overlay, the card and the scroller that
// holds the sheet. Its own file, compiled on the host's first present():
// a window's hosts sit idle through most runs.
T.Popup {
    id: popup

    required property SheetHost host

    parent: popup.host.overlayItem()
    modal: popup.host.modal
    dim: true
    focus: true
    closePolicy: T.Popup.NoAutoClose
    anchors.centerIn: parent
    padding: popup.host.sheetPadding
    implicitWidth: Math.min(holder.implicitWidth + leftPadding + rightPadding, (parent ? parent.width : 0) - 2 * popup.host.margin)
    implicitHeight: Math.min(holder.implicitHeight + topPadding + bottomPadding, (parent ? parent.height : 0) - 2 * popup.host.margin)

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: popup.host.fadeDuration; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: popup.host.fadeDuration; easing.type: Easing.OutCubic }
    }

    T.Overlay.modal: Rectangle {
        color: popup.host.dimColor
    }
    T.Overlay.modeless: Rectangle {
        color: popup.host.dimColor
    }

    contentItem: Flickable { // qmllint disable deferred-property-id
        id: scroller
        objectName: "sheetScroller"
        implicitWidth: holder.implicitWidth
        implicitHeight: holder.implicitHeight
        contentWidth: width
        contentHeight: holder.implicitHeight
        interactive: popup.host.scrollsOverflow && contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive

        Item {
            id: holder
            objectName: "sheetHolder"
            width: scroller.width
            height: popup.host.scrollsOverflow ? Math.max(scroller.height, implicitHeight) : scroller.height
            implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
            implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
            Keys.onEscapePressed: {
                popup.host.dismissRequested();
                if (popup.host.dismissOnEscape)
                    popup.host.dismiss();
            }
        }
    }

    background: Item {
        visible: !popup.host.sheetBare
        ShadowRect {
            anchors.fill: parent
            radius: popup.host.cardRadius
            color: Theme.materials.shadowColor
            blur: popup.host.shadowBlur
            offsetY: popup.host.shadowOffsetY
            visible: popup.host.shadowBlur > 0 || popup.host.shadowOffsetY !== 0
        }
        Rectangle {
            anchors.fill: parent
            radius: popup.host.cardRadius
            color: popup.host.sheetBackground
            border.color: Theme.colors.cardBorder
            border.width: Theme.metrics.borderWidth
        }
    }

    onOpened: holder.forceActiveFocus()

    // A modal sheet keeps the keys while it is open: whatever hands them to
    // the page behind it (the window giving its page the keys back while
    // another window had them), the sheet takes them back as soon as its
    // window is active, to the field of the sheet that had them.
    function keepKeys() {
        const overlay = popup.parent;
        const window = overlay ? overlay.Window.window : null;
        if (!popup.opened || !popup.modal || !window || !window.active)
            return;
        // In the sheet, or in a popup over it (a menu, a dialog).
        for (let at = window.activeFocusItem; at; at = at.parent) {
            if (at.parent === overlay)
                return;
        }
        popup.forceActiveFocus(Qt.OtherFocusReason);
    }
    Connections {
        target: holder.Window
        function onActiveFocusItemChanged() {
            Qt.callLater(popup.keepKeys); // qmllint disable type
        }
        function onActiveChanged() {
            Qt.callLater(popup.keepKeys); // qmllint disable type
        }
    }
}

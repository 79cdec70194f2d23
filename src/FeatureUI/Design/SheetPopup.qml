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

    AccessibleHint.role: Accessible.Dialog
    AccessibleHint.name: popup.host.sheetTitle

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

    // What had the keys before the sheet: they go back to it as it closes.
    property Item keysBefore: null
    // Keys typed while it comes up are the sheet's: held until it has them.
    onAboutToShow: {
        popup.keysBefore = popup.host.overlayItem()?.Window.activeFocusItem ?? null;
        FocusHandBack.holdKeysUntilSettled();
    }
    // As it opens the sheet takes the keys: for the field its content focused
    // (the title of a new item), else for its first control; closed, it
    // hands them back.
    onOpened: {
        popup.forceActiveFocus();
        let inContent = false;
        for (let at = holder.Window.activeFocusItem; at && !inContent; at = at.parent)
            inContent = at === holder;
        // The holder takes Escape from anything in the sheet.
        if (!inContent)
            holder.forceActiveFocus();
        FocusHandBack.request(holder, FocusHandBack.PopupOpened, holder);
    }
    onClosed: FocusHandBack.request(popup.host.overlayItem(), FocusHandBack.PopupClosed, popup.keysBefore)

    // A modal sheet keeps the keys while it is open (the shared rule):
    // whatever hands them to the page behind it (the window giving its page
    // the keys back while another window had them), the sheet takes them
    // back as soon as its window is active.
    Connections {
        target: holder.Window
        function onActiveFocusItemChanged() {
            FocusHandBack.request(holder, FocusHandBack.FocusMoved);
        }
        function onActiveChanged() {
            FocusHandBack.request(holder, FocusHandBack.WindowActivated);
        }
    }
}

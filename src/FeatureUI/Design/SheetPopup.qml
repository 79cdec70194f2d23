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
}

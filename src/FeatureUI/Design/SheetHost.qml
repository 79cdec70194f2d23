pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Theming

// The one sheet host of a window, placed at its root: present() shows a
// sheet centred over the dimmed window, sized by its content; nothing
// behind it takes input. Escape asks to dismiss: dismissRequested() is
// emitted, and the sheet is dismissed unless `dismissOnEscape` is false.
Item {
    id: root

    property bool dismissOnEscape: true
    readonly property Item sheet: popup.contentItem && popup.contentItem.children.length > 0 ? popup.contentItem.children[0] : null
    readonly property bool presented: popup.opened || popup.visible

    signal dismissRequested()
    signal dismissed()

    // Presents `component` with `properties`; a sheet already shown goes first.
    function present(component: Component, properties: var): Item {
        dismiss();
        const item = component.createObject(holder, properties || {});
        popup.open();
        return item;
    }

    function dismiss() {
        for (let i = holder.children.length - 1; i >= 0; --i)
            holder.children[i].destroy();
        if (popup.visible) {
            popup.close();
            root.dismissed();
        }
    }

    anchors.fill: parent

    T.Popup {
        id: popup
        parent: T.Overlay.overlay
        modal: true
        dim: true
        focus: true
        closePolicy: T.Popup.NoAutoClose
        anchors.centerIn: parent
        padding: Theme.metrics.space(4)
        implicitWidth: Math.min(holder.implicitWidth + leftPadding + rightPadding, (parent ? parent.width : 0) - 2 * Theme.metrics.space(4))
        implicitHeight: Math.min(holder.implicitHeight + topPadding + bottomPadding, (parent ? parent.height : 0) - 2 * Theme.metrics.space(4))

        T.Overlay.modal: Rectangle {
            color: Qt.rgba(0, 0, 0, Theme.isDark ? 0.45 : 0.25)
        }

        contentItem: Item {
            id: holder
            objectName: "sheetHolder"
            implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
            implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
            Keys.onEscapePressed: {
                root.dismissRequested();
                if (root.dismissOnEscape)
                    root.dismiss();
            }
        }

        background: Item {
            ShadowRect {
                anchors.fill: parent
                radius: Theme.metrics.cornerRadiusLarge
                color: Theme.materials.shadowColor
                blur: 32
                offsetY: 14
            }
            Rectangle {
                anchors.fill: parent
                radius: Theme.metrics.cornerRadiusLarge
                color: Theme.colors.surfaceElevated
                border.color: Theme.colors.cardBorder
                border.width: Theme.metrics.borderWidth
            }
        }

        onOpened: holder.forceActiveFocus()
    }
}

import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// One menu row: a leading symbol slot (icon.name, or an image at
// icon.source drawn 16 px square in its place), the title, the shortcut
// right-aligned in the secondary colour, a chevron for a submenu. A
// destructive item (Delete) draws in the theme's danger colour; a disabled
// one is dimmed like every disabled control.
T.MenuItem {
    id: control

    property bool destructive: false
    // A section's heading (an account's name over its lists): inert, in the
    // secondary colour, never dimmed or highlighted.
    property bool heading: false
    // The keys as the menu shows them ("Ctrl+N"); Action.shortcut binds them.
    property string shortcutText: ""

    readonly property ThemeView theme: ThemeScope.theme
    readonly property color foreground: destructive ? theme.colors.danger : heading ? theme.colors.textSecondary : theme.colors.textPrimary
    // The slot is kept when the menu holds any symbol, so titles line up.
    readonly property bool showsSymbolSlot: icon.name !== "" || String(icon.source) !== "" || checkable || (menu as Menu)?.hasSymbols === true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: theme.metrics.space(2)
    rightPadding: theme.metrics.space(2)
    topPadding: 0
    bottomPadding: 0
    spacing: theme.metrics.space(2)
    opacity: enabled || heading ? 1 : 0.45
    font: heading ? Fonts.weighted(theme.typography.caption, Font.DemiBold) : theme.typography.body
    icon.name: (control.subMenu as Menu)?.symbol ?? ""

    // A pick closes its menu, checkable choices too. Done here, before the
    // pick's own handler runs: a handler that rebuilds the menu's items (a
    // choice whose checkmark moves) takes the item out of its menu, and the
    // menu then never hears of the pick.
    onTriggered: {
        const menu = control.menu;
        if (menu && control.subMenu === null)
            menu.dismiss();
    }

    contentItem: Item { // qmllint disable deferred-property-id
        implicitWidth: (symbolSlot.visible ? symbolSlot.width + control.spacing : 0) + title.implicitWidth
            + (keys.visible ? control.theme.metrics.space(6) + keys.implicitWidth : 0)
            + (chevron.visible ? control.spacing + chevron.width : 0)
        implicitHeight: control.theme.metrics.rowHeight

        Item {
            id: symbolSlot
            visible: control.showsSymbolSlot
            width: control.theme.metrics.iconSize
            height: parent.height
            Image {
                objectName: "menuItemImage"
                anchors.centerIn: parent
                visible: !control.checkable && String(control.icon.source) !== ""
                width: 16
                height: 16
                sourceSize.width: 32
                sourceSize.height: 32
                source: visible ? control.icon.source : ""
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
            Symbol {
                objectName: "menuItemSymbol"
                anchors.centerIn: parent
                name: control.checkable ? (control.checked ? "checkmark" : "") : control.icon.name
                pointSize: control.theme.metrics.iconSize * 0.85
                color: control.foreground
            }
        }
        Text {
            id: title
            objectName: "menuItemTitle"
            anchors.left: symbolSlot.visible ? symbolSlot.right : parent.left
            anchors.leftMargin: symbolSlot.visible ? control.spacing : 0
            anchors.right: keys.visible ? keys.left : chevron.visible ? chevron.left : parent.right
            anchors.rightMargin: keys.visible ? control.theme.metrics.space(6) : chevron.visible ? control.spacing : 0
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: control.font
            color: control.foreground
        }
        Text {
            id: keys
            objectName: "menuItemShortcut"
            visible: control.shortcutText !== ""
            anchors.right: chevron.visible ? chevron.left : parent.right
            anchors.rightMargin: chevron.visible ? control.spacing : 0
            anchors.verticalCenter: parent.verticalCenter
            text: control.shortcutText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignRight
            font: control.theme.typography.callout
            color: control.theme.colors.textSecondary
        }
        Symbol {
            id: chevron
            visible: control.subMenu !== null
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.right"
            pointSize: control.theme.metrics.iconSize * 0.7
            color: control.theme.colors.textSecondary
        }
    }

    background: Rectangle {
        objectName: "menuItemFill"
        implicitWidth: 200
        implicitHeight: control.theme.metrics.rowHeight
        radius: control.theme.metrics.cornerRadiusSmall
        visible: !control.heading && (control.highlighted || control.down)
        color: control.destructive ? Qt.rgba(control.theme.colors.danger.r, control.theme.colors.danger.g, control.theme.colors.danger.b, 0.12) : control.theme.colors.accentSoft
    }
}

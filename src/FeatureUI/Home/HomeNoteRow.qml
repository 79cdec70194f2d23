pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming

// One recently edited note of the home page's notes card: the thumbnail,
// title, snippet and how long ago it was edited, a pin mark, and a menu with
// the note's two actions. The row performs nothing itself: the card answers
// open() and openInNotes(), and adds the tap that opens the note.
Item {
    id: root

    // The values of a note row (HomeRowText's note values), as the delegate
    // holds them.
    property var row: ({})
    signal open
    signal openInNotes

    readonly property string dateLine: String(root.row.dateLine ?? "")
    readonly property real trailingWidth: (pin.visible ? pin.width + Theme.metrics.space(3) : 0) + menuButton.width

    implicitWidth: 320
    implicitHeight: Math.max(thumbnail.height, textColumn.implicitHeight) + 2 * Theme.metrics.space(2)

    // The card's list hands the keys to its current row; the menu key opens
    // the row's menu.
    Accessible.role: Accessible.ListItem
    Accessible.name: [String(root.row.title ?? ""), root.dateLine].filter(t => t.length > 0).join(", ")
    Accessible.focusable: true
    function openMenu() {
        menu.popup(menuButton, 0, menuButton.height);
    }

    NoteThumbnail {
        id: thumbnail
        y: Theme.metrics.space(2)
        size: Theme.metrics.rowHeight * 1.6
        title: String(root.row.thumbnailTitle ?? "")
        isLocked: Boolean(root.row.isLocked)
        thumbnailURL: root.row.thumbnailURL ?? ""
    }

    Column {
        id: textColumn
        x: thumbnail.width + Theme.metrics.space(3)
        y: Theme.metrics.space(2)
        width: Math.max(0, root.width - x - Theme.metrics.space(1) - Theme.metrics.space(3) - root.trailingWidth)
        spacing: 2

        Text {
            objectName: "title"
            width: parent.width
            text: String(root.row.title ?? "")
            textFormat: Text.PlainText
            font: Theme.typography.bodyEmphasized
            color: Theme.colors.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            objectName: "snippet"
            width: parent.width
            text: String(root.row.snippet ?? "")
            textFormat: Text.PlainText
            font: Theme.typography.callout
            color: Theme.colors.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            objectName: "dateLine"
            width: parent.width
            visible: root.dateLine.length > 0
            text: root.dateLine
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Symbol {
        id: pin
        objectName: "pin"
        x: menuButton.x - Theme.metrics.space(3) - width
        y: Theme.metrics.space(2)
        visible: Boolean(root.row.isPinned)
        name: "pin.fill"
        pointSize: Theme.typography.caption.pixelSize
        color: Theme.palette.color("orange")
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Pinned")
    }

    PlainHandButton {
        id: menuButton
        objectName: "menuButton"
        x: root.width - width
        y: Theme.metrics.space(2)
        Accessible.name: String(root.row.moreLabel ?? "")
        // Not a Tab stop of its own: the menu key on the row opens the menu.
        focusPolicy: Qt.NoFocus
        onClicked: root.openMenu()
        contentItem: Item {
            implicitWidth: Theme.metrics.rowHeight * 0.8
            implicitHeight: implicitWidth
            Symbol {
                anchors.centerIn: parent
                name: "ellipsis"
                pointSize: Theme.typography.callout.pixelSize
                color: Theme.colors.textSecondary
            }
        }

        Menu {
            id: menu
            objectName: "noteMenu"
            MenuItem {
                objectName: "openItem"
                text: qsTr("Open")
                onTriggered: root.open()
            }
            MenuItem {
                objectName: "openInNotesItem"
                text: qsTr("Open in Notes")
                onTriggered: root.openInNotes()
            }
        }
    }
}

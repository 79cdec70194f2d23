pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// One logged action: the kind's tile, the title, the time and origin (and
// in trash the days left), the undone and failure lines, and Undo/Restore or
// "Not undoable". The button is the row's only control; it is disabled while
// the entry's undo runs.
Item {
    id: root

    // The page model's row values.
    required property var row

    signal undoRequested()

    objectName: "activityRow_" + root.row.key
    implicitHeight: Math.max(tile.height, texts.implicitHeight) + 2 * Theme.metrics.space(2)
    Accessible.role: Accessible.ListItem
    Accessible.name: root.row.title + ", " + root.row.detail

    IconTile {
        id: tile
        x: Theme.metrics.space(2)
        y: Theme.metrics.space(2)
        symbol: root.row.symbol
        hue: root.row.hue
        size: Theme.metrics.rowHeight * 0.7
    }

    Column {
        id: texts
        x: tile.x + tile.width + Theme.metrics.space(2)
        y: Theme.metrics.space(2)
        width: Math.max(0, trailing.x - Theme.metrics.space(2) - x)
        spacing: 2

        Text {
            width: texts.width
            text: root.row.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.body
            color: Theme.colors.textPrimary
        }
        Text {
            width: texts.width
            text: root.row.detail
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
        }
        Text {
            width: texts.width
            visible: text.length > 0
            text: root.row.undoneText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.caption
            color: Theme.colors.success
        }
        Text {
            objectName: "undoFailure"
            width: texts.width
            visible: text.length > 0
            text: root.row.failureText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.typography.caption
            color: Theme.colors.danger
        }
    }

    Item {
        id: trailing
        x: root.width - width - Theme.metrics.space(2)
        y: Theme.metrics.space(2)
        width: undoButton.visible ? undoButton.implicitWidth : (notUndoable.visible ? notUndoable.implicitWidth : 0)
        height: Math.max(undoButton.implicitHeight, notUndoable.implicitHeight)

        SecondaryButton {
            id: undoButton
            objectName: "undoButton"
            anchors.right: parent.right
            visible: root.row.buttonTitle.length > 0
            enabled: !root.row.undoing
            text: root.row.buttonTitle
            onClicked: root.undoRequested()
        }
        Text {
            id: notUndoable
            anchors.right: parent.right
            visible: root.row.notUndoable
            text: qsTr("Not undoable")
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
        }
    }
}

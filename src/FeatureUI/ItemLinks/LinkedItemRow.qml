pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// One linked item of a card: the kind's tile, the title and subtitle (one
// line each), opened by a click anywhere on that area; the round × removes
// the link. A missing item is dimmed, does not open, and offers "Remove link".
Item {
    id: root

    // The card model's row values: title, subtitle, symbol, hue, exists.
    required property var row

    signal openRequested()
    signal unlinkRequested()

    objectName: "linkedItemRow"
    implicitHeight: Math.max(openArea.implicitHeight, remove.implicitHeight) + 2 * Theme.metrics.space(1)
    opacity: root.row.exists ? 1 : 0.5
    Accessible.role: Accessible.ListItem
    Accessible.name: root.row.title + ", " + root.row.subtitle

    // The main area: tile and texts, dimmed as a disabled or pressed button.
    Item {
        id: openArea
        anchors.left: parent.left
        anchors.right: remove.left
        anchors.rightMargin: Theme.metrics.space(2)
        anchors.verticalCenter: parent.verticalCenter
        implicitHeight: Math.max(tile.height, texts.implicitHeight)
        height: implicitHeight
        opacity: !openButton.enabled ? 0.45 : (openButton.down ? 0.7 : 1)

        IconTile {
            id: tile
            anchors.verticalCenter: parent.verticalCenter
            symbol: root.row.symbol
            hue: root.row.hue
            size: Theme.metrics.rowHeight * 0.8
        }
        Column {
            id: texts
            anchors.left: tile.right
            anchors.leftMargin: Theme.metrics.space(2)
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1

            Text {
                objectName: "title"
                width: texts.width
                text: root.row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Fonts.weighted(Theme.typography.body, Font.Medium)
                color: Theme.colors.textPrimary
            }
            Text {
                width: texts.width
                text: root.row.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.typography.caption
                color: Theme.colors.textTertiary
            }
        }
    }

    // The whole main area, gaps and spacer included, opens the item.
    PlainHandButton {
        id: openButton
        objectName: "openButton"
        anchors.fill: openArea
        enabled: root.row.exists
        opacity: 1
        Accessible.name: root.row.title
        onClicked: root.openRequested()
    }

    Item {
        id: remove
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: root.row.exists ? cross.width : removeText.implicitWidth
        implicitHeight: root.row.exists ? cross.height : removeText.implicitHeight
        width: implicitWidth
        height: implicitHeight

        CircleIconButton {
            id: cross
            objectName: "unlinkButton"
            visible: root.row.exists
            symbol: "xmark"
            diameter: Theme.metrics.rowHeight * 0.6
            Accessible.name: qsTr("Remove link to ") + root.row.title
            onClicked: root.unlinkRequested()
        }
        SecondaryButton {
            id: removeText
            objectName: "removeLinkButton"
            visible: !root.row.exists
            text: qsTr("Remove link")
            font: Theme.typography.caption
            onClicked: root.unlinkRequested()
        }
    }
}

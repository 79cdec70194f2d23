pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// One search hit of the link picker: the kind's tile, the title and
// subtitle (one line each), a muted fill while it holds the keyboard
// selection, and "Linked" (dimmed, not clickable) when already linked. A
// click anywhere on the row, gaps included, chooses it.
Item {
    id: root

    // The picker model's row values: title, subtitle, symbol, hue, linked, selected.
    required property var row

    signal clicked()

    objectName: "linkPickerRow"
    implicitHeight: Math.max(tile.height, texts.implicitHeight) + 2 * Theme.metrics.space(2)
    opacity: (root.row.linked ? 0.5 : 1) * (!button.enabled ? 0.45 : (button.down ? 0.7 : 1))
    Accessible.role: Accessible.ListItem
    Accessible.name: root.row.title + ", " + root.row.subtitle

    Rectangle {
        objectName: "selectionFill"
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusMedium
        color: root.row.selected ? Theme.colors.surfaceMuted : "transparent"
    }

    IconTile {
        id: tile
        x: Theme.metrics.space(2)
        anchors.verticalCenter: parent.verticalCenter
        symbol: root.row.symbol
        hue: root.row.hue
        size: Theme.metrics.rowHeight * 0.8
    }
    Column {
        id: texts
        anchors.left: tile.right
        anchors.leftMargin: Theme.metrics.space(2)
        anchors.right: linkedMark.visible ? linkedMark.left : parent.right
        anchors.rightMargin: Theme.metrics.space(2)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        Text {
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
    Text {
        id: linkedMark
        objectName: "linkedMark"
        anchors.right: parent.right
        anchors.rightMargin: Theme.metrics.space(2)
        anchors.verticalCenter: parent.verticalCenter
        visible: root.row.linked
        text: qsTr("Linked")
        font: Theme.typography.caption
        color: Theme.colors.textTertiary
    }

    // The whole row is the hit area; the row draws the dimming itself.
    PlainHandButton {
        id: button
        objectName: "rowButton"
        anchors.fill: parent
        enabled: !root.row.linked
        opacity: 1
        Accessible.name: root.row.title
        onClicked: root.clicked()
    }
}

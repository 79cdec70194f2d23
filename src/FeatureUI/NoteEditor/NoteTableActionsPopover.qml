pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming
import Vantle.NoteEditor

// The table menu's popover: the table's size, how the grips work and, when
// the host can remove the table, Delete Table. Row and column actions live
// on the grips.
Column {
    id: root

    property int rowCount
    property int columnCount
    property bool canDeleteTable: false

    // The action under the pointer (-1: none).
    signal hover(int action)
    signal perform(int action)

    readonly property int deleteTableAction: 10

    width: 240 - 2 * Theme.metrics.space(3)
    spacing: Theme.metrics.space(3)
    Component.onDestruction: root.hover(-1)
    onVisibleChanged: if (!visible) root.hover(-1)

    Row {
        width: parent.width
        spacing: Theme.metrics.space(2)
        Symbol {
            id: headerSymbol
            anchors.verticalCenter: parent.verticalCenter
            name: "tablecells"
            pointSize: Theme.metrics.iconSize
            color: Theme.colors.accent
        }
        Text {
            id: headerTitle
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Table")
            font: Theme.typography.body
            color: Theme.colors.textPrimary
        }
        Item {
            width: Math.max(Theme.metrics.space(3), parent.width - headerSymbol.width - headerTitle.width - badge.width - 3 * parent.spacing)
            height: 1
        }
        Rectangle {
            id: badge
            objectName: "tableSizeBadge"
            anchors.verticalCenter: parent.verticalCenter
            width: badgeText.implicitWidth + 2 * Theme.metrics.space(2)
            height: badgeText.implicitHeight + 4
            radius: height / 2
            color: Theme.colors.surfaceMuted
            Accessible.name: qsTr("%1 rows, %2 columns").arg(root.rowCount).arg(root.columnCount)
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: qsTr("%1 × %2").arg(root.rowCount).arg(root.columnCount)
                font: Theme.typography.caption
                color: Theme.colors.textTertiary
            }
        }
    }

    Row {
        width: parent.width
        spacing: Theme.metrics.space(1)
        Symbol {
            id: hintSymbol
            name: "hand.draw"
            pointSize: Theme.metrics.iconSize * 0.8
            color: Theme.colors.textSecondary
        }
        Text {
            width: parent.width - hintSymbol.width - parent.spacing
            text: qsTr("Click a row or column handle for its tools; drag it to reorder.")
            wrapMode: Text.WordWrap
            font: Theme.typography.caption
            color: Theme.colors.textSecondary
        }
    }

    Rectangle {
        visible: root.canDeleteTable
        width: parent.width
        height: 1
        color: Theme.colors.separator
    }
    NoteTableActionButton {
        id: deleteTable
        objectName: "deleteTableButton"
        visible: root.canDeleteTable
        width: parent.width
        isDestructive: true
        isWide: true
        diameter: 26
        symbol: "trash"
        text: "Delete Table"
        onHoveredChanged: root.hover(hovered ? root.deleteTableAction : -1)
        onClicked: root.perform(root.deleteTableAction)
    }
}

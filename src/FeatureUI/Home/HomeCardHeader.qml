pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming

// The title row of a home card: the card's tile, its title and caption, the
// card's accessory (a Component; none leaves the place empty) and the round
// add button, over a separator line. It keeps no state; add() is its only report.
Item {
    id: root

    property string title
    // Empty: no second line.
    property string caption
    property string symbol
    property string hue
    property string addLabel
    property Component accessory: null
    // The accessory as an item, for a card whose components are bound to its own file.
    property Item accessoryItem: null
    signal add

    readonly property color hueColor: Theme.palette.color(root.hue)
    readonly property real addSide: 30

    implicitWidth: tile.width + titleColumn.implicitWidth + accessoryLoader.implicitWidth + addButton.width + 3 * Theme.metrics.space(3)
        + Theme.metrics.space(2)
    implicitHeight: Math.max(tile.height, titleColumn.implicitHeight, accessoryLoader.implicitHeight, addButton.height) + Theme.metrics.space(3)
    FocusStage.staged: true

    readonly property real rowHeight: root.implicitHeight - Theme.metrics.space(3)
    // The width an accessory can take and leave the title on one line.
    readonly property real accessoryRoom: root.width - tile.width - 2 * Theme.metrics.space(3) - Theme.metrics.space(2) - addButton.width
        - titleText.implicitWidth

    IconTile {
        id: tile
        y: (root.rowHeight - height) / 2
        symbol: root.symbol
        hue: root.hue
        size: Theme.metrics.rowHeight * 1.15
    }

    Column {
        id: titleColumn
        x: tile.width + Theme.metrics.space(3)
        y: (root.rowHeight - height) / 2
        width: Math.max(0, accessoryLoader.x - Theme.metrics.space(2) - x)

        Text {
            id: titleText
            objectName: "headerTitle"
            width: Math.min(implicitWidth, parent.width)
            text: root.title
            textFormat: Text.PlainText
            font: Theme.typography.headline
            color: Theme.colors.textPrimary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: root.title
        }
        Text {
            objectName: "headerCaption"
            width: Math.min(implicitWidth, parent.width)
            visible: root.caption.length > 0
            text: root.caption
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Item {
        id: accessoryLoader
        objectName: "accessory"
        // What the slot shows: the given item, else the loaded component's.
        readonly property var item: root.accessoryItem ? root.accessoryItem : componentLoader.item
        implicitWidth: root.accessoryItem ? root.accessoryItem.implicitWidth : componentLoader.implicitWidth
        implicitHeight: root.accessoryItem ? root.accessoryItem.implicitHeight : componentLoader.implicitHeight
        width: implicitWidth
        height: implicitHeight
        x: addButton.x - (width > 0 ? Theme.metrics.space(3) : 0) - width
        y: (root.rowHeight - height) / 2

        Loader {
            id: componentLoader
            sourceComponent: root.accessory
        }
    }
    onAccessoryItemChanged: if (root.accessoryItem) root.accessoryItem.parent = accessoryLoader
    Component.onCompleted: if (root.accessoryItem) root.accessoryItem.parent = accessoryLoader

    PlainHandButton {
        id: addButton
        objectName: "addButton"
        x: root.width - width
        y: (root.rowHeight - height) / 2
        width: root.addSide
        height: root.addSide
        ToolTip.visible: hovered && root.addLabel.length > 0
        ToolTip.text: root.addLabel
        ToolTip.delay: 600
        Accessible.name: root.addLabel
        onClicked: root.add()
        // Only the circle takes clicks, not the square's corners.
        containmentMask: ShapeMask {
            shape: ShapeMask.Circle
            width: root.addSide
            height: root.addSide
        }
        contentItem: Item {
            implicitWidth: root.addSide
            implicitHeight: root.addSide
            Rectangle {
                objectName: "addCircle"
                anchors.fill: parent
                radius: width / 2
                color: Qt.rgba(root.hueColor.r, root.hueColor.g, root.hueColor.b, Theme.isDark ? 0.18 : 0.12)
            }
            Symbol {
                anchors.centerIn: parent
                name: "plus"
                pointSize: Theme.typography.callout.pixelSize
                color: root.hueColor
            }
        }
    }

    Rectangle {
        objectName: "separator"
        anchors.bottom: parent.bottom
        width: root.width
        height: 1
        color: Theme.colors.separator
    }
}

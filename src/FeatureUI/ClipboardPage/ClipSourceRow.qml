pragma ComponentBehavior: Bound
import QtQuick
import Vantle.ClipboardPage
import Vantle.Design
import Vantle.Theming

// One selectable row of a source list: icon, title, count and a checkmark
// when chosen, with a hover highlight.
PlainHandButton {
    id: root

    property string title
    property int count: -1
    property bool isSelected: false
    property string bundleID
    property string fallbackSymbol: "app"

    implicitHeight: Theme.metrics.rowHeight
    Accessible.name: root.title
    Accessible.selected: root.isSelected

    background: Rectangle {
        radius: Theme.metrics.cornerRadiusSmall
        color: root.isSelected ? Theme.colors.accentSoft : root.hovered ? Theme.colors.surfaceMuted : "transparent"
    }
    contentItem: Row {
        spacing: Theme.metrics.space(2)
        leftPadding: Theme.metrics.space(2)
        rightPadding: Theme.metrics.space(2)

        ClipSourceIcon {
            anchors.verticalCenter: parent.verticalCenter
            bundleID: root.bundleID
            fallbackSymbol: root.fallbackSymbol
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - 2 * Theme.metrics.space(2) - Theme.metrics.iconSize - countText.width - check.width
                - 3 * parent.spacing
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.typography.body
            color: Theme.colors.textPrimary
        }
        Text {
            id: countText
            anchors.verticalCenter: parent.verticalCenter
            visible: root.count >= 0
            width: visible ? implicitWidth : 0
            text: String(root.count)
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
        }
        Symbol {
            id: check
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.metrics.iconSize
            name: "checkmark"
            opacity: root.isSelected ? 1 : 0
            pointSize: Theme.typography.caption.pixelSize
            color: Theme.colors.accent
        }
    }
}

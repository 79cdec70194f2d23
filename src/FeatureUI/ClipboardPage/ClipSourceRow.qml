pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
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

    // The list gives the width; the title fills what the count leaves.
    implicitWidth: 200
    implicitHeight: Theme.metrics.rowHeight
    Accessible.name: root.title
    Accessible.selected: root.isSelected

    background: Rectangle {
        radius: Theme.metrics.cornerRadiusSmall
        color: root.isSelected ? Theme.colors.accentSoft : root.hovered ? Theme.colors.surfaceMuted : "transparent"
    }
    leftPadding: Theme.metrics.space(2)
    rightPadding: Theme.metrics.space(2)
    contentItem: RowLayout {
        spacing: Theme.metrics.space(2)

        ClipSourceIcon {
            Layout.alignment: Qt.AlignVCenter
            bundleID: root.bundleID
            fallbackSymbol: root.fallbackSymbol
        }
        Text {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font: Theme.typography.body
            color: Theme.colors.textPrimary
        }
        Text {
            Layout.alignment: Qt.AlignVCenter
            visible: root.count >= 0
            text: root.count >= 0 ? Number(root.count).toLocaleString(Qt.locale(), "f", 0) : ""
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
        }
        Symbol {
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: Theme.metrics.iconSize
            name: "checkmark"
            opacity: root.isSelected ? 1 : 0
            pointSize: Theme.typography.caption.pixelSize
            color: Theme.colors.accent
        }
    }
}

import QtQuick
import Vantle.Theming
import Vantle.Design

// A list's icon, bare: a symbol in the list's hue at `size` points
// (semibold, as the symbols are drawn), or an emoji as plain text at 1.15 ×
// `size`, never tinted. No frame or inset of its own.
Item {
    id: root

    // "symbol" or "emoji".
    property string kind: "symbol"
    property string text
    property string hue
    property real size: 15

    readonly property bool isEmoji: kind === "emoji"

    implicitWidth: isEmoji ? emoji.implicitWidth : symbol.implicitWidth
    implicitHeight: isEmoji ? emoji.implicitHeight : symbol.implicitHeight
    Accessible.ignored: true

    Symbol {
        id: symbol
        objectName: "listIconSymbol"
        anchors.centerIn: parent
        visible: !root.isEmoji
        name: root.isEmoji ? "" : root.text
        fill: true
        pointSize: root.size
        color: Theme.palette.color(root.hue)
    }
    Text {
        id: emoji
        objectName: "listIconEmoji"
        anchors.centerIn: parent
        visible: root.isEmoji
        text: root.isEmoji ? root.text : ""
        textFormat: Text.PlainText
        font.pixelSize: root.size * 1.15
    }
}

import QtQuick
import Vantle.Theming

// The mark of the item whose context menu is open: a soft accent tint with
// a 2-point accent border inside the edge, rounded like the item it covers
// (cornerRadiusMedium for rows, cornerRadiusSmall for chips). It draws
// only: it takes no input, so clicks and drags reach the item beneath, and
// it shows and hides at once.
Rectangle {
    id: root

    property real cornerRadius: Theme.metrics.cornerRadiusMedium

    readonly property color fill: Theme.colors.accentSoft

    radius: root.cornerRadius
    color: Qt.rgba(root.fill.r, root.fill.g, root.fill.b, root.fill.a * 0.5)
    border.width: 2
    border.color: Theme.colors.accent
    antialiasing: true
    enabled: false
    Accessible.ignored: true
}

import QtQuick
import Vantle.Theming

// The mark of the day a drag would drop on: a faint accent fill with a
// 2-wide accent outline over the whole day, square cornered, fading in and
// out; clicks and drags pass to the day beneath.
Rectangle {
    id: root

    property bool isTargeted: false

    color: Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, 0.08)
    border.width: 2
    border.color: Theme.colors.accent
    opacity: isTargeted ? 1 : 0
    visible: opacity > 0
    enabled: false
    Accessible.ignored: true

    Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
}

import QtQuick
import Vantle.Theming

// The tile behind today's cell in day headers and strips: the accent's soft
// tint, outlined inside its edge in the accent at 35 %. It fills the size it
// is given and reads nothing but the theme.
Rectangle {
    radius: Theme.metrics.cornerRadiusMedium
    color: Theme.colors.accentSoft
    border.width: Theme.metrics.borderWidth
    border.color: Qt.rgba(Theme.colors.accent.r, Theme.colors.accent.g, Theme.colors.accent.b, 0.35)
    Accessible.ignored: true
}

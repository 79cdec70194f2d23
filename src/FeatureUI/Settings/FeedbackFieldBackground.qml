import QtQuick
import Vantle.Theming

// The Feedback form's text fields: a rounded fill with an inner border,
// the accent at 1.5 points while the field has focus.
Rectangle {
    property bool focused: false

    radius: Theme.metrics.cornerRadiusMedium
    color: Theme.isDark ? Theme.colors.surfaceMuted : Theme.colors.surfaceElevated
    border.width: focused ? 1.5 : Theme.metrics.borderWidth
    border.color: focused ? Theme.colors.accent
                          : (Theme.isDark ? Theme.colors.cardBorder
                                          : Qt.rgba(Theme.colors.textTertiary.r, Theme.colors.textTertiary.g, Theme.colors.textTertiary.b, 0.3))
}

import QtQuick
import QtQuick.Templates as T
import Vantle.Theming

// The hairline between groups of a menu.
T.MenuSeparator {
    id: control

    readonly property ThemeView theme: ThemeScope.theme

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: theme.metrics.space(2)
    rightPadding: theme.metrics.space(2)
    topPadding: theme.metrics.space(1)
    bottomPadding: theme.metrics.space(1)

    contentItem: Rectangle {
        implicitWidth: 180
        implicitHeight: control.theme.metrics.borderWidth
        color: control.theme.colors.separator
    }
}

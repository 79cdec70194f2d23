import QtQuick
import QtQuick.Templates as T
import Vantle.Theming

// One title of the menu bar; its menu open or the pointer over it fills it.
T.MenuBarItem {
    id: control

    readonly property ThemeView theme: ThemeScope.theme

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: theme.metrics.space(3)
    rightPadding: theme.metrics.space(3)
    topPadding: theme.metrics.space(1)
    bottomPadding: theme.metrics.space(1)
    topInset: 2
    bottomInset: 2
    opacity: enabled ? 1 : 0.45
    font: theme.typography.body

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.theme.colors.textPrimary
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: control.theme.metrics.cornerRadiusSmall
        visible: control.highlighted || control.down || control.hovered
        color: control.highlighted || control.down ? control.theme.colors.accentSoft : control.theme.colors.surfaceMuted
    }
}

import QtQuick
import QtQuick.Templates as T
import Vantle.Theming

// A thin rounded thumb without a track, shown while scrolling or hovered.
T.ScrollBar {
    id: control

    readonly property ThemeView theme: ThemeScope.theme

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    padding: 2
    visible: control.policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height

    contentItem: Rectangle {
        implicitWidth: control.interactive ? 8 : 4
        implicitHeight: control.interactive ? 8 : 4
        radius: Math.min(width, height) / 2
        color: control.theme.colors.textPrimary
        opacity: control.policy === T.ScrollBar.AlwaysOn || (control.active && control.size < 1.0)
            ? (control.pressed ? 0.45 : control.hovered ? 0.35 : 0.25) : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 160
            }
        }
    }
}

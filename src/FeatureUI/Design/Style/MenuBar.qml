import QtQuick
import QtQuick.Templates as T
import Vantle.Theming

// The window's menu bar: titles on the window's own surface, no frame.
T.MenuBar {
    id: control

    readonly property ThemeView theme: ThemeScope.theme

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    spacing: 0
    leftPadding: theme.metrics.space(2)
    rightPadding: theme.metrics.space(2)

    delegate: MenuBarItem {}

    contentItem: Row {
        spacing: control.spacing
        Repeater {
            model: control.contentModel
        }
    }

    background: Rectangle {
        implicitHeight: control.theme.metrics.rowHeight
        color: control.theme.colors.background
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: control.theme.metrics.borderWidth
            color: control.theme.colors.separator
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// Tooltips on the elevated surface of the scope they are shown from (a
// sidebar row's tooltip is dark in a light window).
T.ToolTip {
    id: control

    readonly property ThemeView theme: ThemeScope.theme

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 4
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    margins: theme.metrics.space(1)
    leftPadding: theme.metrics.space(2)
    rightPadding: theme.metrics.space(2)
    topPadding: theme.metrics.space(1)
    bottomPadding: theme.metrics.space(1)
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent
    font: theme.typography.caption

    contentItem: Text {
        objectName: "toolTipText"
        text: control.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: control.font
        color: control.theme.colors.textPrimary
    }

    background: Item {
        ShadowRect {
            anchors.fill: parent
            radius: control.theme.metrics.cornerRadiusSmall
            color: control.theme.materials.shadowColor
            blur: 8
            offsetY: 2
        }
        Rectangle {
            objectName: "toolTipSurface"
            anchors.fill: parent
            radius: control.theme.metrics.cornerRadiusSmall
            color: control.theme.colors.surfaceElevated
            border.color: control.theme.colors.cardBorder
            border.width: control.theme.metrics.borderWidth
        }
    }
}

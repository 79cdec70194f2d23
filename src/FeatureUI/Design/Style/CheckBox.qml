import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// A rounded box in the accent colour when checked, the label beside it.
T.CheckBox {
    id: control

    readonly property ThemeView theme: ThemeScope.theme

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding,
        implicitIndicatorHeight + topPadding + bottomPadding)
    padding: theme.metrics.space(1)
    spacing: theme.metrics.space(2)
    opacity: enabled ? 1 : 0.45
    font: theme.typography.body
    AccessibleHint.defaultName: control.text

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    indicator: Rectangle {
        objectName: "checkBoxIndicator"
        readonly property real side: control.theme.metrics.iconSize * 1.1
        implicitWidth: side
        implicitHeight: side
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: side * 0.25
        color: control.checkState !== Qt.Unchecked ? control.theme.colors.accent : control.theme.colors.surfaceElevated
        border.width: control.checkState !== Qt.Unchecked ? 0 : 1.5
        border.color: control.theme.colors.textTertiary
        FocusRing {
            shown: control.visualFocus
            innerRadius: parent.radius
        }
        Symbol {
            anchors.centerIn: parent
            visible: control.checkState !== Qt.Unchecked
            name: control.checkState === Qt.PartiallyChecked ? "minus" : "checkmark"
            pointSize: parent.side * 0.6
            color: control.theme.colors.accentText
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.theme.colors.textPrimary
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}

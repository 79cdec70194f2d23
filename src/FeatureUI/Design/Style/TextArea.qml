import QtQuick
import QtQuick.Templates as T
import Vantle.Theming

// A multi-line field drawn like the TextField.
T.TextArea {
    id: control

    readonly property ThemeView theme: ThemeScope.theme

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding, implicitBackgroundWidth + leftInset + rightInset,
        placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding, implicitBackgroundHeight + topInset + bottomInset,
        placeholder.implicitHeight + topPadding + bottomPadding)
    padding: theme.metrics.space(2)
    font: theme.typography.body
    color: theme.colors.textPrimary
    selectionColor: theme.colors.selection
    selectedTextColor: theme.colors.textPrimary
    placeholderTextColor: theme.colors.textTertiary
    // Assistive tools read the placeholder as the field's name unless a page names it.
    Accessible.name: control.placeholderText
    opacity: enabled ? 1 : 0.45

    Text {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        textFormat: Text.PlainText
        font: control.font
        color: control.placeholderTextColor
        wrapMode: Text.Wrap
        visible: !control.length && !control.preeditText && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: control.renderType
    }

    cursorDelegate: Caret {
        field: control // qmllint disable unqualified
        stopsFieldBlink: true
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 2 * control.theme.metrics.rowHeight
        radius: control.theme.metrics.cornerRadiusSmall
        color: control.theme.colors.surfaceElevated
        border.width: control.activeFocus ? 2 : control.theme.metrics.borderWidth
        border.color: control.activeFocus ? control.theme.colors.focusRing : control.theme.colors.cardBorder
    }
}

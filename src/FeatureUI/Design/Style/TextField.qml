import QtQuick
import QtQuick.Templates as T
import Vantle.Theming

// A one-line field on the elevated surface with the card hairline, the
// accent ring while focused. Unfocused it shows the start of its text.
T.TextField {
    id: control

    readonly property ThemeView theme: ThemeScope.theme

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding,
        placeholder.implicitHeight + topPadding + bottomPadding)
    leftPadding: theme.metrics.space(2)
    rightPadding: theme.metrics.space(2)
    topPadding: theme.metrics.space(1)
    bottomPadding: theme.metrics.space(1)
    font: theme.typography.body
    color: theme.colors.textPrimary
    selectionColor: theme.colors.selection
    selectedTextColor: theme.colors.textPrimary
    placeholderTextColor: theme.colors.textTertiary
    // Assistive tools read the placeholder as the field's name unless a page names it.
    Accessible.name: control.placeholderText
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : 0.45
    // Unfocused, the field shows where its text starts, not a cut letter
    // left of where the caret last was.
    onActiveFocusChanged: if (!activeFocus) control.ensureVisible(0)
    onTextChanged: if (!activeFocus) control.cursorPosition = 0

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
        verticalAlignment: control.verticalAlignment
        visible: !control.length && !control.preeditText && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: control.renderType
    }

    cursorDelegate: Caret {
        field: control // qmllint disable unqualified
    }

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: control.theme.metrics.rowHeight
        radius: control.theme.metrics.cornerRadiusSmall
        color: control.theme.colors.surfaceElevated
        border.width: control.activeFocus ? 2 : control.theme.metrics.borderWidth
        border.color: control.activeFocus ? control.theme.colors.focusRing : control.theme.colors.cardBorder
    }
}

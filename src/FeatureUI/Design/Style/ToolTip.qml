import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// Tooltips on the elevated surface of the scope they are shown from (a
// sidebar row's tooltip is dark in a light window). Every tooltip opens
// beside and below the pointer, as the desktop's do (above it only where
// the window has no room below), so it hides neither the control it
// explains nor its neighbours; set as it opens, not bound, so it stays put
// while the pointer moves and never reads an owner that has gone. A
// tooltip without text draws nothing.
T.ToolTip {
    id: control

    readonly property ThemeView theme: ThemeScope.theme

    function place() {
        const owner = control.parent;
        if (!owner)
            return;
        const at = PopoverPlacement.toolTipPosition(owner, Qt.size(control.implicitWidth, control.implicitHeight));
        control.x = at.x;
        control.y = at.y;
    }
    onAboutToShow: control.place()
    onImplicitWidthChanged: if (control.visible) control.place()
    onImplicitHeightChanged: if (control.visible) control.place()

    opacity: control.text !== "" ? 1 : 0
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

import QtQuick
import QtQuick.Templates as T
import Vantle.Theming

// One title of the menu bar; its menu open or the pointer over it fills it.
// When its menu closes by anything but a click on the title (Escape, a
// pick, a click elsewhere), the bar leaves its open-menus mode even with the
// pointer resting on the title: the next click there opens the menu again,
// and passing over the other titles opens nothing.
T.MenuBarItem {
    id: control

    readonly property ThemeView theme: ThemeScope.theme

    // This title's own click is opening or closing its menu.
    property bool toggling: false
    property bool leaving: false
    function endToggle() {
        control.toggling = false;
    }
    // The bar still marks this title as the open one, its menu closed: a
    // click on the title of an open menu is what takes the bar out of its
    // open-menus mode, and the bar answers this one as that click.
    function leaveMenuMode() {
        if (!control.highlighted || control.toggling || (control.menu && control.menu.visible))
            return;
        control.leaving = true;
        control.triggered();
        control.leaving = false;
    }
    // Runs before the bar hears of the click.
    onTriggered: {
        if (control.leaving)
            return;
        control.toggling = true;
        Qt.callLater(control.endToggle); // qmllint disable type
    }
    Connections {
        target: control.menu
        function onAboutToHide() {
            if (!control.toggling && control.highlighted)
                Qt.callLater(control.leaveMenuMode); // qmllint disable type
        }
    }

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

import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// Every menu of the app: the elevated surface with the popover's corners,
// hairline and shadow, rows of the theme's row height (MenuItem).
T.Menu {
    id: control

    readonly property ThemeView theme: ThemeScope.theme
    // As a submenu: the symbol its entry in the parent menu shows.
    property string symbol: ""
    // Whether any entry shows a symbol or a checkmark: then every title keeps the slot.
    readonly property bool hasSymbols: {
        for (let index = 0; index < count; ++index) {
            const entry = itemAt(index) as T.MenuItem;
            if (entry && (entry.checkable || entry.icon.name !== "" || String(entry.icon.source) !== ""))
                return true;
        }
        return false;
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    margins: 0
    padding: theme.metrics.space(1)
    overlap: theme.metrics.space(1)

    delegate: MenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        model: control.contentModel
        interactive: Window.window ? contentHeight + control.topPadding + control.bottomPadding > Window.window.height : false
        clip: true
        currentIndex: control.currentIndex
        ScrollBar.vertical: ScrollBar {}
    }

    background: Item {
        implicitWidth: 220
        implicitHeight: control.theme.metrics.rowHeight
        // The padding above and below the rows is the menu's too.
        PopupInputShield {}
        ShadowRect {
            anchors.fill: parent
            radius: control.theme.metrics.cornerRadiusMedium
            color: control.theme.materials.shadowColor
            blur: 16
            offsetY: 6
        }
        Rectangle {
            objectName: "menuSurface"
            anchors.fill: parent
            radius: control.theme.metrics.cornerRadiusMedium
            color: control.theme.colors.surfaceElevated
            border.color: control.theme.colors.cardBorder
            border.width: control.theme.metrics.borderWidth
        }
    }
}

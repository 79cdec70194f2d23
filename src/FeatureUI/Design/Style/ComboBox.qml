pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vantle.Design
import Vantle.Theming

// The outlined button look with a chevron; its list opens on the menu surface.
T.ComboBox {
    id: control

    readonly property ThemeView theme: ThemeScope.theme

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding,
        implicitIndicatorHeight + topPadding + bottomPadding)
    leftPadding: theme.metrics.space(3)
    rightPadding: theme.metrics.space(3) + indicator.width + spacing
    spacing: theme.metrics.space(2)
    opacity: enabled ? 1 : 0.45
    font: theme.typography.callout

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    delegate: MenuItem {
        required property var model
        required property int index
        width: ListView.view ? ListView.view.width : implicitWidth
        // A list of objects names its field through modelData; an item model
        // through its role.
        text: control.textRole ? (model[control.textRole] ?? model.modelData?.[control.textRole] ?? "") : (model.modelData ?? "")
        highlighted: control.highlightedIndex === index
        checkable: true
        checked: control.currentIndex === index
        hoverEnabled: control.hoverEnabled
    }

    indicator: Symbol {
        x: control.width - width - control.theme.metrics.space(3)
        y: control.topPadding + (control.availableHeight - height) / 2
        name: "chevron.down"
        pointSize: control.theme.metrics.iconSize * 0.7
        color: control.theme.colors.textSecondary
    }

    contentItem: Text {
        text: control.displayText
        textFormat: Text.PlainText
        font: control.font
        color: control.theme.colors.textPrimary
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: 140
        implicitHeight: control.theme.metrics.rowHeight
        radius: control.theme.metrics.cornerRadiusMedium
        color: control.down ? control.theme.colors.surfaceMuted : control.theme.colors.surfaceElevated
        border.width: control.visualFocus ? 2 : control.theme.metrics.borderWidth
        border.color: control.visualFocus ? control.theme.colors.focusRing : control.theme.colors.separator
    }

    popup: T.Popup {
        y: control.height + 2
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 320)
        padding: control.theme.metrics.space(1)

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            // The template's model type is not exposed to QML tools.
            model: control.delegateModel // qmllint disable type
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            ScrollBar.vertical: ScrollBar {}
        }

        background: Item {
            PopupInputShield {}
            ShadowRect {
                anchors.fill: parent
                radius: control.theme.metrics.cornerRadiusMedium
                color: control.theme.materials.shadowColor
                blur: 16
                offsetY: 6
            }
            Rectangle {
                anchors.fill: parent
                radius: control.theme.metrics.cornerRadiusMedium
                color: control.theme.colors.surfaceElevated
                border.color: control.theme.colors.cardBorder
                border.width: control.theme.metrics.borderWidth
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// The full-width capsule label of an option that opens a menu, popover or
// choice; the host wraps it in the button or menu that takes the press.
// `isEnabled` greys only the title.
Item {
    id: root

    property string title
    property string systemImage
    property bool showsChevron: true
    property bool isEnabled: true

    readonly property var look: EventEditorLooks.look(EventEditorLooks.OptionsFieldLabel, root.isEnabled ? 0 : EventEditorLooks.Disabled,
        "transparent", Theme.colors, Theme.isDark, Theme.metrics.borderWidth)
    readonly property real horizontalPadding: Theme.metrics.space(3) + 2

    implicitWidth: (icon.visible ? icon.width + Theme.metrics.space(2) : 0) + titleText.implicitWidth + Theme.metrics.space(1)
        + (chevron.visible ? chevron.width + Theme.metrics.space(2) : 0) + 2 * horizontalPadding
    implicitHeight: 40
    Layout.fillWidth: true
    containmentMask: ShapeMask {
        shape: ShapeMask.Capsule
        width: root.width
        height: root.height
    }

    Rectangle {
        objectName: "fieldLabelFill"
        anchors.fill: parent
        radius: height / 2
        color: root.look.fill
        border.color: root.look.border
        border.width: root.look.borderWidth
    }
    Symbol {
        id: icon
        x: root.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: root.systemImage.length > 0
        name: root.systemImage
        pointSize: Theme.typography.callout.pixelSize
        color: Theme.colors.textSecondary
    }
    Text {
        id: titleText
        objectName: "fieldLabelTitle"
        x: icon.visible ? icon.x + icon.width + Theme.metrics.space(2) : root.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, (chevron.visible ? chevron.x - Theme.metrics.space(2) : root.width - root.horizontalPadding) - x
            - Theme.metrics.space(1))
        text: root.title
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        font: Fonts.weighted(Theme.typography.callout, Font.Medium)
        color: root.look.foreground
    }
    Symbol {
        id: chevron
        x: root.width - root.horizontalPadding - width
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showsChevron
        name: "chevron.down"
        pointSize: Theme.typography.caption.pixelSize
        color: Theme.colors.textSecondary
    }
}

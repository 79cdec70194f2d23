pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.ReminderInspector
import Vantle.Theming

// The closed face of an inspector menu: an optional tinted symbol, the title
// on one line cut at its end (tertiary while a placeholder) and the
// up-and-down chevron at the trailing edge, in the field chrome without focus.
InspectorFieldChrome {
    id: root

    property string title
    property string systemImage
    property var iconTint: null
    property bool isPlaceholder: false

    isFocused: false

    Item {
        anchors.fill: parent
        implicitHeight: Math.max(titleText.implicitHeight, 30)
        implicitWidth: (glyph.visible ? glyph.width + Theme.metrics.space(2) : 0) + titleText.implicitWidth + Theme.metrics.space(1) + chevron.width

        Symbol {
            id: glyph
            objectName: "fieldIcon"
            visible: root.systemImage.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: root.systemImage
            pointSize: Theme.typography.caption.pointSize
            color: (root.iconTint === null || root.iconTint === undefined) ? Theme.colors.textSecondary : root.iconTint
        }
        Text {
            id: titleText
            objectName: "fieldTitle"
            anchors.verticalCenter: parent.verticalCenter
            x: glyph.visible ? glyph.width + Theme.metrics.space(2) : 0
            width: Math.max(0, parent.width - x - Theme.metrics.space(1) - chevron.width)
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: Fonts.weighted(Theme.typography.callout, Font.Medium)
            color: root.isPlaceholder ? Theme.colors.textTertiary : Theme.colors.textPrimary
        }
        Symbol {
            id: chevron
            objectName: "fieldChevron"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            name: "chevron.up.chevron.down"
            pointSize: 9
            color: Theme.colors.textSecondary
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.EventEditor
import Vantle.Theming

// A field's current value with a downward chevron, in the field chrome and
// never focused: the label of the button or menu that opens a choice. A
// long value shrinks to 80 % of its size, then is cut; the chevron always
// stays at the trailing edge.
EventFieldChrome {
    id: root

    property string title

    isFocused: false

    Item {
        anchors.fill: parent
        // The title's full size, whatever the fitting shrank it to.
        implicitWidth: fullTitle.advanceWidth + Theme.metrics.space(1) + chevron.width

        TextMetrics {
            id: fullTitle
            font: value.font
            text: root.title
        }

        Text {
            id: value
            objectName: "valueText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(fullTitle.advanceWidth, parent.width - chevron.width - Theme.metrics.space(1))
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: root.title
            textFormat: Text.PlainText
            font: Fonts.weighted(Theme.typography.body, Font.Medium)
            color: Theme.colors.textPrimary
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, Math.ceil(Theme.typography.body.pixelSize * 0.8))
            elide: Text.ElideRight
        }
        Symbol {
            id: chevron
            objectName: "valueChevron"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.down"
            pointSize: Theme.typography.caption.pixelSize
            color: Theme.colors.textSecondary
        }
    }
}

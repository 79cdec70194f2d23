pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming

// The hour labels down a timeline's gutter, each ending two spacing steps
// short of the gutter's trailing edge and lifted to straddle its hour's
// line; midnight's, when shown, sits at the top unlifted.
Item {
    id: root

    // 24 texts, one per hour.
    property var labels: []
    property real hourHeight: 0
    property bool showsMidnight: true

    height: 24 * root.hourHeight
    Accessible.ignored: true

    Repeater {
        model: root.labels
        delegate: Text {
            required property string modelData
            required property int index
            x: root.width - Theme.metrics.space(2) - implicitWidth
            y: index * root.hourHeight - (index > 0 ? Theme.metrics.space(1) + 1 : 0)
            visible: index > 0 || root.showsMidnight
            text: modelData
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
        }
    }
}

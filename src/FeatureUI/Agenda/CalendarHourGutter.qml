pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming

// The hour labels down a timeline's gutter, each ending two spacing steps
// short of the gutter's trailing edge and lifted to straddle its hour's
// line; midnight's, when shown, sits at the top unlifted. A timeline opening
// at an hour scrolls to `openingY`, which keeps that hour's lifted label whole.
Item {
    id: root

    // 24 texts, one per hour.
    property var labels: []
    property real hourHeight: 0
    property bool showsMidnight: true
    // How far a label stands above its hour's line.
    readonly property real labelLift: Theme.metrics.space(1) + 1

    // The content y to put at a viewport's top to open on `hour`: its line
    // just below, with room for the label lifted above it.
    function openingY(hour: int): real {
        return Math.max(0, hour * root.hourHeight - (hour > 0 ? root.labelLift : 0));
    }

    height: 24 * root.hourHeight
    Accessible.ignored: true

    Repeater {
        model: root.labels
        delegate: Text {
            required property string modelData
            required property int index
            x: root.width - Theme.metrics.space(2) - implicitWidth
            y: index * root.hourHeight - (index > 0 ? root.labelLift : 0)
            visible: index > 0 || root.showsMidnight
            text: modelData
            textFormat: Text.PlainText
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
        }
    }
}

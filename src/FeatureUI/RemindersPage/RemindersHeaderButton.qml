import QtQuick
import Vantle.Design
import Vantle.Theming

// A round icon button of the lists' headers (0.8 × the row height) with its
// tooltip made on first hover.
CircleIconButton {
    id: root

    property string help

    diameter: Theme.metrics.rowHeight * 0.8
    hoverEnabled: true

    HoverToolTip {
        anchors.fill: parent
        text: root.help
        shown: root.hovered && root.help !== ""
    }
}

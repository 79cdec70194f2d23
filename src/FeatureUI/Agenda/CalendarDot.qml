import QtQuick
import Vantle.Design
import Vantle.Theming

// The colour swatch beside a calendar's name: the calendar's stored colour
// (its alpha as transparency), else the accent colour. The name beside it
// carries the meaning, so the dot is hidden from accessibility.
Item {
    id: root

    // "#RRGGBB" or "#RRGGBBAA"; empty or unreadable draws the accent colour.
    property string hex

    readonly property color accent: Theme.colors.accent
    readonly property color color: CategoryGlyph.calendarColorFor(root.hex, root.accent)

    implicitWidth: Theme.metrics.space(2)
    implicitHeight: Theme.metrics.space(2)
    Accessible.ignored: true

    Rectangle {
        objectName: "calendarDotFill"
        anchors.centerIn: parent
        width: Theme.metrics.space(2)
        height: width
        radius: width / 2
        color: root.color
    }
}

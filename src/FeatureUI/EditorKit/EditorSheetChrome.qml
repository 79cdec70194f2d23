import QtQuick
import Vantle.Theming

// Frames a whole editor sheet: 820 points wide, space(6) at the sides and
// top, space(5) at the bottom, on the theme's background. The sheet host
// reads `sheetBackground` and `sheetPadding` off the sheet it presents and
// paints its card in that colour edge to edge, rounded corners included.
Item {
    id: root

    default property alias content: column.data
    readonly property color sheetBackground: Theme.colors.background
    readonly property real sheetPadding: 0

    implicitWidth: 820
    implicitHeight: column.implicitHeight + Theme.metrics.space(6) + Theme.metrics.space(5)

    Column {
        id: column
        x: Theme.metrics.space(6)
        y: Theme.metrics.space(6)
        width: root.width - 2 * Theme.metrics.space(6)
        spacing: Theme.metrics.space(4)
    }
}

import QtQuick
import Vantle.Theming

// The fill that ends an editor popover's content: the elevated surface,
// the popover's own colour, so content and popover read as one. No inset
// of its own: the host pads what it puts inside.
Rectangle {
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    color: Theme.colors.surfaceElevated
    // The popover's own corners, so the fill never squares them off.
    radius: Theme.metrics.cornerRadiusMedium

    Item {
        id: holder
        anchors.fill: parent
    }
}

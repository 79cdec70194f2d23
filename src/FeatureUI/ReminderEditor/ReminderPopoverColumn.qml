import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.Theming

// The frame of the sheet's popovers: a column on the popover surface,
// space(3) inside and between, at a fixed width.
EditorPopoverSurface {
    id: root

    property real contentWidth: 288
    default property alias rows: column.data

    implicitWidth: root.contentWidth
    implicitHeight: column.implicitHeight + 2 * Theme.metrics.space(3)

    ColumnLayout {
        id: column
        x: Theme.metrics.space(3)
        y: Theme.metrics.space(3)
        width: root.contentWidth - 2 * Theme.metrics.space(3)
        spacing: Theme.metrics.space(3)
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.Theming

// A captioned field: a small title above the host's control (the child
// declared in it, which fills the width when it asks to), both at the
// leading edge, taking the width it is given.
ColumnLayout {
    id: root

    property string title

    spacing: Theme.metrics.space(2)
    Layout.fillWidth: true

    Text {
        objectName: "detailFieldTitle"
        Layout.alignment: Qt.AlignLeft
        text: root.title
        textFormat: Text.PlainText
        font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
        color: Theme.colors.textSecondary
        Accessible.ignored: true
    }
}

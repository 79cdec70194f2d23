import QtQuick
import Vantle.Design
import Vantle.Theming

// A caption (a heading) over chips that wrap onto further lines.
Column {
    id: root

    property string label
    default property alias chips: flow.data

    spacing: Theme.metrics.space(1)

    Text {
        text: root.label
        textFormat: Text.PlainText
        color: Theme.colors.textTertiary
        font: Fonts.weighted(Theme.typography.caption, Font.DemiBold)
        Accessible.role: Accessible.Heading
        Accessible.name: root.label
    }
    Flow {
        id: flow
        objectName: "chipFlow"
        width: root.width
        spacing: Theme.metrics.space(1)
    }
}

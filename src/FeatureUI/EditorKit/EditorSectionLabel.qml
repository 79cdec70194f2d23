import QtQuick
import Vantle.Design
import Vantle.Theming

// The caption above an editor section: a tinted symbol and a title, read
// as one heading.
Row {
    id: root

    property string title
    property string systemImage
    property color tint: Theme.colors.accent

    spacing: Theme.metrics.space(2)
    Accessible.role: Accessible.Heading
    Accessible.name: root.title

    Symbol {
        anchors.verticalCenter: parent.verticalCenter
        name: root.systemImage
        pointSize: Theme.typography.body.pixelSize
        color: root.tint
        Accessible.ignored: true
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textFormat: Text.PlainText
        color: Theme.colors.textSecondary
        font: Fonts.weighted(Theme.typography.body, Font.DemiBold)
        Accessible.ignored: true
    }
}

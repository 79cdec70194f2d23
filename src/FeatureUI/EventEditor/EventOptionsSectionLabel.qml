pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming

// The heading of a section of the options panel: a tinted symbol, the
// title and, with a help text, a question mark that shows it.
Row {
    id: root

    property string title
    property string systemImage
    property color tint: Theme.colors.accent
    property string help

    spacing: Theme.metrics.space(2)
    Accessible.role: Accessible.Heading
    Accessible.name: root.title

    Item {
        width: 22
        height: heading.implicitHeight
        anchors.verticalCenter: parent.verticalCenter
        Symbol {
            anchors.centerIn: parent
            name: root.systemImage
            pointSize: Theme.typography.body.pixelSize
            color: root.tint
        }
    }
    Text {
        id: heading
        objectName: "sectionTitle"
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textFormat: Text.PlainText
        font: Fonts.weighted(Theme.typography.body, Font.DemiBold)
        color: Theme.colors.textPrimary
    }
    Item {
        objectName: "sectionHelp"
        visible: root.help.length > 0
        width: helpMark.width
        height: helpMark.height
        anchors.verticalCenter: parent.verticalCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: root.help
        Symbol {
            id: helpMark
            name: "questionmark.circle"
            pointSize: Theme.typography.caption.pixelSize
            color: Theme.colors.textTertiary
        }
        HoverHandler { id: helpHover }
        ToolTip.visible: helpHover.hovered
        ToolTip.text: root.help
        ToolTip.delay: 400
    }
}

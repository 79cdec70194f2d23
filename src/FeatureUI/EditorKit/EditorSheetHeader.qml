import QtQuick
import QtQuick.Layouts
import Vantle.Design
import Vantle.Theming

// A sheet's top row: a bold title (a heading) over its subtitle, and the
// host's controls on the trailing side, at least space(3) away.
RowLayout {
    id: root

    property string title
    property string subtitle
    default property alias trailing: trailingRow.data

    spacing: Theme.metrics.space(3)

    ColumnLayout {
        spacing: 2
        Text {
            objectName: "sheetTitle"
            text: root.title
            textFormat: Text.PlainText
            color: Theme.colors.textPrimary
            font: Fonts.weighted(Theme.typography.title, Font.Bold)
            Accessible.role: Accessible.Heading
            Accessible.name: root.title
        }
        Text {
            text: root.subtitle
            textFormat: Text.PlainText
            color: Theme.colors.textSecondary
            font: Theme.typography.body
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.minimumWidth: Theme.metrics.space(3)
    }
    Row {
        id: trailingRow
        spacing: Theme.metrics.space(2)
    }
}

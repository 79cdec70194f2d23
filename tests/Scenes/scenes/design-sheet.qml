import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design

// A sheet over the dimmed window, sized by its content.
CanvasBackground {
    id: root

    implicitWidth: 900
    implicitHeight: 600

    PageHeader {
        x: 32
        y: 32
        width: root.width - 64
        symbol: "calendar"
        title: "Calendar"
        subtitle: "Wednesday, December 16"
    }

    SheetHost {
        id: host
    }

    Component {
        id: editor
        ColumnLayout {
            spacing: Theme.metrics.space(3)
            CardHeader {
                Layout.fillWidth: true
                Layout.preferredWidth: 360
                title: "New list"
            }
            Text {
                Layout.fillWidth: true
                text: "Lists keep reminders together. Give this one a name and a colour."
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.typography.body
                color: Theme.colors.textSecondary
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: Theme.metrics.space(2)
                SecondaryButton { text: "Cancel" }
                PrimaryButton { text: "Create" }
            }
        }
    }

    Component.onCompleted: host.present(editor, {})
}

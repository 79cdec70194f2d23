import QtQuick
import Vantle.Theming
import Vantle.Design

// Every entry of the symbol table with its name, then the fallback glyph.
Rectangle {
    id: root

    readonly property int columns: 8
    readonly property int cell: 112

    color: Theme.colors.background
    implicitWidth: columns * cell + 32
    implicitHeight: grid.implicitHeight + 32

    Grid {
        id: grid
        x: 16
        y: 16
        columns: root.columns

        Repeater {
            model: Symbols.names
            delegate: Column {
                id: entry
                required property string modelData
                width: root.cell
                height: 56
                spacing: 4
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: entry.modelData
                    pointSize: 24
                    color: Theme.colors.textPrimary
                }
                Text {
                    width: root.cell - 4
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideMiddle
                    text: entry.modelData
                    textFormat: Text.PlainText
                    font: Theme.typography.caption
                    color: Theme.colors.textSecondary
                }
            }
        }
        Column {
            width: root.cell
            height: 56
            spacing: 4
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 24
                height: 24
                sourceSize: Qt.size(24, 24)
                source: Symbols.fallbackSource
            }
            Text {
                width: root.cell - 4
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("(unknown name)")
                font: Theme.typography.caption
                color: Theme.colors.danger
            }
        }
    }
}

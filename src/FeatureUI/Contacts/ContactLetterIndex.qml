pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// The rail beside the contacts: one button per entry (the pin for the
// pinned section, then the letters). Entries without a section are
// disabled; the current one sits on an accent circle. Entries shrink, up to
// 20 points each, when the rail has less room.
Rectangle {
    id: root

    // The model's indexEntries: entry, isPinnedEntry, available, accessibleName.
    required property var entries
    property string current
    signal jump(string entry)

    readonly property real entryHeight: column.count > 0 ? Math.max(0, Math.min(20, (root.height - 2 * Theme.metrics.space(2)) / column.count)) : 0

    implicitWidth: 22 + 2 * Theme.metrics.space(1)
    implicitHeight: column.count * 20 + 2 * Theme.metrics.space(2)
    radius: width / 2
    color: Theme.colors.surfaceMuted
    Accessible.role: Accessible.Grouping
    Accessible.name: "Contacts index"

    Column {
        anchors.centerIn: parent
        spacing: 0

        Repeater {
            id: column
            model: root.entries

            PlainHandButton {
                id: entryButton
                required property string entry
                required property bool isPinnedEntry
                required property bool available
                required property string accessibleName
                readonly property bool isCurrent: root.current === entryButton.entry

                objectName: "indexEntry_" + entry
                width: 22
                height: root.entryHeight
                enabled: entryButton.available
                Accessible.name: entryButton.accessibleName
                onClicked: root.jump(entryButton.entry)

                contentItem: Item {
                    Rectangle {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height)
                        height: width
                        radius: width / 2
                        visible: entryButton.isCurrent
                        color: Theme.colors.accent
                    }
                    Symbol {
                        anchors.centerIn: parent
                        visible: entryButton.isPinnedEntry
                        name: "pin.fill"
                        pointSize: Math.min(12, entryButton.height * 0.7)
                        color: entryButton.isCurrent ? Theme.colors.accentText : (entryButton.available ? Theme.colors.accent : Theme.colors.textTertiary)
                        opacity: entryButton.isCurrent || entryButton.available ? 1 : 0.5
                    }
                    Text {
                        anchors.centerIn: parent
                        visible: !entryButton.isPinnedEntry
                        text: entryButton.entry
                        textFormat: Text.PlainText
                        font: Fonts.weighted(Theme.typography.caption, entryButton.isCurrent ? Font.Bold : Font.DemiBold)
                        fontSizeMode: Text.VerticalFit
                        minimumPixelSize: 6
                        height: Math.max(1, entryButton.height)
                        verticalAlignment: Text.AlignVCenter
                        color: entryButton.isCurrent ? Theme.colors.accentText : (entryButton.available ? Theme.colors.accent : Theme.colors.textTertiary)
                        opacity: entryButton.isCurrent || entryButton.available ? 1 : 0.5
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Theming
import Vantle.Notch

// One note of the notes tab as a tile: thumbnail, title, snippet (or
// "Locked") and how long ago it changed, each on one line so every card has
// the same height. The outline takes no clicks; the whole tile opens the note.
NotchTileButton {
    id: root

    required property string noteId
    required property string title
    required property string snippet
    required property bool isLocked
    required property string relativeTime
    required property url thumbnailURL
    readonly property string helpText: "Open “" + title + "”"

    signal openNote(string noteId)

    Accessible.name: root.helpText
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: root.helpText

    onClicked: root.openNote(root.noteId)

    contentItem: Item { // qmllint disable deferred-property-id
        implicitWidth: row.implicitWidth + 2 * Theme.metrics.space(2)
        implicitHeight: row.implicitHeight + 2 * Theme.metrics.space(2)

        Row {
            id: row
            x: Theme.metrics.space(2)
            y: Theme.metrics.space(2)
            width: parent.width - 2 * Theme.metrics.space(2)
            spacing: Theme.metrics.space(2)

            NoteThumbnail {
                objectName: "cardThumbnail"
                title: root.title
                isLocked: root.isLocked
                thumbnailURL: root.thumbnailURL
                size: 36
            }
            Column {
                width: row.width - 36 - row.spacing
                spacing: 1

                Text {
                    objectName: "cardTitle"
                    width: parent.width
                    text: root.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                    color: Theme.colors.textPrimary
                }
                Text {
                    objectName: "cardSnippet"
                    width: parent.width
                    text: root.snippet
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.typography.caption
                    color: Theme.colors.textSecondary
                }
                Text {
                    objectName: "cardTime"
                    width: parent.width
                    text: root.relativeTime
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.typography.caption
                    color: Theme.colors.textTertiary
                }
            }
        }

        // The outline, inside the card's bounds.
        Rectangle {
            objectName: "cardOutline"
            anchors.fill: parent
            color: "transparent"
            radius: Theme.metrics.cornerRadiusMedium
            border.width: Theme.metrics.borderWidth
            border.color: Theme.isDark ? Theme.colors.cardBorder : Qt.rgba(Theme.colors.textPrimary.r, Theme.colors.textPrimary.g,
                Theme.colors.textPrimary.b, 0.1)
        }
    }
}

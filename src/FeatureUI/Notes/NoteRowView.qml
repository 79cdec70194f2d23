pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// One note of the notes list: the picture or the glyph its title suggests,
// the title with its pin and lock marks and the time since it changed, then
// the snippet with up to four tags, or the locked notice. The selected note
// sits on a tinted rounded background. The row has no gestures of its own.
Item {
    id: root

    property string title
    property string storedTitle
    property string snippet
    property string timeText
    property bool isPinned: false
    property bool isLocked: false
    property var tags: []
    property string thumbnail
    property bool isSelected: false

    readonly property real inset: Theme.metrics.space(2)
    readonly property real markSize: Theme.metrics.iconSize * 0.6
    readonly property var glyph: CategoryGlyph.glyphFor(root.storedTitle, "note.text", "yellow")
    readonly property bool showsImage: picture.ready

    implicitHeight: Math.max(44, column.implicitHeight) + 2 * root.inset
    implicitWidth: 44 + Theme.metrics.space(3) + column.implicitWidth + 2 * root.inset

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        radius: Theme.metrics.cornerRadiusMedium
        color: root.isSelected ? Theme.colors.accentSoft : "transparent"
    }

    Item {
        id: thumb
        objectName: "rowThumbnail"
        x: root.inset
        y: root.inset
        width: 44
        height: 44

        NoteThumbnailImage {
            id: picture
            objectName: "rowPicture"
            anchors.fill: parent
            radius: Theme.metrics.cornerRadiusSmall
            source: root.thumbnail
            visible: ready
        }
        IconTile {
            objectName: "rowGlyph"
            anchors.fill: parent
            visible: !picture.ready
            size: 44
            symbol: String(root.glyph.symbol)
            hue: String(root.glyph.hue)
        }
    }

    Column {
        id: column
        x: thumb.x + thumb.width + Theme.metrics.space(3)
        y: root.inset
        width: Math.max(0, root.width - x - root.inset)
        spacing: Theme.metrics.space(1)

        Item {
            id: titleLine
            width: column.width
            height: Math.max(titleText.implicitHeight, time.implicitHeight)

            Row {
                id: marks
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.metrics.space(1)

                Symbol {
                    objectName: "pinMark"
                    visible: root.isPinned
                    anchors.verticalCenter: parent.verticalCenter
                    name: "pin.fill"
                    pointSize: root.markSize
                    color: Theme.colors.accent
                }
                Symbol {
                    objectName: "lockMark"
                    visible: root.isLocked
                    anchors.verticalCenter: parent.verticalCenter
                    name: "lock.fill"
                    pointSize: root.markSize
                    color: Theme.colors.textTertiary
                }
            }
            Text {
                id: titleText
                objectName: "rowTitle"
                readonly property real lead: marks.visibleChildren.length > 0 ? marks.width + Theme.metrics.space(1) : 0
                anchors.verticalCenter: parent.verticalCenter
                x: lead
                width: Math.max(0, titleLine.width - lead - (time.visible ? time.implicitWidth + Theme.metrics.space(1) : 0))
                text: root.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Fonts.weighted(Theme.typography.body, Font.Medium)
                color: Theme.colors.textPrimary
            }
            Text {
                id: time
                objectName: "rowTime"
                visible: root.timeText.length > 0
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                text: root.timeText
                textFormat: Text.PlainText
                font: Theme.typography.caption
                color: Theme.colors.textTertiary
            }
        }

        Text {
            objectName: "lockedNotice"
            visible: root.isLocked
            width: column.width
            text: qsTr("This note is locked")
            wrapMode: Text.Wrap
            font: Theme.typography.caption
            color: Theme.colors.textTertiary
        }
        Text {
            objectName: "rowSnippet"
            visible: !root.isLocked
            width: column.width
            text: root.snippet
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: Theme.typography.caption
            color: Theme.colors.textSecondary
        }
        Row {
            objectName: "rowTags"
            visible: !root.isLocked && root.tags.length > 0
            spacing: Theme.metrics.space(1)
            clip: true
            width: Math.min(implicitWidth, column.width)

            Repeater {
                model: root.isLocked ? [] : root.tags
                TagChip {
                    required property string modelData
                    text: modelData
                    hue: "indigo"
                }
            }
        }
    }
}

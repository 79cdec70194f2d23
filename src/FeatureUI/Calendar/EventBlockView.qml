pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Theming

// One event occurrence as a tinted block: `look` is what the event block
// rules decided (EventBlockLook), `timeline` fills the frame it is given with
// the glyph tile, the texts and, when they fit, the attendees and the join
// chip; `compact` is one line as tall as its text. Passive: no input, no
// hover. Clipped to its rounded rectangle without a layer of its own, and
// only when its content does not fit: a clip breaks the renderer's batches,
// so a week of blocks that all clip draws each one on its own.
//
// Given a `contentLayer` (an item over the blocks with the block's parent's
// coordinates), the block draws its symbol, texts and trailing content there
// and keeps only its fills: the renderer then draws every block's fills, then
// every symbol, then every text, each kind in one batch, where blocks that
// each draw fill, symbol and text in turn cost it a batch per symbol and per
// text. Only for blocks that nothing overlaps: a raised block keeps its content.
Item {
    id: root

    property var look: ({})
    property bool timeline: true
    property bool isSelected: false
    property Item contentLayer: null

    readonly property real space: Theme.metrics.space(1)
    readonly property real radius: Theme.metrics.cornerRadiusSmall
    readonly property color tint: (root.look.tint === undefined || root.look.tint === "") ? Theme.colors.accent : root.look.tint
    readonly property bool twoLines: root.timeline && root.look.twoLines === true
    readonly property var attendees: root.look.attendees !== undefined ? root.look.attendees : []
    readonly property string joinService: root.look.joinService !== undefined ? root.look.joinService : ""
    readonly property bool hasTrailing: root.timeline && (root.attendees.length > 0 || root.joinService.length > 0)
    // The first row (with the trailing content) shows only when its ideal width fits.
    readonly property bool showsTrailing: root.hasTrailing
        && tile.width + texts.implicitWidth + trailing.implicitWidth + 3 * root.space + 2 * root.space <= root.width

    implicitWidth: 160
    implicitHeight: root.timeline ? 48 : texts.implicitHeight + 4

    Accessible.role: Accessible.StaticText
    Accessible.name: root.look.accessibleName !== undefined ? root.look.accessibleName : ""

    Rectangle {
        id: fill
        anchors.fill: parent
        radius: root.radius
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.tint.a * Theme.colors.eventFillOpacity)
        readonly property bool tileOverflows: tile.visible && (tile.x + tile.width > fill.width || tile.y + tile.height > fill.height)
        clip: fill.tileOverflows

        Rectangle {
            id: tile
            objectName: "eventGlyphTile"
            visible: root.timeline
            x: root.space
            y: root.space
            width: root.timeline ? Theme.metrics.iconSize + 6 : 0
            height: Theme.metrics.iconSize + 6
            radius: root.radius * 0.6
            readonly property color hue: Theme.palette.color(root.look.glyphHue !== undefined ? root.look.glyphHue : "indigo")
            color: Qt.rgba(tile.hue.r, tile.hue.g, tile.hue.b, Theme.palette.fillOpacity)
            Accessible.ignored: true
        }
    }

    // The block's content over its fills, here or in `contentLayer`, clipped
    // to the block as the fill was when something does not fit.
    Item {
        id: content
        readonly property bool layered: root.contentLayer !== null
        parent: content.layered ? root.contentLayer : root
        x: content.layered ? root.x : 0
        y: content.layered ? root.y : 0
        z: content.layered ? root.z : 0
        width: root.width
        height: root.height
        visible: root.visible
        opacity: content.layered ? root.opacity : 1
        clip: fill.tileOverflows || (trailing.visible && trailing.y + trailing.height > fill.height) || texts.y + texts.height > fill.height + 0.5

        // The tile's frame (nothing drawn), so the symbol centres on it as on the tile.
        Item {
            visible: tile.visible
            x: tile.x
            y: tile.y
            width: tile.width
            height: tile.height

            Symbol {
                anchors.centerIn: parent
                width: Theme.metrics.iconSize * 0.6
                height: width
                name: root.look.glyphSymbol !== undefined ? root.look.glyphSymbol : "calendar"
                pointSize: Theme.metrics.iconSize * 0.6
                color: tile.hue
            }
        }

        // Title and time: one row for compact blocks and short timeline
        // blocks, title over time from 25 minutes on.
        Item {
            id: texts
            objectName: "eventTexts"
            x: root.timeline ? tile.x + tile.width + root.space : root.space
            y: root.timeline ? root.space : 2
            width: Math.max(0, (root.showsTrailing ? trailing.x - root.space : fill.width - root.space) - x)
            height: root.timeline ? Math.max(0, fill.height - 2 * root.space) : implicitHeight
            // The texts' natural widths come from their fonts: an eliding
            // text's implicit width follows the width it is given, and the
            // width given here follows this (through showsTrailing), so
            // bound to the texts' own the two looped.
            readonly property real titleWidth: Math.ceil(titleMetrics.advanceWidth(root.look.title !== undefined ? root.look.title : ""))
            readonly property real timeWidth: Math.ceil(timeMetrics.advanceWidth(root.look.timeText !== undefined ? root.look.timeText : ""))
            implicitWidth: root.twoLines ? Math.max(texts.titleWidth, texts.timeWidth) : texts.titleWidth + root.space + texts.timeWidth
            readonly property real rowHeight: Math.max(title.implicitHeight, time.implicitHeight)
            implicitHeight: root.twoLines ? title.implicitHeight + time.implicitHeight : texts.rowHeight
            // Elided texts fit their width. A title with no room for its
            // ellipsis shows no text (below): a clip here, or hiding the
            // title, would add or drop a clip or opacity node, and so rebuild
            // all of the renderer's lists, whenever a change narrows or widens
            // an overlap column past that width.
            clip: texts.height + 0.5 < (root.twoLines ? title.height + (time.visible ? time.height : 0) : texts.rowHeight)
            readonly property bool ellipsisFits: texts.width >= titleMetrics.advanceWidth("\u2026")

            FontMetrics {
                id: titleMetrics
                font: Theme.typography.bodyEmphasized
            }
            FontMetrics {
                id: timeMetrics
                font: time.font
            }
            Text {
                id: title
                objectName: "eventTitle"
                // The title keeps its room first; the time takes what is left.
                // Two lines wrap anywhere a word does not fit (a narrow
                // overlap column) and end in "…" on the last line that fits
                // the block's height. A title that fits keeps its own width,
                // so a change of the block's width that leaves it fitting does
                // not lay it out and shape it again.
                width: Math.min(texts.titleWidth, texts.width)
                y: root.twoLines ? 0 : (texts.rowHeight - implicitHeight) / 2
                text: texts.ellipsisFits && root.look.title !== undefined ? root.look.title : ""
                textFormat: Text.PlainText
                font: Theme.typography.bodyEmphasized
                color: Theme.colors.textPrimary
                elide: Text.ElideRight
                wrapMode: root.twoLines ? Text.Wrap : Text.NoWrap
                maximumLineCount: root.twoLines ? Math.max(1, Math.min(2, Math.floor(texts.height / titleMetrics.height))) : 1
            }
            Text {
                id: time
                objectName: "eventTime"
                x: root.twoLines ? 0 : title.width + root.space
                y: root.twoLines ? title.height : (texts.rowHeight - implicitHeight) / 2
                // Hidden, it keeps no width, so a change of the block's width
                // does not lay it out again.
                readonly property real room: Math.max(0, texts.width - x)
                width: time.visible ? Math.min(texts.timeWidth, time.room) : 0
                visible: time.room >= Math.min(texts.timeWidth, 24)
                text: root.look.timeText !== undefined ? root.look.timeText : ""
                textFormat: Text.PlainText
                font: root.timeline ? Theme.typography.callout : Theme.typography.caption
                color: Theme.colors.textSecondary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Row {
            id: trailing
            objectName: "eventTrailing"
            visible: root.showsTrailing
            x: fill.width - root.space - implicitWidth
            y: root.space
            spacing: root.space

            AvatarStack {
                objectName: "eventAvatars"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.attendees.length > 0
                names: root.attendees
                maxVisible: 3
            }
            Rectangle {
                objectName: "videoChip"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.joinService.length > 0
                width: chipRow.implicitWidth + 2 * (root.space + 2)
                height: chipRow.implicitHeight + 4
                radius: height / 2
                color: Theme.colors.surfaceElevated
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Join via ") + root.joinService

                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 3
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        width: chipText.font.pixelSize > 0 ? chipText.font.pixelSize : chipText.implicitHeight * 0.8
                        height: width
                        name: "video.fill"
                        pointSize: Theme.typography.caption.pointSize
                        color: Theme.colors.textSecondary
                    }
                    Text {
                        id: chipText
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.joinService
                        textFormat: Text.PlainText
                        font.family: Theme.typography.caption.family
                        font.pointSize: Theme.typography.caption.pointSize
                        font.weight: Font.Medium
                        color: Theme.colors.textSecondary
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "selectionBorder"
        anchors.fill: parent
        visible: root.isSelected
        radius: root.radius
        color: "transparent"
        border.width: 1.5
        border.color: Theme.colors.accent
    }
}

import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design
import Vantle.Scenes

// Note thumbnails: a square, a landscape and a portrait preview (cropped
// to their centre), a locked note with and without a preview, title glyphs,
// the plain note fallback, and a preview that does not load; at 36 points
// and at 1.6 row heights.
CanvasBackground {
    id: root

    implicitWidth: 620
    implicitHeight: column.implicitHeight + 48

    component Caption: Text {
        textFormat: Text.PlainText
        font: Theme.typography.caption
        color: Theme.colors.textSecondary
    }

    ColumnLayout {
        id: column
        x: 24
        y: 24
        spacing: 12

        Repeater {
            model: [36, Theme.metrics.rowHeight * 1.6]
            delegate: ColumnLayout {
                id: block
                required property real modelData
                spacing: 8
                Caption { text: "Square, landscape, portrait, locked with preview, locked, \"Gym\", \"Misc\", missing file — " + Math.round(block.modelData) + " pt" }
                RowLayout {
                    spacing: 12
                    NoteThumbnail { size: block.modelData; title: "Sunset"; thumbnailURL: SceneThumbnails.square }
                    NoteThumbnail { size: block.modelData; title: "Sunset"; thumbnailURL: SceneThumbnails.landscape }
                    NoteThumbnail { size: block.modelData; title: "Sunset"; thumbnailURL: SceneThumbnails.portrait }
                    NoteThumbnail { size: block.modelData; title: "Diary"; isLocked: true; thumbnailURL: SceneThumbnails.landscape }
                    NoteThumbnail { size: block.modelData; title: "Diary"; isLocked: true }
                    NoteThumbnail { size: block.modelData; title: "Gym" }
                    NoteThumbnail { size: block.modelData; title: "Misc" }
                    NoteThumbnail { size: block.modelData; title: "Groceries"; thumbnailURL: "file:///nonexistent/preview.png" }
                }
            }
        }
    }
}

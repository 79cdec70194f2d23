import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design

// Icon tiles at the row height and at fixed sizes, statistic tiles stacked
// and inline (with and without their icon, long texts), and today's tile.
CanvasBackground {
    id: root

    implicitWidth: 720
    implicitHeight: column.implicitHeight + 48

    readonly property real tileWidth: (root.implicitWidth - 48 - 24) / 3

    component Caption: Text {
        textFormat: Text.PlainText
        font: Theme.typography.caption
        color: Theme.colors.textSecondary
    }

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 12

        Caption { text: "Icon tiles: row height, 32, 48 and 64 points" }
        RowLayout {
            spacing: 12
            IconTile { symbol: "star.fill"; hue: "orange" }
            IconTile { symbol: "checklist"; hue: "teal"; size: 32 }
            IconTile { symbol: "heart.fill"; hue: "red"; size: 48 }
            IconTile { symbol: "lock.fill"; hue: "gray"; size: 64 }
        }

        // Rows of equal widths: a stacked tile's height follows its width
        // (a long value wraps), which a layout would not ask again.
        Caption { text: "Stacked statistics (the last with a long value and label)" }
        Row {
            spacing: 12
            StatTile { width: root.tileWidth; symbol: "checkmark.circle.fill"; hue: "green"; value: "12"; label: "Done today" }
            StatTile { width: root.tileWidth; symbol: "flame.fill"; hue: "orange"; value: "7"; label: "Day streak"; showsIcon: false }
            StatTile {
                width: root.tileWidth
                symbol: "clock.fill"
                hue: "blue"
                value: "3 h 45 min of deep work"
                label: "Focused this week across all projects"
            }
        }

        Caption { text: "Inline statistics: with icon, without icon, long texts" }
        Row {
            spacing: 12
            StatTile { width: root.tileWidth; layout: StatTile.Inline; symbol: "star.fill"; hue: "yellow"; value: "42"; label: "Starred" }
            StatTile { width: root.tileWidth; layout: StatTile.Inline; showsIcon: false; symbol: "star.fill"; hue: "yellow"; value: "5"; label: "Overdue" }
            StatTile {
                width: root.tileWidth
                layout: StatTile.Inline
                symbol: "calendar"
                hue: "indigo"
                value: "1,234,567 events"
                label: "In every calendar you have ever subscribed to"
            }
        }

        Caption { text: "Today's tile behind a narrow strip tile and a wide header cell" }
        RowLayout {
            spacing: 12
            Item {
                implicitWidth: 44
                implicitHeight: 56
                TodayTileBackground { anchors.fill: parent }
                Column {
                    anchors.centerIn: parent
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: "Wed"; textFormat: Text.PlainText; font: Fonts.weighted(Theme.typography.caption, Font.DemiBold); color: Theme.colors.accent }
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: "16"; textFormat: Text.PlainText; font: Fonts.weighted(Theme.typography.headline, Font.Bold); color: Theme.colors.accent }
                }
            }
            Item {
                implicitWidth: 160
                implicitHeight: 28
                TodayTileBackground { anchors.fill: parent }
                Text { anchors.centerIn: parent; text: "Wed 16"; textFormat: Text.PlainText; font: Fonts.weighted(Theme.typography.callout, Font.DemiBold); color: Theme.colors.accent }
            }
        }
    }
}

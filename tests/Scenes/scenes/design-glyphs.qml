pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design

// One name for each keyword row with the glyph it gets, the fallbacks, and
// sample calendar colours beside the palette hue nearest to each.
CanvasBackground {
    id: root

    implicitWidth: 760
    implicitHeight: column.implicitHeight + 48

    readonly property var names: ["Gym", "Team lunch", "Deep work", "Flight to Oslo", "Bread baking", "Call Mum", "Birthday party",
        "Release 2.0", "Q1 planning", "Stand-up", "Sketch session", "Dentist", "Pay taxes", "Groceries", "Write report",
        "Work on app", "Clean house", "Family", "Office hours", "Misc"]
    readonly property var colours: ["#FF3B30", "#FF9500", "#FFCC00", "#34C759", "#00C7BE", "#007AFF", "#5856D6", "#AF52DE",
        "#FF2D55", "#A2845E", "#7F7F7F", "#FFFFFF", "#000000", "#1BADF880", "nope"]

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

        Caption { text: "Names and their glyphs (the last matches nothing: the list fallback)" }
        GridLayout {
            columns: 4
            columnSpacing: 16
            rowSpacing: 8
            Repeater {
                model: root.names
                delegate: RowLayout {
                    id: entry
                    required property string modelData
                    readonly property var glyph: CategoryGlyph.listGlyphFor(modelData)
                    spacing: 8
                    Layout.preferredWidth: 160
                    IconTile { symbol: entry.glyph.symbol; hue: entry.glyph.hue }
                    Text {
                        Layout.fillWidth: true
                        text: entry.modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: Theme.typography.callout
                        color: Theme.colors.textPrimary
                    }
                }
            }
        }

        Caption { text: "Stored calendar colours (left) and the nearest palette hue (right)" }
        GridLayout {
            columns: 4
            columnSpacing: 16
            rowSpacing: 8
            Repeater {
                model: root.colours
                delegate: RowLayout {
                    id: swatch
                    required property string modelData
                    readonly property string hue: CategoryGlyph.nearestHueFor(modelData)
                    spacing: 6
                    Layout.preferredWidth: 164
                    Rectangle {
                        implicitWidth: 22
                        implicitHeight: 22
                        radius: 11
                        color: CategoryGlyph.calendarColorFor(swatch.modelData, Theme.colors.separator)
                        border.width: 1
                        border.color: Theme.colors.separator
                    }
                    IconTile { symbol: "calendar"; hue: swatch.hue; size: 22 }
                    Text {
                        Layout.fillWidth: true
                        text: swatch.modelData + " " + swatch.hue
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: Theme.typography.caption
                        color: Theme.colors.textSecondary
                    }
                }
            }
        }
    }
}

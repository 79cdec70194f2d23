pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC
import Vantle.Design
import Vantle.Theming
import Vantle.Notch

// One event of the calendar tab as a clickable row: the start time (its
// column at least as wide as "12:00 AM", so the titles of the rows line up),
// the category tile, the title with its subtitle, the attendees and, on
// today's list, the countdown. A timed event that is over is dimmed; the
// hover and press tint behind it stays at full strength.
NotchRowButton {
    id: root

    property string title
    property string timeText
    property string subtitle
    property string glyphSymbol: "calendar"
    property string glyphHue: "indigo"
    property bool hasAttendees: false
    property var attendeeNames: []
    property bool showsCountdown: false
    property string countdown
    property bool inProgress: false
    property bool isOver: false

    QQC.ToolTip.text: qsTr("Open in Calendar")
    QQC.ToolTip.visible: hovered
    QQC.ToolTip.delay: 600
    Accessible.name: root.title

    contentItem: rowContent

    Item {
        id: rowContent
        implicitHeight: row.implicitHeight + 2 * (Theme.metrics.space(1) + 2)
        // From the parts' own widths, never the row's: the titles' column
        // takes what the row is given, so a width read back from the row
        // would feed on itself.
        implicitWidth: time.width + tile.width + Math.max(titleText.implicitWidth, subtitleText.implicitWidth)
            + (root.hasAttendees ? avatars.width + row.spacing : 0) + (root.showsCountdown ? count.width + row.spacing : 0)
            + 2 * row.spacing + 2 * Theme.metrics.space(2)

        Row {
            id: row
            objectName: "agendaRowContent"
            x: Theme.metrics.space(2)
            width: parent.width - 2 * Theme.metrics.space(2)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.metrics.space(3)
            opacity: root.isOver ? 0.6 : 1

            readonly property font timeFont: Fonts.weighted(Theme.typography.caption, Font.Medium)

            TextMetrics {
                id: widest
                font: row.timeFont
                text: qsTr("12:00 AM")
            }
            Text {
                id: time
                objectName: "agendaTime"
                width: Math.max(Math.ceil(widest.advanceWidth), implicitWidth)
                anchors.verticalCenter: parent.verticalCenter
                text: root.timeText
                textFormat: Text.PlainText
                font: row.timeFont
                color: Theme.colors.textSecondary
                maximumLineCount: 1
            }
            IconTile {
                id: tile
                anchors.verticalCenter: parent.verticalCenter
                symbol: root.glyphSymbol
                hue: root.glyphHue
                size: 30
            }
            Column {
                id: texts
                anchors.verticalCenter: parent.verticalCenter
                // By what the row lays out, not by `visible`: while the panel
                // is hidden every item reads invisible, yet the row still
                // places the avatars and the countdown, and a width that left
                // them out would grow the row on each pass without end.
                width: Math.max(0, row.width - time.width - tile.width - (root.hasAttendees ? avatars.width + row.spacing : 0)
                    - (root.showsCountdown ? count.width + row.spacing : 0) - 2 * row.spacing)
                spacing: 1
                Text {
                    id: titleText
                    objectName: "agendaTitle"
                    width: parent.width
                    text: root.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                    color: Theme.colors.textPrimary
                }
                Text {
                    id: subtitleText
                    objectName: "agendaSubtitle"
                    width: parent.width
                    visible: root.subtitle.length > 0
                    text: root.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.typography.caption
                    color: Theme.colors.textSecondary
                }
            }
            AvatarStack {
                id: avatars
                anchors.verticalCenter: parent.verticalCenter
                visible: root.hasAttendees
                names: root.attendeeNames
                maxVisible: 3
            }
            Text {
                id: count
                objectName: "agendaCountdown"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.showsCountdown
                text: root.countdown
                textFormat: Text.PlainText
                maximumLineCount: 1
                font: Theme.typography.caption
                color: root.inProgress ? Theme.colors.accent : Theme.colors.textSecondary
            }
        }
    }
}
